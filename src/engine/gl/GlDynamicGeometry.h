#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/gl/GlMeshVertex.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Renderer;
class SpriteRenderer;
} // namespace engine

namespace engine::gl {

// Geometry built on the CPU each frame in world space: lines and trails as camera-facing
// strips, particles as camera-facing quads, sprites as quads in their object's plane. Append
// one renderer's worth, then Flush draws it with whatever program is bound.
class GlDynamicGeometry {
public:
    GlDynamicGeometry() = default;
    GlDynamicGeometry(const GlDynamicGeometry&) = delete;
    GlDynamicGeometry& operator=(const GlDynamicGeometry&) = delete;
    ~GlDynamicGeometry();

    void AppendStrip(Vector3 eye, const std::vector<Vector3>& points, const Renderer& renderer);
    void AppendParticles(const Camera& camera, const Renderer& renderer);
    void AppendSprite(const SpriteRenderer& sprite);
    // Draws and forgets what was appended; false when there was nothing.
    bool Flush();
    // A round spot fading to its rim, for particles whose material has no texture.
    [[nodiscard]] GLuint SoftDotTexture();

private:
    void Push(Vector3 position, float u, float v, Color color);

    std::vector<GlMeshVertex> vertices_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint softDot_ = 0;
};

} // namespace engine::gl
