#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/ground/enemies/EnemyTank.h"

namespace engine {
struct RaycastHit;
}

// The shell of the heavy enemy guns: the enemy tank (every kind but Rocket), the mech's guns, the
// turret, the anti-aircraft gun and the naval guns. The shooter makes it from a template, aims it
// at an object with setVector and fills in its damage and flags; from then on it flies by itself
// and, each physics step, sweeps the stretch it is about to fly. On the hero's tank (when it was
// meant to hit) it takes health through Hero::SetDamage with a flash, a shake, a vibration and
// sounds; anything else it meets ends it with the miss effect.
//
// It flies the whole launch-to-target vector in 1 / Speed seconds whatever the distance (0.5 s at
// Speed 2; a Laser shell five times as fast) and goes on past a target that moved. Standart and
// TwoShoots shells draw a streak of at most 10 units from a trailing start point; a Laser's line
// goes dark once it has arrived; a Rocket shell flies the enemy rockets' arc.
//
// A template holds it two levels below its root; the level between carries the Custom_Laser
// whose start point trails the streak and whose line renderer draws the laser. Standart,
// TwoShoots and Laser templates are destroyed by the shell (3 s, Laser 2 s); Fire and Rocket
// templates end themselves.
class EnemyBullet : public engine::Behaviour {
public:
    static constexpr float lifeSeconds = 3.0f;      // Standart and TwoShoots templates
    static constexpr float laserLifeSeconds = 2.0f; // Laser templates
    static constexpr float laserSpeedFactor = 5.0f;
    static constexpr float hideLaserSeconds = 0.1f; // the laser's line goes dark so long after it starts
    static constexpr float laserDarkSeconds = 0.7f;
    static constexpr float laserGlow = 2.0f;        // "_Emission" of a laser line that still glows
    static constexpr float maxStreakSqr = 100.0f;   // the streak is at most 10 units long
    static constexpr const char* ignoredParent = "Target for helicopter"; // shells pass what hangs below it

    // Set by the template and the shooter
    EnemyTank::EnemyBulletTypes bulletTypes = EnemyTank::EnemyBulletTypes::Standart;
    float damageValue = 0.0f;                  // health points taken from the hero
    engine::Ref<engine::GameObject> enemyTank; // the enemy that fired, the hero's attacker
    bool isShootInTank = false; // meant to hit: the hero was out of cover when it was fired
    bool vibro = true;          // the device vibrates when it hits the hero
    bool minVibro = false;      // with the short pulse
    float Speed = 2.0f;         // launch-to-target vectors per second (× 5 for a Laser, at start)
    ENGINE_COMPONENT(EnemyBullet, bulletTypes, damageValue, enemyTank, isShootInTank, vibro, minVibro, Speed)

    // Flight
    bool isStart = false; // aimed by setVector; flies from its next physics step
    bool isHit = false;   // it met something; the flight is over
    engine::Ref<engine::GameObject> _target;
    engine::Vector3 _vec;             // target position − own position at launch, not normalised
    engine::Vector3 _targetForEffect; // target position at launch
    engine::Ref<engine::GameObject> startPointObj; // trailing end of the streak
    engine::Ref<engine::Material> lineMat;         // the laser line's own material
    float startTime = 0.0f;        // the Rocket kind's flight clock
    engine::Vector3 startPoint;    // the Rocket kind's launch position
    engine::Vector3 rocketDirection; // the Rocket kind's launch velocity
    bool landsAtOnce = false;      // a Rocket shell with no arc to fly (target straight above or below)
    engine::Ref<engine::Rigidbody> _rb;

    // Properties
    [[nodiscard]] EnemyTank::EnemyBulletTypes BulletTypes() const { return bulletTypes; }
    void SetBulletTypes(EnemyTank::EnemyBulletTypes value) { bulletTypes = value; }
    [[nodiscard]] float DamageValue() const { return damageValue; }
    void SetDamageValue(float value) { damageValue = value; }
    [[nodiscard]] bool IsShootInTank() const { return isShootInTank; }
    void SetIsShootInTank(bool value) { isShootInTank = value; }
    [[nodiscard]] bool Vibro() const { return vibro; }
    void SetVibro(bool value) { vibro = value; }
    [[nodiscard]] bool MinVibro() const { return minVibro; }
    void SetMinVibro(bool value) { minVibro = value; }

    // Commands
    // Launches the shell at `target`'s present position; null is ignored (logged).
    void setVector(engine::GameObject* target);
    // A shell flies only at an object; aiming it at a bare point does nothing.
    void setVector(engine::Vector3 /*position*/) {}
    // The laser's line goes dark, when it still glows. Also reachable by name, "HideLaser".
    void HideLaser();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool HasStreak() const;
    void CatchUpStreak(float step);
    void KeepStreakShort(float step) const;
    void Fly(float step);
    // False when the step ends there (a shot passing what hangs below an ignored parent).
    [[nodiscard]] bool TestHit(float step);
    void HitHero(const engine::RaycastHit& hit);
    void Miss(const engine::RaycastHit& hit);
    void ComputeArc();

    engine::Tween laserTween; // the line going dark
};
