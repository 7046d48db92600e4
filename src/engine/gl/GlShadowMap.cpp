/*
 * Renders depth from a directional light into a texture that shaders compare against. For each
 * camera Fit comes first, as Covers and Render both use the matrix it stores; Covers tells which
 * boxes can matter to the map, Render draws the casters and Bind puts the result on a texture
 * unit. GL objects are made on first use. If the depth target cannot be made, Render gives false
 * and Bind falls back to a 1 x 1 texture.
 */
#include "engine/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/gl/GlShader.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace engine::gl {
namespace {

// How far behind the camera's view (towards the light) casters still throw shadows into it.
constexpr float kCasterReach = 60.0f;

void SetDepthSampling() {
    // Linear filtering of a compared depth texture gives each lookup a 2 x 2 soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The comparison passes where the surface is no farther from the light than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

} // namespace

GlShadowMap::~GlShadowMap() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_ != 0) glDeleteTextures(1, &depth_);
    if (unshadowed_ != 0) glDeleteTextures(1, &unshadowed_);
}

GLuint GlShadowMap::MakeDepthTexture(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only the 1 x 1 texture gets this data: depth 1 is the farthest value, so comparisons pass.
    // The big map starts undefined and relies on Render's clear.
    const std::vector<float> far(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 1.0f);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, size == 1 ? far.data() : nullptr);
    SetDepthSampling();
    return texture;
}

bool GlShadowMap::Create() {
    if (framebuffer_ != 0) return true;
    if (failed_) return false;
    depth_ = MakeDepthTexture(kSize);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With no colour attachment, GL 3.3 counts the framebuffer as incomplete unless both colour
    // buffers are off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete) return true;
    Debug::LogError("GlShadowMap: GL gives no depth target; the window draws without shadows");
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    failed_ = true;
    return false;
}

void GlShadowMap::Fit(const Camera& camera, Vector3 lightForward) {
    // A sphere around the part of the view that gets shadows keeps the map's size the same as
    // the camera turns, and snapping its centre to whole texels keeps the edges from crawling.
    const float nearPlane = camera.nearClipPlane;
    // Near 0.3 and far 1000 give 60; a near plane at 80 gives 80.1, so the range stays the right
    // way round.
    const float farPlane = std::max(nearPlane + 0.1f, std::min(camera.farClipPlane, kShadowDistance));
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = camera.ViewportToWorldPoint(
            Vector3(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), (i & 4) != 0 ? farPlane : nearPlane));
    }
    Vector3 centre = Vector3::zero;
    for (const Vector3& c : corners) centre += c * 0.125f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, Vector3::Distance(c, centre));
    // Whole metres absorb small rounding differences in the corners, which would otherwise change
    // the texel size and undo the snapping.
    radius = std::ceil(radius);

    // LookRotation needs an up that is not parallel to the light, so a nearly vertical light uses
    // forward.
    const Vector3 up = std::abs(Vector3::Dot(lightForward.normalized(), Vector3::up)) > 0.99f ? Vector3::forward : Vector3::up;
    const Quaternion turn = Quaternion::LookRotation(lightForward, up);
    // The turn looks along +z but GL looks along -z, hence the flip. With no translation, the
    // texel grid below is fixed to the world origin and not to the camera.
    const Matrix4x4 view = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Inverse(turn));
    Vector3 middle = view.MultiplyPoint3x4(centre);
    const float texel = 2.0f * radius / static_cast<float>(kSize);
    // With radius 42 a texel is 84 / 1024 = 0.082; an x of 1.0 is 12.19 texels and snaps to 12, or
    // 0.984.
    middle.x = std::floor(middle.x / texel) * texel;
    middle.y = std::floor(middle.y / texel) * texel;
    const float depth = -middle.z;
    // Radius 42 and depth 10 give a near plane of -92 and a far plane of 52: the extra 60 reaches
    // towards the light only.
    const Matrix4x4 projection = Matrix4x4::Ortho(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                                  depth - radius - kCasterReach, depth + radius);
    lightViewProjection_ = projection * view;
    texelMetres_ = texel;
}

// Tests the box around the eight projected corners, so a turned box may be kept though it misses
// the view.
bool GlShadowMap::Covers(const Bounds& box) const {
    Vector3 low(1e30f, 1e30f, 1e30f);
    Vector3 high(-1e30f, -1e30f, -1e30f);
    const Vector3 min = box.min();
    const Vector3 max = box.max();
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z);
        const Vector3 clip = lightViewProjection_.MultiplyPoint(corner);
        low = Vector3::Min(low, clip);
        high = Vector3::Max(high, clip);
    }
    return high.x >= -1.0f && low.x <= 1.0f && high.y >= -1.0f && low.y <= 1.0f && high.z >= -1.0f && low.z <= 1.0f;
}

// Leaves its viewport, depth, blend and cull settings in place, so the next pass must set what it
// needs.
bool GlShadowMap::Render(const std::vector<Caster>& casters, const GlShader& program) {
    if (!Create()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // The clear obeys the scissor test and the depth mask, so both are set before it. It runs even
    // with no casters, which wipes the previous shadows.
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed away from the light, so lit faces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    program.Use();
    program.Set("uLightViewProjection", lightViewProjection_);
    for (const Caster& caster : casters) {
        program.Set("uModel", caster.model);
        glBindVertexArray(caster.vao);
        // GL wants a byte offset: first index 36 is byte 144.
        glDrawElements(GL_TRIANGLES, caster.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(caster.first) * sizeof(GLuint)));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlShadowMap::Bind(int unit) {
    if (unshadowed_ == 0) unshadowed_ = MakeDepthTexture(1);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depth_ != 0 ? depth_ : unshadowed_);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine::gl
