#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gl/GlDynamicGeometry.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlRenderTargets.h"
#include "engine/gl/GlShaderLibrary.h"
#include "engine/gl/GlShadowMap.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlUiRenderer.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
class Camera;
class Light;
class Material;
class Mesh;
class RenderTexture;
class Renderer;
class RenderSystem;
class Texture;
} // namespace engine

namespace engine::gl {

// Counts of the last frame, for the developer overlay and the frame bench.
struct FrameStats {
    int drawCalls = 0;
    int objects = 0;
    int cameras = 0;
};

// Draws the world's cameras with OpenGL 3.3 core. Each material draws with the shader its name
// picks from the shader catalogue (content/shaders), which reads the material's values by name.
// Per camera: the shadow map of the first directional light (when the light casts shadows and
// the quality setting allows them), opaque meshes and baked skinned meshes, then transparent
// meshes and sprites back to front, lines, trails and particles, and the world-space canvases,
// all depth-tested. It plugs into the render system's camera and blit hooks, so cameras draw in
// the render system's order and game code can copy textures through materials.
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Compiles the shader catalogue of the content folder; false (logged, naming the file at
    // fault) when a shader is missing or does not build, or there is no usable GL context.
    bool Init();
    // Routes the render system's camera drawing and blits here.
    void Install(RenderSystem& renderSystem);
    // Where screen cameras draw this frame: 0 for the window, or an off-screen target.
    void BeginFrame(int screenWidth, int screenHeight, GLuint screenFramebuffer);
    // Draws the screen canvases over the screen, then ends the frame.
    void EndFrame();
    void DrawCamera(Camera& camera);
    // Copies `source` into `destination` (null: the screen) through `material`'s shader (null:
    // a plain copy), with the source as its "_MainTex".
    void Blit(const Texture* source, RenderTexture* destination, const Material* material);
    [[nodiscard]] const FrameStats& lastFrame() const { return lastFrame_; }
    // The window's shaders, for tools and tests that add their own.
    [[nodiscard]] GlShaderLibrary& shaders() { return shaders_; }

private:
    struct DrawItem {
        const Renderer* renderer;
        const GlMeshCache::Entry* mesh; // null for sprites
        int subMesh;
        const Material* material;
        const GlShaderLibrary::Shader* shader;
        Matrix4x4 model;
        float distance; // squared, from the camera, for transparent ordering
    };
    // What the camera's surfaces read of the scene's light.
    struct Lighting {
        Vector3 towardLight;
        Vector3 color;
        const Light* light; // null: the default light, which casts no shadows
    };

    void BindTarget(Camera& camera);
    void Clear(const Camera& camera) const;
    [[nodiscard]] Lighting FindLighting(const Camera& camera) const;
    void Collect(const Camera& camera, std::vector<DrawItem>& opaque, std::vector<DrawItem>& blended,
                 std::vector<const Renderer*>& dynamic);
    void AddMeshItems(const Renderer& renderer, const Mesh& mesh, const Matrix4x4& model, float distance,
                      std::vector<DrawItem>& opaque, std::vector<DrawItem>& blended);
    // The mesh a renderer draws and where (a skinned one's pose baked for this frame); a null
    // mesh for renderers that draw none.
    struct PlacedMesh {
        const Mesh* mesh;
        Matrix4x4 model;
    };
    [[nodiscard]] PlacedMesh MeshOf(const Renderer& renderer);
    // The material a sub-mesh shows (the plain one for an empty slot) and its shader.
    struct Surface {
        const Material* material;
        const GlShaderLibrary::Shader* shader; // null when the library has none for it
        [[nodiscard]] bool IsBlended() const;
    };
    [[nodiscard]] Surface SurfaceOf(const Renderer& renderer, std::size_t subMesh) const;
    void RenderShadows(const Camera& camera, const Lighting& lighting);
    void Use(const GlShader& program, bool lit);
    void SetBlend(const GlShaderLibrary::Shader& shader) const;
    void Draw(const DrawItem& item);
    void DrawDynamic(const Camera& camera, const std::vector<const Renderer*>& renderers);
    [[nodiscard]] const GlShaderLibrary::Shader* ShaderFor(const Material* material, const char* fallback) const;

    GlShaderLibrary shaders_;
    GlUiRenderer ui_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlRenderTargets targets_;
    GlShadowMap shadowMap_;
    GlDynamicGeometry dynamic_;
    std::unique_ptr<Material> plainMaterial_; // for renderers that show no material
    struct Baked {
        std::unique_ptr<Mesh> mesh;
        ObjectHandle renderer;
        int frame = -1; // the frame it was baked for
    };
    std::unordered_map<std::uint64_t, Baked> baked_; // skinned renderers' poses, by renderer id
    GLuint emptyVao_ = 0;                            // blits make their triangle in the shader
    // The camera pass in progress: its matrices and light, set on each program it uses.
    Matrix4x4 viewProjection_;
    Lighting lighting_{};
    int shadowMode_ = 0; // 0 none, 1 hard, 2 soft
    float shadowStrength_ = 0.0f;
    const GlShader* program_ = nullptr; // in use in the camera pass
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    GLuint screenFramebuffer_ = 0;
    int frame_ = 0;
    bool ready_ = false;
    FrameStats stats_;
    FrameStats lastFrame_;
};

} // namespace engine::gl
