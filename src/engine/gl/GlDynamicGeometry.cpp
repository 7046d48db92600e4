/*
 * Turns lines, trails, particles and sprites into world-space triangles on the CPU and streams
 * them to one vertex buffer. Each Append method works out the corners of its quads and hands them
 * to Push as six vertices a quad, which pile up in vertices_ until Flush uploads, draws and clears
 * them. Flush draws with the program, textures and blending bound at that moment, so geometry that
 * needs different state has to be flushed before the state changes. GL objects are made on first
 * use, which keeps construction free of GL calls.
 */
#include "engine/gl/GlDynamicGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/gl/GlMeshVertex.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StripRenderer.h"

namespace engine::gl {

// A zero name means the object was never made. The GL context has to be current when this runs if
// any of them were.
GlDynamicGeometry::~GlDynamicGeometry() {
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (softDot_ != 0) glDeleteTextures(1, &softDot_);
}

// Built once and then reused. The first call also leaves the new texture bound to the active unit,
// so select the unit before calling.
GLuint GlDynamicGeometry::SoftDotTexture() {
    if (softDot_ != 0) return softDot_;
    constexpr int kSize = 32;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples the pixel's centre and maps it to -1..1: x = 15 gives 15.5 / 32 * 2 - 1 =
            // -0.03125.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the rim: halfway out, fall is 0.5 and alpha is 255 * 0.25, cut to
            // 63. The corners lie further out than 1, so the clamp above leaves them at 0.
            p[3] = static_cast<std::uint8_t>(255.0f * fall * fall);
        }
    }
    glGenTextures(1, &softDot_);
    glBindTexture(GL_TEXTURE_2D, softDot_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return softDot_;
}

// Adds nothing when the renderer is no StripRenderer or there are fewer than two points, which
// also keeps n - 1 from being zero below.
void GlDynamicGeometry::AppendStrip(Vector3 eye, const std::vector<Vector3>& points, const Renderer& renderer) {
    const auto* strip = dynamic_cast<const StripRenderer*>(&renderer);
    if (strip == nullptr || points.size() < 2) return;
    const std::size_t n = points.size();
    auto edge = [&](std::size_t i, float& halfWidth, Vector3& side, Color& color) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        halfWidth = strip->widthCurve.Evaluate(t) * strip->widthMultiplier * 0.5f;
        // The direction runs from the previous point to the next, which smooths the bends. At
        // either end the missing neighbour is replaced by the point itself, so i = 0 uses
        // points[1] - points[0].
        const Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
        // At right angles to both the strip and the line of sight, so the ribbon turns its flat
        // side to the eye.
        side = Vector3::Cross(tangent, (eye - points[i]).normalized()).normalized();
        color = Color::Lerp(strip->startColor, strip->endColor, t);
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        float w0 = 0, w1 = 0;
        Vector3 s0, s1;
        Color c0, c1;
        // Both quads that meet at a point get the same edge from this lambda, so the ribbon has no
        // gaps at its joints.
        edge(i, w0, s0, c0);
        edge(i + 1, w1, s1, c1);
        const Vector3 quad[4] = {points[i] - s0 * w0, points[i] + s0 * w0, points[i + 1] + s1 * w1, points[i + 1] - s1 * w1};
        const Color colors[4] = {c0, c0, c1, c1};
        // The first texture coordinate runs along the whole strip: with 5 points, the second quad
        // covers 0.25 to 0.5.
        const float v0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float v1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const float uvs[4][2] = {{v0, 0}, {v0, 1}, {v1, 1}, {v1, 0}};
        for (const int k : {0, 1, 2, 0, 2, 3}) Push(quad[k], uvs[k][0], uvs[k][1], colors[k]);
    }
}

void GlDynamicGeometry::AppendParticles(const Camera& camera, const Renderer& renderer) {
    const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
    if (system == nullptr || system->particles().empty()) return;
    const Matrix4x4 toWorld = system->simulationToWorldMatrix();
    const Vector3 right = camera.transform()->right();
    const Vector3 up = camera.transform()->up();
    for (const Particle& p : system->particles()) {
        // Only the centre goes through the matrix. The corner offsets use startSize along the
        // camera's axes, so scale in the matrix moves particles but does not resize them.
        const Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
        const float half = p.startSize * 0.5f;
        // Fade out over the last third of a particle's life.
        const float life = p.startLifetime > 0.0f ? p.remainingLifetime / p.startLifetime : 1.0f;
        // With a lifetime of 6 s and 1 s left, life is 1/6 and alpha is half the start alpha; from
        // 2 s upwards it is full. A lifetime of zero or less counts as full life.
        const float alpha = p.startColor.a * std::min(1.0f, life * 3.0f);
        const Vector3 corners[4] = {centre - right * half - up * half, centre + right * half - up * half,
                                    centre + right * half + up * half, centre - right * half + up * half};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const Color color(p.startColor.r, p.startColor.g, p.startColor.b, alpha);
        for (const int k : {0, 1, 2, 0, 2, 3}) Push(corners[k], uvs[k][0], uvs[k][1], color);
    }
}

void GlDynamicGeometry::AppendSprite(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite.Get();
    if (sprite == nullptr) return;
    const Bounds box = sprite->bounds();
    const Rect uv = sprite->uvRect();
    const Matrix4x4& toWorld = renderer.transform()->localToWorldMatrix();
    // A flipped sprite mirrors its quad about the object's origin, as its bounds do.
    const float sx = renderer.flipX ? -1.0f : 1.0f;
    const float sy = renderer.flipY ? -1.0f : 1.0f;
    const Vector3 min = box.min();
    const Vector3 max = box.max();
    // With flipX, a box from x = -1 to 3 becomes 1 to -3, while each corner keeps its uv, so the
    // picture is mirrored too. One flip also reverses the winding, which needs face culling to be
    // off.
    const Vector3 corners[4] = {{min.x * sx, min.y * sy, 0}, {max.x * sx, min.y * sy, 0}, {max.x * sx, max.y * sy, 0},
                                {min.x * sx, max.y * sy, 0}};
    const float uvs[4][2] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    for (const int k : {0, 1, 2, 0, 2, 3}) Push(toWorld.MultiplyPoint3x4(corners[k]), uvs[k][0], uvs[k][1], renderer.color);
}

// The fixed normal only fills the shared vertex layout; GlRenderer draws this geometry unlit.
void GlDynamicGeometry::Push(Vector3 position, float u, float v, Color color) {
    vertices_.push_back(GlMeshVertex{{position.x, position.y, position.z}, {0.0f, 0.0f, 1.0f}, {u, v}, {color.r, color.g, color.b, color.a}});
}

bool GlDynamicGeometry::Flush() {
    if (vertices_.empty()) return false;
    // The vertex array remembers the buffer and the attribute layout, so they are described only
    // once.
    if (vao_ == 0) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        GlMeshVertex::DescribeLayout();
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replaces the buffer's whole storage on each flush, so its size follows the vertex count.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlMeshVertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    return true;
}

} // namespace engine::gl
