#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Renderer;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Extra textures a camera makes while it renders (the water's look reads the depth).
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2 };
[[nodiscard]] constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasFlag(DepthTextureMode mode, DepthTextureMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

// A view of the world onto the screen or a render texture. The camera looks along its
// object's forward axis (+z) with its up axis up. Screen points are pixels from the
// bottom-left corner of the target; viewport points are 0..1 across the camera's own rect;
// the z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    // The first enabled camera tagged "MainCamera", in the order cameras were enabled; null
    // when there is none.
    [[nodiscard]] static Camera* main();
    // Every enabled camera, in render order (see RenderSystem); raw pointers for this call.
    [[nodiscard]] static std::vector<Camera*> allCameras();
    [[nodiscard]] static int allCamerasCount();

    // Settings
    float fieldOfView = 60.0f;      // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units
    float nearClipPlane = 0.3f;     // world units
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f}; // part of the target drawn, 0..1
    // Cameras with a higher depth draw later, on top.
    float depth = 0.0f;
    int cullingMask = -1;           // layers drawn
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    // Draws into this texture instead of the screen when set.
    AssetRef<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    ENGINE_COMPONENT(Camera, fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane, rect, depth,
                  cullingMask, clearFlags, backgroundColor, targetTexture, depthTextureMode)

    // Target and viewport, in pixels
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    // The rect on the target, clamped to it.
    [[nodiscard]] Rect pixelRect() const;
    // Sets `rect` from a rect in target pixels.
    void SetPixelRect(Rect pixels);
    // Width over height of the pixel rect (1 for an empty rect).
    [[nodiscard]] float aspect() const;

    // Matrices (GL conventions: the view looks down -z, clip depth -1..1).
    [[nodiscard]] Matrix4x4 projectionMatrix() const;
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 cameraToWorldMatrix() const;

    // Conversions
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point; z of the point is ignored.
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(screen.ToVector3()); }

    // Visibility
    // Enabled, on a layer this camera draws, and inside its view.
    [[nodiscard]] bool CanSee(const Renderer& renderer) const;
    // Every renderer of the world this camera sees, in the order they were enabled.
    [[nodiscard]] std::vector<Renderer*> VisibleRenderers() const;

    // Takes every declared setting of `other`, its object's layer and its world pose.
    void CopyFrom(const Camera& other);

    // Renders now, also while disabled: the object's "OnPreRender" operations run, then the
    // window's drawing (none headless), then its "OnPostRender" operations. The render system
    // calls this for every enabled camera once a frame; a camera asked to render from inside
    // its own render is refused (logged).
    void Render();
    // How many times this camera has rendered.
    [[nodiscard]] std::int64_t renderCount() const { return renderCount_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool Sees(const Renderer& renderer, const Matrix4x4& worldToClip) const;
    // Point in the camera's own axes (x right, y up, z forward) for a viewport point.
    [[nodiscard]] Vector3 ViewportToLocal(Vector3 viewport) const;

    std::int64_t renderCount_ = 0;
    bool rendering_ = false;
};

} // namespace engine
