#include "engine/gl/GlRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"

namespace engine::gl {
namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTexTransform; // scale xy, offset zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uTexTransform.xy + uTexTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection; // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uEmission;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    if (uLit == 1) {
        // Meshes carry outward normals; light them as they are whichever side faces the camera.
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, uLightDirection), 0.0);
        base.rgb = base.rgb * (uAmbient + uLightColor * diffuse) + uEmission.rgb;
    }
    fragColor = base;
}
)";

constexpr Color kSkyColor{0.53f, 0.70f, 0.90f, 1.0f};
constexpr Vector3 kAmbient{0.45f, 0.45f, 0.5f};

bool IsTransparent(const Material& m) {
    const std::string& shader = m.shader();
    return m.renderQueue >= Material::kTransparentQueue || shader.find("Transparent") != std::string::npos ||
           shader.find("Fade") != std::string::npos || shader.find("Particles") != std::string::npos;
}

bool IsUnlit(const Material& m) {
    const std::string& shader = m.shader();
    return shader.find("Unlit") != std::string::npos || shader.find("UI") != std::string::npos ||
           shader.find("Particles") != std::string::npos;
}

Color MaterialColor(const Material& m) { return m.HasColor("_Color") ? m.GetColor("_Color") : Color::white; }

} // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    if (dynamicVbo_ != 0) glDeleteBuffers(1, &dynamicVbo_);
    if (dynamicVao_ != 0) glDeleteVertexArrays(1, &dynamicVao_);
    if (softDot_ != 0) glDeleteTextures(1, &softDot_);
}

bool GlRenderer::Init() { return meshShader_.Build("mesh", kMeshVertex, kMeshFragment) && ui_.Init(); }

void GlRenderer::Install(RenderSystem& renderSystem) {
    renderSystem.SetCameraRenderer([this](Camera& camera) { DrawCamera(camera); });
}

void GlRenderer::BeginFrame(int screenWidth, int screenHeight, GLuint screenFramebuffer) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    screenFramebuffer_ = screenFramebuffer;
    ++frame_;
    current_ = FrameStats{};
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glViewport(0, 0, screenWidth_, screenHeight_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::EndFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glDisable(GL_SCISSOR_TEST);
    current_.drawCalls += ui_.DrawCanvases(screenWidth_, screenHeight_, textures_);
    lastFrame_ = current_;
    if (frame_ % 120 == 0) {
        meshes_.Sweep(frame_);
        textures_.Sweep();
    }
}

void GlRenderer::BindTarget(Camera& camera) {
    RenderTexture* texture = camera.targetTexture.Get();
    if (texture == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
        return;
    }
    auto& target = targets_[texture->GetInstanceID()];
    if (!target || target->width() != texture->width() || target->height() != texture->height()) {
        target = std::make_unique<GlTarget>();
        if (!target->Create(std::max(1, texture->width()), std::max(1, texture->height()))) return;
        textures_.Alias(*texture, target->colorTexture());
    }
    target->Bind();
}

void GlRenderer::Clear(const Camera& camera) const {
    const Rect r = camera.pixelRect();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
        glClearColor(kSkyColor.r, kSkyColor.g, kSkyColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
}

void GlRenderer::SetLighting(const Camera& camera) {
    Vector3 towardLight = Vector3(0.3f, 0.8f, -0.5f).normalized();
    Vector3 lightColor{0.75f, 0.75f, 0.7f};
    if (RenderSystem* rs = RenderSystem::Find()) {
        for (const Light* light : rs->lights()) {
            if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
            if (!LayerMask{light->cullingMask}.Contains(camera.gameObject()->layer())) continue;
            towardLight = -light->transform()->forward();
            lightColor = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
            break;
        }
    }
    meshShader_.Set("uLightDirection", towardLight);
    meshShader_.Set("uLightColor", lightColor);
    meshShader_.Set("uAmbient", kAmbient);
}

void GlRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
    const Vector3 eye = camera.transform()->position();
    for (Renderer* renderer : camera.VisibleRenderers()) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (meshRenderer == nullptr) {
            dynamicRenderers_.push_back(renderer);
            continue;
        }
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        const Mesh* mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr;
        if (mesh == nullptr) continue;
        const GlMeshCache::Entry* entry = meshes_.Get(*mesh, frame_);
        if (entry == nullptr) continue;
        ++current_.objects;
        const auto& slots = renderer->sharedMaterials;
        const float distance = (renderer->bounds().center - eye).sqrMagnitude();
        for (std::size_t s = 0; s < entry->subMeshes.size(); ++s) {
            // Sub-meshes past the last slot keep showing the last material.
            const Material* m = slots.empty() ? nullptr : slots[std::min(s, slots.size() - 1)].Get();
            DrawItem item{renderer, entry, static_cast<int>(s), m, distance};
            (m != nullptr && IsTransparent(*m) ? transparent : opaque).push_back(item);
        }
    }
}

void GlRenderer::Draw(const DrawItem& item, const Matrix4x4& viewProjection) {
    const Matrix4x4& model = item.renderer->transform()->localToWorldMatrix();
    const Material* m = item.material;
    meshShader_.Set("uModel", model);
    meshShader_.Set("uNormalMatrix", model.inverse().transpose());
    meshShader_.Set("uViewProjection", viewProjection);
    meshShader_.Set("uColor", m != nullptr ? MaterialColor(*m) : Color(0.8f, 0.8f, 0.8f, 1.0f));
    meshShader_.Set("uLit", m != nullptr && IsUnlit(*m) ? 0 : 1);
    meshShader_.Set("uEmission", m != nullptr && m->HasColor("_EmissionColor") ? m->GetColor("_EmissionColor") : Color::black);
    const Texture* texture = m != nullptr ? m->mainTexture() : nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    const GlMeshCache::SubMesh& sub = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, sub.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.first) * sizeof(GLuint)));
    ++current_.drawCalls;
}

void GlRenderer::DrawCamera(Camera& camera) {
    if (!meshShader_.IsValid()) return;
    ++current_.cameras;
    BindTarget(camera);
    const Rect r = camera.pixelRect();
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
    Clear(camera);

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    dynamicRenderers_.clear();
    CollectDrawItems(camera, opaque, transparent);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();

    meshShader_.Use();
    meshShader_.Set("uTexture", 0);
    meshShader_.Set("uTexTransform", Vector4{1.0f, 1.0f, 0.0f, 0.0f});
    SetLighting(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE); // content winding is not promised; lighting handles back faces
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque) Draw(item, viewProjection);

    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent) Draw(item, viewProjection);
    DrawDynamic(camera, dynamicRenderers_, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    if (camera.targetTexture.Get() != nullptr) glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
}

GLuint GlRenderer::SoftDotTexture() {
    if (softDot_ != 0) return softDot_;
    constexpr int kSize = 32;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(255.0f * fall * fall);
        }
    }
    glGenTextures(1, &softDot_);
    glBindTexture(GL_TEXTURE_2D, softDot_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return softDot_;
}

void GlRenderer::DrawDynamic(const Camera& camera, const std::vector<const Renderer*>& renderers,
                             const Matrix4x4& viewProjection) {
    if (renderers.empty()) return;
    if (dynamicVao_ == 0) {
        glGenVertexArrays(1, &dynamicVao_);
        glGenBuffers(1, &dynamicVbo_);
        glBindVertexArray(dynamicVao_);
        glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
        const auto stride = static_cast<GLsizei>(sizeof(DynamicVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    }
    meshShader_.Set("uModel", Matrix4x4::identity);
    meshShader_.Set("uNormalMatrix", Matrix4x4::identity);
    meshShader_.Set("uViewProjection", viewProjection);
    meshShader_.Set("uLit", 0);
    for (const Renderer* renderer : renderers) {
        const Material* material = renderer->sharedMaterial();
        if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            std::vector<Vector3> points;
            for (int i = 0; i < line->positionCount(); ++i) points.push_back(line->GetWorldPosition(i));
            if (line->loop && points.size() > 2) points.push_back(points.front());
            AppendStrip(camera, points, *renderer);
            FlushDynamic(material, false);
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            AppendStrip(camera, trail->GetPositions(), *renderer);
            FlushDynamic(material, false);
        } else if (dynamic_cast<const ParticleSystemRenderer*>(renderer) != nullptr) {
            AppendParticles(camera, *renderer);
            FlushDynamic(material, material == nullptr || material->mainTexture() == nullptr);
        }
    }
}

void GlRenderer::AppendStrip(const Camera& camera, const std::vector<Vector3>& points, const Renderer& renderer) {
    const auto* strip = dynamic_cast<const StripRenderer*>(&renderer);
    if (strip == nullptr || points.size() < 2) return;
    const Vector3 eye = camera.transform()->position();
    const std::size_t n = points.size();
    auto edge = [&](std::size_t i, float& halfWidth, Vector3& side, Color& color) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        halfWidth = strip->widthCurve.Evaluate(t) * strip->widthMultiplier * 0.5f;
        const Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
        side = Vector3::Cross(tangent, (eye - points[i]).normalized()).normalized();
        color = Color::Lerp(strip->startColor, strip->endColor, t);
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        float w0 = 0, w1 = 0;
        Vector3 s0, s1;
        Color c0, c1;
        edge(i, w0, s0, c0);
        edge(i + 1, w1, s1, c1);
        const Vector3 quad[4] = {points[i] - s0 * w0, points[i] + s0 * w0, points[i + 1] + s1 * w1, points[i + 1] - s1 * w1};
        const Color colors[4] = {c0, c0, c1, c1};
        const float v0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float v1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const float uvs[4][2] = {{v0, 0}, {v0, 1}, {v1, 1}, {v1, 0}};
        for (const int k : {0, 1, 2, 0, 2, 3}) PushDynamic(quad[k], uvs[k][0], uvs[k][1], colors[k]);
    }
}

void GlRenderer::AppendParticles(const Camera& camera, const Renderer& renderer) {
    const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
    if (system == nullptr || system->particles().empty()) return;
    const Matrix4x4 toWorld = system->simulationToWorldMatrix();
    const Vector3 right = camera.transform()->right();
    const Vector3 up = camera.transform()->up();
    for (const Particle& p : system->particles()) {
        const Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
        const float half = p.startSize * 0.5f;
        // Fade out over the last third of a particle's life.
        const float life = p.startLifetime > 0.0f ? p.remainingLifetime / p.startLifetime : 1.0f;
        const float alpha = p.startColor.a * std::min(1.0f, life * 3.0f);
        const Vector3 corners[4] = {centre - right * half - up * half, centre + right * half - up * half,
                                    centre + right * half + up * half, centre - right * half + up * half};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const Color color(p.startColor.r, p.startColor.g, p.startColor.b, alpha);
        for (const int k : {0, 1, 2, 0, 2, 3}) PushDynamic(corners[k], uvs[k][0], uvs[k][1], color);
    }
}

void GlRenderer::PushDynamic(Vector3 position, float u, float v, Color color) {
    dynamic_.push_back(DynamicVertex{{position.x, position.y, position.z}, {0.0f, 0.0f, 1.0f}, {u, v},
                                     {color.r, color.g, color.b, color.a}});
}

void GlRenderer::FlushDynamic(const Material* material, bool softDot) {
    if (dynamic_.empty()) return;
    meshShader_.Set("uColor", material != nullptr ? MaterialColor(*material) : Color::white);
    meshShader_.Set("uEmission", Color::black);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, softDot ? SoftDotTexture() : textures_.Get(material != nullptr ? material->mainTexture() : nullptr));
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamic_.size() * sizeof(DynamicVertex)), dynamic_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(dynamic_.size()));
    ++current_.drawCalls;
    dynamic_.clear();
}

} // namespace engine::gl
