#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

// The missile of the rocket-launching enemy tank. The tank loads it onto a mount; Fire hands it
// to the tank's parent and sends it along a ballistic arc to its target's position. Each physics
// step it sweeps the stretch it has just flown: the hero's tank takes one enemy tank shell's
// damage, a miss point ends it in a harmless burst, and everything else (scenery, other enemies)
// it passes through. It bursts harmlessly below height 0 and is gone 3 s after launch at the
// latest; its smoke trail stays behind it for a second.
class EnemyRocket : public engine::Behaviour {
public:
    static constexpr float lifeSeconds = 3.0f;
    static constexpr float trailSeconds = 1.0f; // the trail outlives the missile so long
    static constexpr float groundHeight = 0.0f; // below it the missile bursts
    static constexpr float modelTiltDegrees = -90.0f; // the model's long axis is its local y

    engine::Ref<engine::GameObject> target;    // the point aimed at
    engine::Ref<engine::GameObject> enemyTank; // the launching tank; the missile never hits it
    engine::Ref<engine::GameObject> trail;     // shown at launch, left behind at the end
    ENGINE_COMPONENT(EnemyRocket, target, enemyTank, trail)

    // Flight
    engine::Vector3 shootDirection;  // the last step's movement, reversed
    bool isFire = false;             // launched and not yet ended
    float startTime = 0.0f;          // flight clock
    engine::Vector3 startShootPoint; // launch position
    engine::Vector3 rocketDirection; // launch velocity of the arc
    engine::Vector3 oldRocketPos;    // position at the previous step
    engine::Ref<engine::Rigidbody> _rb;

    // Properties
    [[nodiscard]] engine::GameObject* Target() const { return target.Get(); }
    void SetTarget(engine::GameObject* value) { target = value; }
    [[nodiscard]] engine::GameObject* EnemyTank() const { return enemyTank.Get(); }
    void SetEnemyTank(engine::GameObject* value) { enemyTank = value; }
    [[nodiscard]] engine::Vector3 ShootDirection() const { return shootDirection; }
    void SetShootDirection(engine::Vector3 value) { shootDirection = value; }

    // Commands
    // Launches a loaded missile whose enemyTank and target are set; it flies from the next
    // physics step. A second call does nothing.
    void Fire();
    // The arc from here to the target's position.
    void CalcRocket();
    // The harmless burst at `hit`: a small shake, the burst effect, the trail left behind.
    void DestroyRocket(engine::Vector3 hit);

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] std::optional<engine::RaycastHit> SweepStep(engine::Vector3 from, engine::Vector3 to) const;
    // True when the hit ends the step (the launcher, the hero's tank, a miss point).
    bool Meet(const engine::RaycastHit& hit);
    void HitHero(const engine::RaycastHit& hit);
    void LeaveTrail() const;
    void End();

    // Set when the target stands straight above or below: the missile lands there at once.
    std::optional<engine::Vector3> landingPoint;
};
