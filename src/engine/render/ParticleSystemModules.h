#pragma once
#include <optional>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The settings blocks of a ParticleSystem and the particle record it simulates.

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World, Custom };
// What happens once a played system has stopped and its last particle has died.
// Callback calls the object's "OnParticleSystemStopped" operation.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box };

struct ParticleSystemMainModule {
    float duration = 5.0f;        // seconds of one emission cycle (at least 0.05)
    bool loop = true;
    float startDelay = 0.0f;      // seconds after Play before emission starts
    float startLifetime = 5.0f;   // seconds
    float startSpeed = 5.0f;      // units per second along the shape's direction
    float startSize = 1.0f;       // units across
    Color startColor = Color::white;
    float gravityModifier = 0.0f; // multiple of the world's gravity (9.81 down)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    Ref<Transform> customSimulationSpace; // Custom space; world space while it is missing
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    ENGINE_FIELDS(ParticleSystemMainModule, duration, loop, startDelay, startLifetime, startSpeed, startSize, startColor,
                  gravityModifier, simulationSpace, customSimulationSpace, simulationSpeed, useUnscaledTime, playOnAwake,
                  maxParticles, stopAction)
};

struct ParticleBurst {
    float time = 0.0f;           // seconds into the cycle
    int count = 30;
    int cycleCount = 1;          // 0 or less repeats for the whole cycle
    float repeatInterval = 0.01f; // seconds between cycles
    float probability = 1.0f;    // chance that each cycle emits, 0..1
    ENGINE_FIELDS(ParticleBurst, time, count, cycleCount, repeatInterval, probability)
};

struct ParticleSystemEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
    ENGINE_FIELDS(ParticleSystemEmissionModule, enabled, rateOverTime, bursts)

    [[nodiscard]] int burstCount() const { return static_cast<int>(bursts.size()); }
    // Out of range: logged, a default burst.
    [[nodiscard]] ParticleBurst GetBurst(int index) const;
    // Out of range: logged, false.
    bool SetBurst(int index, const ParticleBurst& burst);
};

// Where particles start and which way they fly, in the system's own space: a cone opening
// along +z from a disc, a sphere or hemisphere (+z half) flying outward, or a box flying +z.
struct ParticleSystemShapeModule {
    bool enabled = true; // off: every particle starts at the origin and flies along +z
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f; // degrees, cone
    float radius = 1.0f;
    Vector3 scale = Vector3::one; // box size
    ENGINE_FIELDS(ParticleSystemShapeModule, enabled, shapeType, angle, radius, scale)
};

// Overrides for particles emitted by code; unset values come from the system.
struct ParticleEmitParams {
    std::optional<Vector3> position; // simulation space
    bool applyShapeToPosition = false; // add the shape's offset to `position`
    std::optional<Vector3> velocity; // simulation space
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

// One live particle, in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float startLifetime = 1.0f;     // seconds
    float remainingLifetime = 1.0f; // seconds; the particle dies at 0

    [[nodiscard]] float age() const { return startLifetime - remainingLifetime; }
};

} // namespace engine
