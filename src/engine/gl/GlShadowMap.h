#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::gl {

class GlShader;

// The depth of the scene as the first directional light sees it, fitted around what a camera
// sees up to kShadowDistance, for lit surfaces to test whether the light reaches them.
class GlShadowMap {
public:
    // A mesh that throws a shadow: its GPU copy and where it stands.
    struct Caster {
        GLuint vao;
        GLsizei first; // index offset
        GLsizei count;
        Matrix4x4 model;
    };

    static constexpr int kSize = 1024;              // texels a side
    static constexpr float kShadowDistance = 60.0f; // metres from the camera that get shadows

    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    // Fits the light's view (along `lightForward`, the light's direction of travel) to what
    // `camera` sees.
    void Fit(const Camera& camera, Vector3 lightForward);
    // Whether a box lies in the fitted view, so what is inside may throw a shadow into it.
    [[nodiscard]] bool Covers(const Bounds& box) const;
    // Draws the casters' depth in the fitted view; false (logged once) when GL gives no depth
    // target. Leaves the framebuffer unbound.
    bool Render(const std::vector<Caster>& casters, const GlShader& program);
    // The map, or a texture that shadows nothing until one was drawn, on `unit`.
    void Bind(int unit);
    [[nodiscard]] const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
    // The width of one texel of the last map, metres.
    [[nodiscard]] float texelMetres() const { return texelMetres_; }

private:
    bool Create();
    [[nodiscard]] static GLuint MakeDepthTexture(int size);

    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    GLuint unshadowed_ = 0; // 1 x 1 at the far plane
    bool failed_ = false;
    Matrix4x4 lightViewProjection_ = Matrix4x4::identity;
    float texelMetres_ = 0.0f;
};

} // namespace engine::gl
