/*
 * Turns the draw lists of UI canvases into GL draws, one for each drawable that has vertices. Init
 * must succeed first, since both draw functions return 0 without a shader. DrawCanvases paints
 * screen and camera canvases with depth testing off, so their sorted order alone decides what
 * covers what; DrawWorldCanvases draws the world canvases against the depth already there. Both
 * bracket DrawBatch with Begin and End, as it relies on the blending, shader, vertex array and
 * buffer that Begin sets.
 */
#include "engine/gl/GlUiRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlShaderLibrary.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiDrawList.h"

namespace engine::gl {
namespace {

constexpr const char* kUiShader = "Hidden/UI";

// One vertex as the shader receives it: nine tightly packed floats, 36 bytes, with uv at byte 12
// and color at byte 20. A change here must be matched by the attribute pointers in Init and the
// copy in DrawBatch.
struct Vertex {
    float position[3];
    float uv[2];
    float color[4];
};

} // namespace

GlUiRenderer::~GlUiRenderer() {
    for (auto& [key, e] : atlases_) glDeleteTextures(1, &e.id);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool GlUiRenderer::Init(const GlShaderLibrary& shaders) {
    const GlShaderLibrary::Shader* ui = shaders.Find(kUiShader);
    if (ui == nullptr) {
        Debug::LogError(std::string("GlUiRenderer: the shader catalogue has no '") + kUiShader + "'");
        return false;
    }
    shader_ = ui->program;
    if (vao_ != 0) return true;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at that moment, so vbo_ has to be bound
    // before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

GLuint GlUiRenderer::AtlasTexture(const Font& font, int page) {
    const auto& pages = font.atlas().pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) return 0;
    const engine::AtlasPage& p = pages[static_cast<std::size_t>(page)];
    // The key packs font and page into one number: font 3 page 2 gives 194, font 4 page 0 gives
    // 256. Keys stay distinct while page is below 64.
    AtlasEntry& e = atlases_[font.GetInstanceID() * 64 + static_cast<std::uint64_t>(page)];
    if (e.id != 0 && e.version == p.version) return e.id;
    if (e.id == 0) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Pages hold one byte per pixel, so a row may have any length. Under the default alignment of
    // 4, a 5-pixel row would be read as if it took 8 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Stored rows go up as they are, so v 0 is row 0 as the draw list expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, p.width, p.height, 0, GL_RED, GL_UNSIGNED_BYTE, p.alpha.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    e.version = p.version;
    return e.id;
}

void GlUiRenderer::DrawBatch(const UiCanvasBatch& batch, const Matrix4x4& viewProjection, GlTextureCache& textures,
                             int& drawCalls) {
    shader_->Set("uViewProjection", viewProjection);
    std::vector<Vertex> vertices;
    for (const UiDrawable& d : batch.drawables) {
        if (d.vertices.empty()) continue;
        const Font* font = d.font.Get();
        GLuint texture = font != nullptr ? AtlasTexture(*font, d.atlasPage) : textures.Get(d.texture.Get());
        // AtlasTexture gives 0 for a page the font does not have; white takes its place.
        if (texture == 0) texture = textures.White();
        vertices.clear();
        vertices.reserve(d.vertices.size());
        for (const UiVertex& v : d.vertices) {
            vertices.push_back(Vertex{{v.position.x, v.position.y, v.position.z}, {v.uv.x, v.uv.y},
                                      {v.color.r, v.color.g, v.color.b, v.color.a}});
        }
        shader_->Set("uCoverage", font != nullptr ? 1 : 0);
        // Bound only now because the lookups above may bind other textures while uploading.
        glBindTexture(GL_TEXTURE_2D, texture);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++drawCalls;
    }
}

void GlUiRenderer::Begin() const {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array does not hold the GL_ARRAY_BUFFER binding that glBufferData writes through,
    // so the buffer is bound as well.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

// Culling, depth settings and the shader stay as the draw functions set them, so later passes must
// set their own.
void GlUiRenderer::End() const {
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

int GlUiRenderer::DrawCanvases(int screenWidth, int screenHeight, GlTextureCache& textures) {
    CanvasSystem* canvases = CanvasSystem::Current();
    if (canvases == nullptr || shader_ == nullptr) return 0;
    const std::vector<Canvas*> roots = canvases->SortingRootsBackToFront();
    if (roots.empty()) return 0;
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    Begin();
    // Maps pixels to clip space with the origin at the bottom left: on a 1920x1080 screen the
    // point (960, 540) lands at (0, 0).
    const Matrix4x4 screen = Matrix4x4::Ortho(0.0f, static_cast<float>(screenWidth), 0.0f, static_cast<float>(screenHeight), -1.0f, 1.0f);
    int drawCalls = 0;
    for (Canvas* canvas : roots) {
        if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) continue;
        const UiCanvasBatch batch = canvas->BuildDrawList();
        if (batch.screenOverlay) {
            DrawBatch(batch, screen, textures, drawCalls);
            continue;
        }
        const Camera* camera = canvas->worldCamera.Get();
        // A canvas of a camera shows only in the frames that camera draws.
        if (camera != nullptr && !camera->isActiveAndEnabled()) continue;
        // A canvas with no camera of its own falls back to the main camera, and is skipped if
        // there is none.
        if (camera == nullptr) camera = Camera::main();
        if (camera == nullptr) continue;
        DrawBatch(batch, camera->projectionMatrix() * camera->worldToCameraMatrix(), textures, drawCalls);
    }
    End();
    return drawCalls;
}

int GlUiRenderer::DrawWorldCanvases(const Camera& camera, GlTextureCache& textures) {
    CanvasSystem* canvases = CanvasSystem::Current();
    if (canvases == nullptr || shader_ == nullptr) return 0;
    int drawCalls = 0;
    bool begun = false;
    for (Canvas* canvas : canvases->SortingRootsBackToFront()) {
        if (canvas->rootCanvas()->renderMode != RenderMode::WorldSpace) continue;
        if (!LayerMask{camera.cullingMask}.Contains(canvas->gameObject()->layer())) continue;
        // State is set up at the first visible canvas only, so a camera that sees none leaves it
        // untouched.
        if (!begun) {
            // Tested against what the camera drew, but writing no depth of their own: a bar's
            // label must not hide the bar.
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            Begin();
            begun = true;
        }
        DrawBatch(canvas->BuildDrawList(), camera.projectionMatrix() * camera.worldToCameraMatrix(), textures, drawCalls);
    }
    if (begun) End();
    return drawCalls;
}

} // namespace engine::gl
