/*
 * Simulates particles on the CPU, one Step per frame. Step scales the frame time and Advance moves
 * the existing particles, emits new ones, then checks whether a stopped system has run empty.
 * state_ and emitting_ together give three phases: emitting, draining (Playing but no longer
 * emitting) and stopped. PlaySelf only arms the delay, cycle and burst counters; the particles
 * come from later steps. Rate emission, bursts and direct Emit calls all end in EmitParticles,
 * which enforces the particle limit.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <climits>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr float kMinDuration = 0.05f;
// With an interval of 0 and unlimited cycles, the loop in FireBursts would never get past its end
// time.
constexpr float kMinBurstInterval = 0.0001f;
// A huge step on a short looping cycle must still end.
constexpr int kMaxCyclesPerStep = 1000;
const Vector3 kGravity{0.0f, -9.81f, 0.0f};

struct Spawn {
    Vector3 position;
    Vector3 direction;
};

// A point exactly at the centre has no outward direction, so it gets a random one instead of a
// normalized zero vector.
Vector3 OutwardFrom(Vector3 p, RandomGenerator& random) {
    return p.sqrMagnitude() > 0.0f ? p.normalized() : random.onUnitSphere();
}

Spawn SampleShape(const ParticleSystemShapeModule& shape, RandomGenerator& random) {
    if (!shape.enabled) return {Vector3::zero, Vector3::forward};
    switch (shape.shapeType) {
    case ParticleSystemShapeType::Sphere: {
        const Vector3 p = random.insideUnitSphere() * shape.radius;
        return {p, OutwardFrom(p, random)};
    }
    case ParticleSystemShapeType::Hemisphere: {
        Vector3 p = random.insideUnitSphere() * shape.radius;
        // Folding z upward maps the lower half of the ball onto the +z half.
        p.z = Mathf::Abs(p.z);
        Vector3 d = OutwardFrom(p, random);
        // The direction needs its own fold, because the random fallback for a centre point can
        // face down.
        d.z = Mathf::Abs(d.z);
        return {p, d};
    }
    case ParticleSystemShapeType::Cone: {
        // Particles from the rim lean out by the full angle, those from the centre fly straight.
        const Vector2 disc = random.insideUnitCircle();
        // The clamp stays short of 90 degrees, where the tangent blows up. At 45 degrees the
        // spread is 1, so a sample halfway to the rim flies along (0.5, 0, 1), about 27 degrees
        // off the axis.
        const float spread = Mathf::Tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        return {Vector3(disc.x * shape.radius, disc.y * shape.radius, 0.0f),
                Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized()};
    }
    case ParticleSystemShapeType::Box: {
        const Vector3 p(random.Range(-0.5f, 0.5f) * shape.scale.x, random.Range(-0.5f, 0.5f) * shape.scale.y,
                        random.Range(-0.5f, 0.5f) * shape.scale.z);
        return {p, Vector3::forward};
    }
    }
    return {Vector3::zero, Vector3::forward};
}

} // namespace

// Playback

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) system->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

void ParticleSystem::Emit(int count) { EmitParticles(count, nullptr); }

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) { EmitParticles(count, &params); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    std::vector<ParticleSystem*> family{this};
    if (!withChildren || gameObject() == nullptr) return family;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
        // This system is already first in the list; a second entry would play or stop it twice.
        if (child != this) family.push_back(child);
    }
    return family;
}

void ParticleSystem::PlaySelf() {
    // Play during emission changes nothing, so repeated calls don't restart the cycle. A draining
    // system does start again and keeps its living particles.
    if (!isActiveAndEnabled() || isEmitting()) return;
    state_ = State::Playing;
    emitting_ = true;
    delayLeft_ = std::max(main.startDelay, 0.0f);
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    burstCyclesFired_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // Clearing comes before the state check so that particles emitted by hand on a stopped system
    // go too.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    if (state_ != State::Playing) return;
    emitting_ = false;
    // With particles left, the system stays Playing and Advance finishes the stop once the last
    // one dies.
    if (particles_.empty()) FinishStop();
}

void ParticleSystem::FinishStop() {
    // The state is settled before the action runs; otherwise code in the action that plays the
    // system again would have its new state overwritten.
    state_ = State::Stopped;
    emitting_ = false;
    RunStopAction();
}

void ParticleSystem::RunStopAction() {
    GameObject* object = gameObject();
    if (object == nullptr) return;
    switch (main.stopAction) {
    case ParticleSystemStopAction::None: return;
    case ParticleSystemStopAction::Disable: object->SetActive(false); return;
    case ParticleSystemStopAction::Destroy: Object::Destroy(object); return;
    case ParticleSystemStopAction::Callback: object->SendMessage("OnParticleSystemStopped"); return;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isPlaying() || !particles_.empty()) return true;
    if (!withChildren || gameObject() == nullptr) return false;
    for (const ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
        // Passing false keeps each child from searching its own subtree again.
        if (child != this && child->IsAlive(false)) return true;
    }
    return false;
}

// Simulation

void ParticleSystem::Step() {
    if (!isActiveAndEnabled()) return;
    const float delta = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A negative speed counts as 0, which freezes the particles rather than running them
    // backwards.
    Advance(delta * std::max(main.simulationSpeed, 0.0f));
}

void ParticleSystem::Advance(float deltaSeconds) {
    // Moving first means particles emitted in this step stay at their spawn point with their full
    // lifetime until the next one.
    MoveParticles(deltaSeconds);
    if (isEmitting()) RunEmission(deltaSeconds);
    if (state_ == State::Playing && !emitting_ && particles_.empty()) FinishStop();
}

void ParticleSystem::MoveParticles(float deltaSeconds) {
    Vector3 gravity = kGravity * main.gravityModifier;
    // Velocities are stored in simulation space, so world gravity is turned into that frame. A
    // null frame is world space and needs no change.
    if (const Transform* frame = SimulationFrame()) gravity = frame->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        // Velocity is updated before position, so the new speed already counts in this step: from
        // rest, with modifier 1 and a step of 0.1, y velocity becomes -0.981 and y moves by
        // -0.0981.
        p.velocity += gravity * deltaSeconds;
        p.position += p.velocity * deltaSeconds;
        p.remainingLifetime -= deltaSeconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::RunEmission(float deltaSeconds) {
    float left = deltaSeconds;
    if (delayLeft_ > 0.0f) {
        const float waited = std::min(left, delayLeft_);
        delayLeft_ -= waited;
        // Time beyond the delay goes to emission: with 0.1 s of delay left and a 0.3 s step, 0.2 s
        // is emitted.
        left -= waited;
        if (delayLeft_ > 0.0f) return;
    }
    const float duration = std::max(main.duration, kMinDuration);
    // Each pass covers the step up to the cycle's end. With a duration of 5, a cycle time of 4.9
    // and 0.3 left, the first pass emits for 4.9 to 5 and the second for 0 to 0.2. Time still left
    // after the last allowed pass is dropped.
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
        const float end = cycleTime_ + left;
        const float stop = std::min(end, duration);
        EmitOverCycle(cycleTime_, stop);
        left = end - stop;
        cycleTime_ = stop;
        if (end < duration) return;
        if (!main.loop) {
            // Only emission ends here; state_ stays Playing so that Advance can run the stop
            // action after the last particle dies.
            emitting_ = false;
            return;
        }
        cycleTime_ = 0.0f;
        burstCyclesFired_.assign(emission.bursts.size(), 0);
        // A step ending exactly on the boundary leaves the next cycle's bursts at time 0 to the
        // next step.
        if (left <= 0.0f) return;
    }
}

void ParticleSystem::EmitOverCycle(float fromSeconds, float toSeconds) {
    // Cycle time still runs while emission is off, but no burst is counted, so bursts that came
    // due in this cycle fire together when it is switched back on.
    if (!emission.enabled) return;
    // The carry keeps slow rates exact across frames: 10 per second at 0.016 s adds 0.16 a step,
    // so the seventh step reaches 1.12, emits one particle and keeps 0.12.
    rateCarry_ += std::max(emission.rateOverTime, 0.0f) * (toSeconds - fromSeconds);
    const int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    EmitParticles(due, nullptr);
    FireBursts(toSeconds);
}

void ParticleSystem::FireBursts(float upToSeconds) {
    // Bursts may be added or removed during play; new entries start at 0 fired and the index below
    // stays in range.
    burstCyclesFired_.resize(emission.bursts.size(), 0);
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        const float interval = std::max(burst.repeatInterval, kMinBurstInterval);
        int& fired = burstCyclesFired_[i];
        // Catches up on every repeat that is due. With time 1, interval 0.5 and 3 cycles, a step
        // reaching 1.6 fires those at 1 and 1.5 and leaves the one at 2. Unlimited bursts end
        // because the caller caps upToSeconds at the duration.
        while ((burst.cycleCount <= 0 || fired < burst.cycleCount) &&
               burst.time + static_cast<float>(fired) * interval <= upToSeconds) {
            // Counted before the roll, so a failed chance uses up its repeat instead of being
            // rolled again.
            ++fired;
            if (burst.probability >= 1.0f || random_.value() < burst.probability) EmitParticles(burst.count, nullptr);
        }
    }
}

void ParticleSystem::EmitParticles(int count, const ParticleEmitParams* params) {
    if (!isActiveAndEnabled() || count <= 0) return;
    // The shape is sampled in the system's own space. Local simulation uses that same space;
    // otherwise points go to world space and from there into the simulation frame.
    const Matrix4x4 shapeToSimulation = main.simulationSpace == ParticleSystemSimulationSpace::Local
                                            ? Matrix4x4::identity
                                            : simulationToWorldMatrix().inverse() * transform()->localToWorldMatrix();
    const auto room = static_cast<std::size_t>(std::max(main.maxParticles, 0));
    // Particles over the limit are dropped, not postponed: with 990 of 1000 alive, a burst of 30
    // adds 10.
    for (int i = 0; i < count && particles_.size() < room; ++i) particles_.push_back(NewParticle(shapeToSimulation, params));
}

Particle ParticleSystem::NewParticle(const Matrix4x4& shapeToSimulation, const ParticleEmitParams* params) {
    const Spawn spawn = SampleShape(shape, random_);
    Vector3 position = shapeToSimulation.MultiplyPoint3x4(spawn.position);
    // Normalizing removes the transform's scale, so startSpeed alone sets the speed.
    const Vector3 direction = shapeToSimulation.MultiplyVector(spawn.direction).normalized();
    if (params != nullptr && params->position.has_value()) {
        // MultiplyVector leaves out the translation, giving just the rotated and scaled offset to
        // add to the caller's position.
        const Vector3 shapeOffset = shapeToSimulation.MultiplyVector(spawn.position);
        position = *params->position + (params->applyShapeToPosition ? shapeOffset : Vector3::zero);
    }
    Particle p;
    p.position = position;
    p.velocity = params != nullptr && params->velocity.has_value() ? *params->velocity : direction * main.startSpeed;
    p.startSize = params != nullptr && params->startSize.has_value() ? *params->startSize : main.startSize;
    p.startColor = params != nullptr && params->startColor.has_value() ? *params->startColor : main.startColor;
    p.startLifetime = params != nullptr && params->startLifetime.has_value() ? *params->startLifetime : main.startLifetime;
    p.remainingLifetime = p.startLifetime;
    return p;
}

const Transform* ParticleSystem::SimulationFrame() const {
    switch (main.simulationSpace) {
    case ParticleSystemSimulationSpace::Local: return transform();
    case ParticleSystemSimulationSpace::World: return nullptr;
    case ParticleSystemSimulationSpace::Custom: return main.customSimulationSpace.Get();
    }
    return nullptr;
}

Matrix4x4 ParticleSystem::simulationToWorldMatrix() const {
    const Transform* frame = SimulationFrame();
    return frame != nullptr ? frame->localToWorldMatrix() : Matrix4x4::identity;
}

// Lifecycle

void ParticleSystem::Awake() { random_.InitState(useAutoRandomSeed ? Random::Range(1, INT_MAX) : static_cast<int>(randomSeed)); }

// playOnAwake is checked at every enable, and OnDisable resets the state, so enabling the system
// again starts it afresh.
void ParticleSystem::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
    particles_.clear();
    // Set directly rather than through FinishStop, so disabling a system doesn't run its stop
    // action.
    state_ = State::Stopped;
    emitting_ = false;
}

} // namespace engine
