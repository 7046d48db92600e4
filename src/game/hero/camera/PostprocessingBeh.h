#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

// The two-camera fish-eye: the own camera renders only on demand into `rt`, the selected
// fish-eye material bends it into `rt2`, and a created presenting camera "Camera2", which sees
// only the layer "ScreenQuad", shows `rt2` on the screen quad image. Not used on PowerVR GPUs.
class PostprocessingBeh : public engine::Behaviour {
public:
    static constexpr const char* presenterName = "Camera2";

    // Scene data
    std::vector<engine::AssetRef<engine::Material>> mat; // one fish-eye material per shader selection
    engine::AssetRef<engine::Material> screenQuadMat;    // the screen quad image's material
    engine::AssetRef<engine::RenderTexture> rt;          // made at start when unset
    engine::AssetRef<engine::RenderTexture> rt2;
    int resolutionDivider = 1;
    engine::Ref<engine::RawImage> image;                 // the screen quad showing the result
    float randomAverage = 0.0f;
    float treshold = 0.5f;
    ENGINE_COMPONENT(PostprocessingBeh, mat, screenQuadMat, rt, rt2, resolutionDivider, image, randomAverage, treshold)

    engine::Ref<engine::Camera> camera;  // the own camera, rendered on demand
    engine::Ref<engine::Camera> camera2; // the presenting camera

    [[nodiscard]] int ResolutionDivider() const { return resolutionDivider; }
    void SetImage(engine::RawImage* value) { image = value; }
    // As the single-camera pass: threshold 0.5 at 0, none from 1 on.
    void SetInterferencePower(float v);
    [[nodiscard]] float ShownNoise() const;
    // The material of the game core's shader selection; null when the list has no such entry.
    [[nodiscard]] engine::Material* SelectedMaterial() const;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void RenderOwnCamera();
    void AfterRender();

    std::unique_ptr<engine::RenderTexture> ownRt;
    std::unique_ptr<engine::RenderTexture> ownRt2;
};
