#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlShader.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
class Camera;
class Font;
struct UiCanvasBatch;
} // namespace engine

namespace engine::gl {

class GlTextureCache;

// Draws the UI canvases on top of the cameras: overlays in screen pixels, world and camera
// canvases through their camera. Text samples the font's glyph atlas as coverage.
class GlUiRenderer {
public:
    GlUiRenderer() = default;
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;
    ~GlUiRenderer();

    bool Init();
    // Draws every canvas of the current world; returns the number of draw calls.
    int DrawCanvases(int screenWidth, int screenHeight, GlTextureCache& textures);

private:
    void DrawBatch(const UiCanvasBatch& batch, const Matrix4x4& viewProjection, GlTextureCache& textures, int& drawCalls);
    [[nodiscard]] GLuint AtlasTexture(const Font& font, int page);

    struct AtlasEntry {
        GLuint id = 0;
        std::uint32_t version = 0;
    };
    GlShader shader_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::unordered_map<std::uint64_t, AtlasEntry> atlases_; // by font instance id and page
};

} // namespace engine::gl
