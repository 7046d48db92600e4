#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {
class Camera;
class Font;
struct UiCanvasBatch;
} // namespace engine

namespace engine::gl {

class GlShader;
class GlShaderLibrary;
class GlTextureCache;

// Draws the UI canvases: overlays in screen pixels and camera canvases through their camera on
// top of the cameras, world canvases inside each camera's pass that sees their layer, tested
// against the scene's depth (a health bar behind a wall is hidden). Text samples the font's
// glyph atlas as coverage.
class GlUiRenderer {
public:
    GlUiRenderer() = default;
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;
    ~GlUiRenderer();

    // Takes the "Hidden/UI" shader of the library; false (logged) without it.
    bool Init(const GlShaderLibrary& shaders);
    // Draws the screen and camera canvases of the current world; returns the number of draw calls.
    int DrawCanvases(int screenWidth, int screenHeight, GlTextureCache& textures);
    // Draws the world canvases `camera` sees into its target, which holds its depth; returns the
    // number of draw calls.
    int DrawWorldCanvases(const Camera& camera, GlTextureCache& textures);

private:
    void DrawBatch(const UiCanvasBatch& batch, const Matrix4x4& viewProjection, GlTextureCache& textures, int& drawCalls);
    [[nodiscard]] GLuint AtlasTexture(const Font& font, int page);

    struct AtlasEntry {
        GLuint id = 0;
        std::uint32_t version = 0;
    };
    void Begin() const;
    void End() const;

    const GlShader* shader_ = nullptr; // owned by the renderer's shader library, which outlives this
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::unordered_map<std::uint64_t, AtlasEntry> atlases_; // by font instance id and page
};

} // namespace engine::gl
