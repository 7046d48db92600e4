/*
 * Keeps weak handles to a world's enabled rendering components and runs their work in the Render
 * phase. Components enter through Add and leave through Remove, while each reader gets a fresh
 * list of raw pointers to those still alive. That copy lets components register or leave during a
 * frame without disturbing a loop.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->GetSubsystem<RenderSystem>() : nullptr;
}

RenderSystem* RenderSystem::Find() {
    const World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<RenderSystem>() : nullptr;
}

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) RunFrame();
}

void RenderSystem::RunFrame() {
    // Snapshots: a stop action may disable or destroy systems while we walk them.
    for (ParticleSystem* system : particleSystems()) {
        const Ref<ParticleSystem> alive(system);
        if (alive) alive->Step();
    }
    for (TrailRenderer* trail : trails()) trail->Record();
    // Handles are taken for all cameras before the first one renders, since rendering may disable
    // or destroy a later one. Each is tested again just before its turn.
    std::vector<Ref<Camera>> order;
    for (Camera* camera : CamerasInRenderOrder()) order.emplace_back(camera);
    for (const Ref<Camera>& camera : order) {
        if (camera && camera->isActiveAndEnabled()) camera->Render();
    }
}

std::vector<Camera*> RenderSystem::CamerasInRenderOrder() const {
    std::vector<Camera*> order = cameras();
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        const bool aOffscreen = a->targetTexture.Get() != nullptr;
        const bool bOffscreen = b->targetTexture.Get() != nullptr;
        // The target outranks depth: a texture camera of depth 5 renders before a screen camera of
        // depth -1, so its picture is ready for that camera.
        if (aOffscreen != bOffscreen) return aOffscreen;
        return a->depth < b->depth;
    });
    return order;
}

void RenderSystem::Add(Camera& camera) { cameras_.emplace_back(&camera); }

// Erase also drops entries whose handle is null, so each removal tidies its list.
void RenderSystem::Remove(const Camera& camera) { Erase(cameras_, &camera); }

void RenderSystem::Add(Renderer& renderer) { renderers_.emplace_back(&renderer); }

void RenderSystem::Remove(const Renderer& renderer) { Erase(renderers_, &renderer); }

void RenderSystem::Add(Light& light) { lights_.emplace_back(&light); }

void RenderSystem::Remove(const Light& light) { Erase(lights_, &light); }

void RenderSystem::Add(ParticleSystem& system) { particleSystems_.emplace_back(&system); }

void RenderSystem::Remove(const ParticleSystem& system) { Erase(particleSystems_, &system); }

void RenderSystem::Add(TrailRenderer& trail) { trails_.emplace_back(&trail); }

void RenderSystem::Remove(const TrailRenderer& trail) { Erase(trails_, &trail); }

} // namespace engine
