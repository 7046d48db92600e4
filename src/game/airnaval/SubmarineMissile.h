#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "game/hero/contracts/ISubmarineMissile.h"

// The missile of the submarine, the cruiser and the mech. Fire hands it to the level container,
// shows its trail and sends it along a ballistic arc to its target's position. Each physics step
// it sweeps the stretch it has just flown: the hero's tank takes its damage (the standard enemy
// damage when it is 0) and the missile bursts there; the ground or a miss point ends it in a
// harmless burst; the launcher and everything else it passes through. It is gone 5 s after launch
// at the latest, and bursts where it is when it has nothing to aim at.
class SubmarineMissile : public engine::Behaviour, public ISubmarineMissile {
public:
    static constexpr float lifeSeconds = 5.0f;
    static constexpr float secondsPerUnit = 0.05f; // arc flight time per unit across
    static constexpr float clockRate = 1.7f;       // flight clock seconds per game second
    static constexpr float radius = 0.3f;          // of the sweep
    static constexpr float modelTiltDegrees = -90.0f; // the model's long axis is its local y

    engine::Ref<engine::GameObject> trail; // shown at launch
    ENGINE_COMPONENT(SubmarineMissile, trail)

    // Set before launch
    engine::Ref<engine::GameObject> enemy; // the launcher; never hit
    float damage = 0.0f;                   // to the hero; 0: the standard enemy damage
    engine::Ref<engine::Transform> target; // the point aimed at

    // Flight
    bool isFire = false;
    float flightTime = 0.0f;
    engine::Vector3 startPoint;
    engine::Vector3 velocity;
    engine::Vector3 lastPosition;

    void Prepare(engine::GameObject* launcher, float hitDamage, engine::Transform* aim) override;
    // Launches the prepared missile; a second call does nothing.
    void Fire() override;

    void FixedUpdate() override;

private:
    // Sweeps the stretch flown; true when the missile ended on it.
    bool Meet(const engine::Vector3& from, const engine::Vector3& to);
    void Burst(engine::Vector3 at);
};
