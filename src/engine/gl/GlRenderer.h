#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlShader.h"
#include "engine/gl/GlTarget.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlUiRenderer.h"

namespace engine {
class Camera;
class Material;
class Renderer;
class RenderSystem;
} // namespace engine

namespace engine::gl {

// Counts of the last frame, for the developer overlay and the frame bench.
struct FrameStats {
    int drawCalls = 0;
    int objects = 0;
    int cameras = 0;
};

// Draws the world's cameras with OpenGL 3.3 core: meshes with their materials (colour, main
// texture, a simple lit shader, unlit and transparent variants). It plugs into the render
// system's camera hook, so cameras draw in the render system's order.
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Builds the shaders; false (logged) without a usable GL context.
    bool Init();
    // Routes the render system's camera drawing here.
    void Install(RenderSystem& renderSystem);
    // Where screen cameras draw this frame: 0 for the window, or an off-screen target.
    void BeginFrame(int screenWidth, int screenHeight, GLuint screenFramebuffer);
    // Draws the UI canvases over the screen, then ends the frame.
    void EndFrame();
    void DrawCamera(Camera& camera);
    [[nodiscard]] const FrameStats& lastFrame() const { return lastFrame_; }

private:
    struct DrawItem {
        const Renderer* renderer;
        const GlMeshCache::Entry* mesh;
        int subMesh;
        const Material* material;
        float distance; // from the camera, for transparent ordering
    };
    void BindTarget(Camera& camera);
    void Clear(const Camera& camera) const;
    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);
    void Draw(const DrawItem& item, const Matrix4x4& viewProjection);
    void SetLighting(const Camera& camera);
    // Lines, trails and particles: built on the CPU each frame, drawn unlit and blended.
    void DrawDynamic(const Camera& camera, const std::vector<const Renderer*>& renderers, const Matrix4x4& viewProjection);
    void AppendStrip(const Camera& camera, const std::vector<Vector3>& points, const Renderer& renderer);
    void AppendParticles(const Camera& camera, const Renderer& renderer);
    void PushDynamic(Vector3 position, float u, float v, Color color);
    void FlushDynamic(const Material* material, bool softDot);
    [[nodiscard]] GLuint SoftDotTexture();

    struct DynamicVertex {
        float position[3];
        float normal[3];
        float uv[2];
        float color[4];
    };
    std::vector<DynamicVertex> dynamic_;
    std::vector<const Renderer*> dynamicRenderers_; // for this camera only
    GLuint dynamicVao_ = 0;
    GLuint dynamicVbo_ = 0;
    GLuint softDot_ = 0;
    GlShader meshShader_;
    GlUiRenderer ui_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    std::unordered_map<std::uint64_t, std::unique_ptr<GlTarget>> targets_; // by render texture id
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    GLuint screenFramebuffer_ = 0;
    int frame_ = 0;
    FrameStats current_;
    FrameStats lastFrame_;
};

} // namespace engine::gl
