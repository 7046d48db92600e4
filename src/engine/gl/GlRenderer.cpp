/*
 * Draws the scene through OpenGL. Init loads the shaders, Install hooks DrawCamera and Blit into
 * the render system, and BeginFrame and EndFrame bracket the calls of one frame. DrawCamera sorts
 * the visible renderers into opaque, blended and dynamic lists, renders the shadow map, and then
 * draws the lists in that order, followed by the world canvases. GPU copies and baked poses
 * outlive the frame and are swept now and then in EndFrame. program_ names the shader that already
 * holds the current camera's values, so code that binds another program or changes those values
 * must reset it to null.
 */
#include "engine/gl/GlRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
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
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine::gl {
namespace {

constexpr Color kSkyColor{0.53f, 0.70f, 0.90f, 1.0f};
constexpr Vector3 kAmbient{0.45f, 0.45f, 0.5f};
constexpr Color kPlainColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr const char* kDefaultSprite = "Sprites/Default";
constexpr const char* kDefaultParticles = "Particles/Alpha Blended";
constexpr const char* kBlitCopy = "Hidden/BlitCopy";
constexpr const char* kShadowCaster = "Hidden/ShadowCaster";
constexpr int kSweepFrames = 120;
// How many shadow-map texels out of its surface a point reads the map, against self-shadowing.
constexpr float kShadowNormalTexels = 1.5f;

// Shadows the quality setting and the light ask for: 0 none, 1 hard, 2 soft.
int ShadowModeOf(const Light* light) {
    const ShadowQuality quality = QualitySettings::shadows();
    if (light == nullptr || light->shadows == LightShadows::None || quality == ShadowQuality::Disable) return 0;
    // Soft shadows need both sides to agree: a soft light under a quality that is neither All nor
    // Disable gets 1.
    return light->shadows == LightShadows::Soft && quality == ShadowQuality::All ? 2 : 1;
}

} // namespace

GlRenderer::GlRenderer() = default;

// The GL context must still be current, as the mesh cache and dynamic geometry delete their own GL
// objects after this body.
GlRenderer::~GlRenderer() {
    if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
}

// Until this succeeds ready_ stays false, and DrawCamera and Blit return without drawing.
bool GlRenderer::Init() {
    ready_ = false;
    if (!shaders_.Load() || !ui_.Init(shaders_)) return false;
    // Checked up front because later code relies on these names; RenderShadows, for one, uses the
    // shadow caster without a null check.
    for (const char* required : {kDefaultSprite, kDefaultParticles, kBlitCopy, kShadowCaster}) {
        if (shaders_.Find(required) == nullptr) {
            Debug::LogError(std::string("GlRenderer: the shader catalogue has no '") + required + "'");
            return false;
        }
    }
    // Stands in for empty material slots, so SurfaceOf always has a material to return.
    plainMaterial_ = std::make_unique<Material>("Standard");
    plainMaterial_->SetColor(kPlainColor);
    // A core profile context refuses to draw without a bound vertex array, even when no attributes
    // are read; Blit binds this one.
    glGenVertexArrays(1, &emptyVao_);
    ready_ = true;
    return true;
}

// Both callbacks hold `this`, so the renderer has to outlive their use by the render system.
void GlRenderer::Install(RenderSystem& renderSystem) {
    renderSystem.SetCameraRenderer([this](Camera& camera) { DrawCamera(camera); });
    renderSystem.SetBlitter([this](const Texture* source, RenderTexture* destination, const Material* material) {
        Blit(source, destination, material);
    });
}

void GlRenderer::BeginFrame(int screenWidth, int screenHeight, GLuint screenFramebuffer) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    screenFramebuffer_ = screenFramebuffer;
    // Also dates cached meshes and baked poses: a new number makes MeshOf bake each skinned mesh
    // afresh.
    ++frame_;
    stats_ = FrameStats{};
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glViewport(0, 0, screenWidth_, screenHeight_);
    // A scissor box left on would confine the clear to its own area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::EndFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    glDisable(GL_SCISSOR_TEST);
    // Screen canvases are drawn last, over what the cameras left on the screen.
    stats_.drawCalls += ui_.DrawCanvases(screenWidth_, screenHeight_, textures_);
    lastFrame_ = stats_;
    // Sweeps run when frame_ is a multiple of 120, after the frame's drawing, when the draw lists
    // that point into the caches are gone.
    if (frame_ % kSweepFrames != 0) return;
    meshes_.Sweep(frame_);
    textures_.Sweep();
    targets_.Sweep();
    // The mesh cache has been swept already, so the GPU copy of a pose dropped here goes in a
    // later sweep.
    std::erase_if(baked_, [](const auto& item) { return detail::ResolveHandle(item.second.renderer) == nullptr; });
}

// Targets and clearing

void GlRenderer::BindTarget(Camera& camera) {
    RenderTexture* texture = camera.targetTexture.Get();
    GlTarget* target = texture != nullptr ? targets_.For(*texture, textures_) : nullptr;
    // Covers both a camera without a target texture and one whose target GL refused; either draws
    // to the screen.
    if (target == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
        return;
    }
    target->Bind();
}

void GlRenderer::Clear(const Camera& camera) const {
    const Rect r = camera.pixelRect();
    // glClear ignores the viewport, so the scissor keeps a split-screen camera from wiping its
    // neighbours. It stays on until the end of DrawCamera.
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
    // Keeps the colours of earlier cameras and drops their depth, so this camera draws on top of
    // them.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
}

// Light and shadows

GlRenderer::Lighting GlRenderer::FindLighting(const Camera& camera) const {
    // The light used when no directional light fits the camera. Its null light pointer also means
    // no shadows.
    Lighting lighting{Vector3(0.3f, 0.8f, -0.5f).normalized(), Vector3(0.75f, 0.75f, 0.7f), nullptr};
    const RenderSystem* rs = RenderSystem::Find();
    if (rs == nullptr) return lighting;
    for (const Light* light : rs->lights()) {
        if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
        if (!LayerMask{light->cullingMask}.Contains(camera.gameObject()->layer())) continue;
        // The first match wins; further directional lights are ignored. The direction points
        // towards the light, so one shining along (0, -1, 0) gives (0, 1, 0).
        return Lighting{-light->transform()->forward(), Vector3(light->color.r, light->color.g, light->color.b) * light->intensity, light};
    }
    return lighting;
}

void GlRenderer::RenderShadows(const Camera& camera, const Lighting& lighting) {
    // Set before any return, so a camera without shadows does not inherit the mode of the one
    // before.
    shadowMode_ = ShadowModeOf(lighting.light);
    shadowStrength_ = lighting.light != nullptr ? Mathf::Clamp01(lighting.light->shadowStrength) : 0.0f;
    const RenderSystem* rs = RenderSystem::Find();
    if (shadowMode_ == 0 || rs == nullptr) return;
    // The map has to be fitted to this camera first, as Covers below tests against that fit.
    shadowMap_.Fit(camera, -lighting.towardLight);
    // Casters off the camera's view still throw shadows into it.
    std::vector<GlShadowMap::Caster> casters;
    for (Renderer* renderer : rs->renderers()) {
        if (!renderer->isActiveAndEnabled() || renderer->shadowCastingMode == ShadowCastingMode::Off) continue;
        if (!LayerMask{camera.cullingMask}.Contains(renderer->gameObject()->layer())) continue;
        if (!shadowMap_.Covers(renderer->bounds())) continue;
        const PlacedMesh placed = MeshOf(*renderer);
        // Uses the same cache as the camera pass, so a mesh that is both seen and casting is
        // uploaded once.
        const GlMeshCache::Entry* entry = placed.mesh != nullptr ? meshes_.Get(*placed.mesh, frame_) : nullptr;
        if (entry == nullptr) continue;
        for (std::size_t s = 0; s < entry->subMeshes.size(); ++s) {
            const Surface surface = SurfaceOf(*renderer, s);
            // See-through surfaces let the light by.
            if (surface.shader == nullptr || surface.IsBlended()) continue;
            casters.push_back(GlShadowMap::Caster{entry->vao, entry->subMeshes[s].first, entry->subMeshes[s].count, placed.model});
        }
    }
    // If the map cannot be rendered, the camera is drawn without shadows rather than with an
    // outdated map.
    if (!shadowMap_.Render(casters, *shaders_.Find(kShadowCaster)->program)) shadowMode_ = 0;
    stats_.drawCalls += static_cast<int>(casters.size());
    // The shadow pass binds its own program, so Use must not assume that the former one is still
    // active.
    program_ = nullptr;
}

// Collecting

const GlShaderLibrary::Shader* GlRenderer::ShaderFor(const Material* material, const char* fallback) const {
    // A given material decides the shader. Without one, the named fallback is looked up, or the
    // plain material's shader if no name is given. Callers check the result for null.
    if (material != nullptr) return shaders_.Resolve(material->shader());
    return fallback != nullptr ? shaders_.Find(fallback) : shaders_.Resolve(plainMaterial_->shader());
}

// Returns a null mesh for renderers that are neither skinned nor mesh renderers, and for those
// with nothing to show.
GlRenderer::PlacedMesh GlRenderer::MeshOf(const Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        Baked& baked = baked_[renderer.GetInstanceID()];
        if (!baked.mesh) {
            baked.mesh = std::make_unique<Mesh>();
            baked.renderer = renderer.handle();
        }
        // One bake serves the shadow pass and all cameras of the frame. A failed bake clears the
        // mesh, so the old pose is not drawn and the vertex count below gives a null mesh.
        if (baked.frame != frame_) {
            if (!skinned->BakeMesh(*baked.mesh)) baked.mesh->Clear();
            baked.frame = frame_;
        }
        // The pose is baked at the renderer's drawn size, relative to its position and rotation.
        const Transform* t = renderer.transform();
        // Scale is left at one because the bake already contains it; localToWorldMatrix would show
        // a renderer scaled by 2 at 4 times its size.
        return {baked.mesh->vertexCount() > 0 ? baked.mesh.get() : nullptr, Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one)};
    }
    const MeshFilter* filter = dynamic_cast<const MeshRenderer*>(&renderer) != nullptr ? renderer.GetComponent<MeshFilter>() : nullptr;
    return {filter != nullptr ? filter->sharedMesh.Get() : nullptr, renderer.transform()->localToWorldMatrix()};
}

bool GlRenderer::Surface::IsBlended() const {
    // Needs a non-null shader, which callers test first. A late render queue moves a material into
    // the blended pass even if its shader is opaque.
    return shader->entry->blendMode() != ShaderBlend::Opaque || material->renderQueue >= Material::kTransparentQueue;
}

GlRenderer::Surface GlRenderer::SurfaceOf(const Renderer& renderer, std::size_t subMesh) const {
    // Sub-meshes past the last slot keep showing the last material.
    const auto& slots = renderer.sharedMaterials;
    // With 2 slots, sub-mesh 3 shows slot 1. The empty case is tested first because size() - 1
    // would wrap around at zero.
    const Material* m = slots.empty() ? nullptr : slots[std::min(subMesh, slots.size() - 1)].Get();
    const Material* shown = m != nullptr ? m : plainMaterial_.get();
    return {shown, ShaderFor(shown, nullptr)};
}

void GlRenderer::AddMeshItems(const Renderer& renderer, const Mesh& mesh, const Matrix4x4& model, float distance,
                              std::vector<DrawItem>& opaque, std::vector<DrawItem>& blended) {
    const GlMeshCache::Entry* entry = meshes_.Get(mesh, frame_);
    if (entry == nullptr) return;
    ++stats_.objects;
    for (std::size_t s = 0; s < entry->subMeshes.size(); ++s) {
        const Surface surface = SurfaceOf(renderer, s);
        if (surface.shader == nullptr) continue;
        // The item points into the mesh cache, which holds until the sweep in EndFrame.
        const DrawItem item{&renderer, entry, static_cast<int>(s), surface.material, surface.shader, model, distance};
        (surface.IsBlended() ? blended : opaque).push_back(item);
    }
}

void GlRenderer::Collect(const Camera& camera, std::vector<DrawItem>& opaque, std::vector<DrawItem>& blended,
                         std::vector<const Renderer*>& dynamic) {
    const Vector3 eye = camera.transform()->position();
    for (Renderer* renderer : camera.VisibleRenderers()) {
        // Squared distance orders items just as well as distance and saves the square root.
        const float distance = (renderer->bounds().center - eye).sqrMagnitude();
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            const GlShaderLibrary::Shader* shader = ShaderFor(sprite->sharedMaterial(), kDefaultSprite);
            if (shader != nullptr && sprite->sprite.Get() != nullptr) {
                // The null mesh entry marks the item as a sprite for Draw. The matrix is identity
                // because AppendSprite applies the transform itself.
                blended.push_back(DrawItem{sprite, nullptr, 0, sprite->sharedMaterial(), shader, Matrix4x4::identity, distance});
            }
            continue;
        }
        const bool drawsMesh = dynamic_cast<const MeshRenderer*>(renderer) != nullptr ||
                               dynamic_cast<const SkinnedMeshRenderer*>(renderer) != nullptr;
        if (!drawsMesh) {
            dynamic.push_back(renderer);
            continue;
        }
        // A renderer that only casts shadows is drawn by the shadow pass alone.
        if (renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        const PlacedMesh placed = MeshOf(*renderer);
        if (placed.mesh != nullptr) AddMeshItems(*renderer, *placed.mesh, placed.model, distance, opaque, blended);
    }
    // Lower sorting order comes first, then the farther item, so nearer ones blend over it. Orders
    // and squared distances (0, 25), (1, 400), (0, 100) are drawn as (0, 100), (0, 25), (1, 400).
    // Being stable, the sort leaves ties in the order they were collected.
    std::stable_sort(blended.begin(), blended.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
}

// Drawing

void GlRenderer::Use(const GlShader& program, bool lit) {
    // Values that hold for the whole camera are sent only when the program changes. DrawCamera
    // resets program_, so each camera sends its own.
    if (&program != program_) {
        program.Use();
        program.Set("uViewProjection", viewProjection_);
        program.Set("uLightDirection", lighting_.towardLight);
        program.Set("uLightColor", lighting_.color);
        program.Set("uAmbient", kAmbient);
        program.Set("uLightViewProjection", shadowMap_.lightViewProjection());
        program.Set("uShadowStrength", shadowStrength_);
        // With texels of 0.02 m the offset is 0.03 m, so it grows and shrinks with the area the
        // map covers.
        program.Set("uShadowNormalOffset", shadowMap_.texelMetres() * kShadowNormalTexels);
        program_ = &program;
    }
    // These two can differ between draws with the same program, so they are set on each call.
    program.Set("uLit", lit ? 1 : 0);
    program.Set("uShadowMode", lit ? shadowMode_ : 0);
}

void GlRenderer::SetBlend(const GlShaderLibrary::Shader& shader) const {
    const bool additive = shader.entry->blendMode() == ShaderBlend::Additive;
    // At alpha 0.25 both modes add a quarter of the source colour; additive keeps the whole
    // background, the other keeps 0.75 of it.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::Draw(const DrawItem& item) {
    const GlShader& program = *item.shader->program;
    const bool isSprite = item.mesh == nullptr;
    // Sprites show their picture as it is; meshes are lit as their shader says.
    Use(program, !isSprite && item.shader->entry->lit);
    // Has to follow Use, which sets the mode; the next Use sets it again for the next item.
    if (!item.renderer->receiveShadows) program.Set("uShadowMode", 0);
    // A sprite's quad is built in world space.
    program.Set("uModel", item.model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
    // stretching x by 2 halves the normal's x.
    program.Set("uNormalMatrix", item.model.inverse().transpose());
    if (isSprite) {
        // The cast holds because Collect creates items without a mesh only for sprite renderers
        // that have a sprite.
        const auto* sprite = static_cast<const SpriteRenderer*>(item.renderer);
        shaders_.ApplyMaterial(program, item.material, textures_, sprite->sprite->texture());
        dynamic_.AppendSprite(*sprite);
        if (dynamic_.Flush()) ++stats_.drawCalls;
        return;
    }
    shaders_.ApplyMaterial(program, item.material, textures_);
    const GlMeshCache::SubMesh& sub = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vao);
    // GL wants the offset in bytes: a sub-mesh starting at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, sub.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.first) * sizeof(GLuint)));
    ++stats_.drawCalls;
}

void GlRenderer::DrawDynamic(const Camera& camera, const std::vector<const Renderer*>& renderers) {
    const Vector3 eye = camera.transform()->position();
    for (const Renderer* renderer : renderers) {
        const Material* material = renderer->sharedMaterial();
        const GlShaderLibrary::Shader* shader = ShaderFor(material, kDefaultParticles);
        if (shader == nullptr) continue;
        bool softDot = false;
        if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            std::vector<Vector3> points;
            for (int i = 0; i < line->positionCount(); ++i) points.push_back(line->GetWorldPosition(i));
            // Repeating the first point closes the ring. With two points it would only retrace the
            // same segment.
            if (line->loop && points.size() > 2) points.push_back(points.front());
            dynamic_.AppendStrip(eye, points, *renderer);
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            dynamic_.AppendStrip(eye, trail->GetPositions(), *renderer);
        } else if (dynamic_cast<const ParticleSystemRenderer*>(renderer) != nullptr) {
            dynamic_.AppendParticles(camera, *renderer);
            softDot = material == nullptr || material->mainTexture() == nullptr;
        }
        // Strips and particles face the camera: they are drawn as they are coloured, unlit.
        Use(*shader->program, false);
        SetBlend(*shader);
        shader->program->Set("uModel", Matrix4x4::identity);
        shader->program->Set("uNormalMatrix", Matrix4x4::identity);
        shaders_.ApplyMaterial(*shader->program, material, textures_);
        // Comes after ApplyMaterial, so the dot replaces whatever that left on unit 0.
        if (softDot) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, dynamic_.SoftDotTexture());
        }
        // Flushed per renderer, since the next may need another program, texture or blending. A
        // strip that added no vertices costs no draw call.
        if (dynamic_.Flush()) ++stats_.drawCalls;
    }
}

void GlRenderer::DrawCamera(Camera& camera) {
    if (!ready_) return;
    ++stats_.cameras;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    std::vector<const Renderer*> dynamic;
    Collect(camera, opaque, blended, dynamic);
    // Kept in a member because Use reads it when it sends the camera's values.
    lighting_ = FindLighting(camera);
    RenderShadows(camera, lighting_);

    // Bound after the shadow pass, which may leave another framebuffer and viewport behind.
    BindTarget(camera);
    const Rect r = camera.pixelRect();
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
    Clear(camera);
    viewProjection_ = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // Forces the first Use to send the matrix and light just computed, even if the last camera
    // ended on the same program.
    program_ = nullptr;
    shadowMap_.Bind(GlShader::kShadowUnit);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE); // content winding is not promised; lighting handles back faces
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque) Draw(item);

    glEnable(GL_BLEND);
    // Blended surfaces are still hidden by opaque ones, but write no depth, so they do not cut
    // holes in each other.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : blended) {
        SetBlend(*item.shader);
        Draw(item);
    }
    // Drawn after all blended items, in the order collected, whatever their distance or sorting
    // order.
    DrawDynamic(camera, dynamic);
    program_ = nullptr;
    stats_.drawCalls += ui_.DrawWorldCanvases(camera, textures_);
    // The depth clear obeys this mask, so it must be on again before the next camera's Clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // Later drawing that does not bind a framebuffer itself should land on the screen, not in this
    // camera's texture.
    if (camera.targetTexture.Get() != nullptr) glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
}

// Blits

void GlRenderer::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    if (!ready_) return;
    // Sampling a texture while drawing into it gives undefined results in GL.
    if (destination != nullptr && source == destination) {
        Debug::LogError("GlRenderer: a blit cannot read and write '" + destination->name() + "' at once; nothing is drawn");
        return;
    }
    const GlShaderLibrary::Shader* shader = material != nullptr ? shaders_.Resolve(material->shader()) : shaders_.Find(kBlitCopy);
    GlTarget* target = destination != nullptr ? targets_.For(*destination, textures_) : nullptr;
    // Unlike a camera, a blit whose target was refused draws nothing instead of falling back to
    // the screen.
    if (shader == nullptr || (destination != nullptr && target == nullptr)) return;
    if (target != nullptr) {
        target->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
        glViewport(0, 0, screenWidth_, screenHeight_);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    shader->program->Use();
    // The blit's program was bound without the camera values, so Use must start over.
    program_ = nullptr;
    shaders_.ApplyMaterial(*shader->program, material, textures_, source);
    glBindVertexArray(emptyVao_);
    // No vertex buffer is read: the shader has to build the three corners from the vertex index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
}

} // namespace engine::gl
