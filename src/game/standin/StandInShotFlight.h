#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

class HeroBullet;
namespace engine {
struct RaycastHit;
}

// Flies the hero's shots until the projectile's own flight is built: on the level container,
// every physics step it moves each launched HeroBullet below the container straight along its
// aimed direction at its weapon's speed, sweeps a small sphere ahead, and on the first thing it
// touches shows the weapon's impact effect, hands an enemy tank (IEnemyTank) or any other enemy
// (IExplosion) the shot's damage and removes the shot; a shot that touches nothing is removed
// after its weapon's three seconds. The projectile's flight replaces it.
class StandInShotFlight : public engine::Behaviour {
public:
    static constexpr float sweepRadius = 0.2f;
    static constexpr float lifeSeconds = 3.0f;
    static constexpr float impactSeconds = 2.0f; // the impact effect stays so long
    ENGINE_COMPONENT(StandInShotFlight)

    // Lifecycle
    void FixedUpdate() override;

private:
    static void Step(HeroBullet& shot, float seconds);
    static void Strike(HeroBullet& shot, const engine::RaycastHit& hit);
};
