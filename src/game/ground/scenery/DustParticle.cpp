/*
 * Turns a world point into one emitted particle, using a single shared emitter. Awake and Start
 * both claim the shared slot only while it is empty, so a running emitter is never displaced.
 */
#include "game/ground/scenery/DustParticle.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

engine::Ref<DustParticle>& Serving() {
    static engine::Ref<DustParticle> serving;
    return serving;
}

} // namespace

DustParticle* DustParticle::Instance() { return Serving().Get(); }

void DustParticle::Awake() {
    if (Serving().Get() == nullptr) Serving() = this;
}

void DustParticle::Start() {
    system = GetComponent<engine::ParticleSystem>();
    if (Serving().Get() == nullptr) Serving() = this; // the first one went before this one started
}

void DustParticle::Emmit(engine::Vector3 position) {
    engine::ParticleSystem* particles = system.Get();
    // The fallback lookup stays local and leaves `system` unset, which Start fills in.
    if (particles == nullptr) particles = GetComponent<engine::ParticleSystem>(); // asked before its start
    if (particles == nullptr) return;
    engine::ParticleEmitParams params;
    params.position = ConvertWorldPointToSimulationSpace(position, *particles);
    particles->Emit(params, 1);
}

// Emission takes its position in the system's simulation space. For a local-space system at (10,
// 0, 0), unrotated and unscaled, world (12, 0, 0) becomes (2, 0, 0).
engine::Vector3 DustParticle::ConvertWorldPointToSimulationSpace(engine::Vector3 worldPos, const engine::ParticleSystem& targetSystem) {
    switch (targetSystem.main.simulationSpace) {
    case engine::ParticleSystemSimulationSpace::World: return worldPos;
    case engine::ParticleSystemSimulationSpace::Custom: {
        const engine::Transform* custom = targetSystem.main.customSimulationSpace.Get();
        return custom != nullptr ? custom->InverseTransformPoint(worldPos) : worldPos;
    }
    case engine::ParticleSystemSimulationSpace::Local: break;
    }
    return targetSystem.transform()->InverseTransformPoint(worldPos);
}
