#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/ParticleSystemModules.h"

namespace engine {

// A particle effect: muzzle flashes, dust, sparks, smoke. It emits over time and in bursts
// during cycles of `main.duration` (repeating when looping), moves its particles by their
// velocity and gravity on game time, and once a played system has stopped and its last
// particle has died it runs its stop action. Play, Stop and Clear reach the child systems
// too unless asked not to. The render system advances every enabled system once a frame.
class ParticleSystem final : public Component {
public:
    // Settings
    ParticleSystemMainModule main;
    ParticleSystemEmissionModule emission;
    ParticleSystemShapeModule shape;
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0; // used when useAutoRandomSeed is off
    ENGINE_COMPONENT(ParticleSystem, main, emission, shape, useAutoRandomSeed, randomSeed)

    // Playback. A system on an inactive object does not play.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, whatever the state (a stopped system's emitted particles still move and die,
    // without a stop action). Counts of 0 or less do nothing.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);

    // State
    // From Play until stopped and empty: true while emitting and while the last particles live.
    [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
    [[nodiscard]] bool isStopped() const { return state_ == State::Stopped; }
    [[nodiscard]] bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Playing or holding particles, here or (withChildren) in any child system.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return cycleTime_; }
    // Simulation space to world space, for drawing and for code that emits at world points.
    [[nodiscard]] Matrix4x4 simulationToWorldMatrix() const;

    // Called by the render system once a frame.
    void Step();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing };

    [[nodiscard]] std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Advance(float deltaSeconds);
    void MoveParticles(float deltaSeconds);
    void RunEmission(float deltaSeconds);
    void EmitOverCycle(float fromSeconds, float toSeconds);
    void FireBursts(float upToSeconds);
    void EmitParticles(int count, const ParticleEmitParams* params);
    [[nodiscard]] Particle NewParticle(const Matrix4x4& shapeToSimulation, const ParticleEmitParams* params);
    // The transform whose space particles live in; null for world space.
    [[nodiscard]] const Transform* SimulationFrame() const;
    void FinishStop();
    void RunStopAction();

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float delayLeft_ = 0.0f;    // seconds of start delay still to wait
    float cycleTime_ = 0.0f;    // seconds into the current cycle
    float rateCarry_ = 0.0f;    // fraction of a particle owed by the emission rate
    std::vector<int> burstCyclesFired_; // per burst, in the current cycle
    RandomGenerator random_;
};

} // namespace engine
