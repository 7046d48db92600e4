#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
} // namespace engine

// The dust emitter of the base and the base assault: one puff of its particle system at a world
// point, for the road gates and the flags. The first emitter created serves as `Instance` while
// it exists; one created after it is gone takes over.
class DustParticle : public engine::Behaviour {
public:
    ENGINE_COMPONENT(DustParticle)

    engine::Ref<engine::ParticleSystem> system; // its own, taken at start

    // The serving emitter; null when none exists.
    [[nodiscard]] static DustParticle* Instance();

    // Emits exactly one particle at `position` (world); the rest is the system's own.
    void Emmit(engine::Vector3 position);

    // `worldPos` in the simulation space of `targetSystem`: unchanged for world space, in the
    // custom node's local space for a custom space (world space while that node is missing), in
    // the system's own node's local space for local space.
    [[nodiscard]] static engine::Vector3 ConvertWorldPointToSimulationSpace(engine::Vector3 worldPos,
                                                                            const engine::ParticleSystem& targetSystem);

    void Awake() override;
    void Start() override;
};
