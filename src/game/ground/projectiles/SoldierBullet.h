#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/ground/enemies/Soldier.h"

// The bullet of the soldiers (rifle bullets and RPG rockets) and of the small guns that borrow
// it (the mech's machine guns, aircraft, jet-pack troopers, gun boats). The shooter makes it from
// a template and gives it its direction, its shooter and its flags; it then flies straight at
// `speed` and, each physics step, sweeps the stretch it is about to fly. A shot meant for the hero
// passes everything but the hero's tank and glass; a shot meant for a miss point stops at the
// first thing it meets. Window and door panes it passes shatter.
//
// Its damage is a share of the remote enemy tank damage kept in the profile: a rifle bullet takes
// soldierRiflePowerPercent of it unless the shooter set a damage of its own, a rocket always
// soldierRpgPowerPercent. A rifle template holds it two levels below its root (the streak's
// Custom_Laser between), a rocket template one level below; its child 0 is its visible body.
class SoldierBullet : public engine::Behaviour {
public:
    static constexpr float lifeSeconds = 3.0f;
    static constexpr float maxStreakSqr = 30.0f;  // the rifle streak stays about 5.5 units long
    static constexpr float glassImpulse = 10.0f;  // per unit of direction, on each shattered piece

    engine::Vector3 shootDirection;               // unit flight direction
    float speed = 80.0f;                          // units per second
    engine::Ref<engine::GameObject> enemySoldier; // the shooter, the hero's attacker; the bullet stops when it is gone
    engine::Ref<engine::GameObject> startPoint;   // trailing end of a rifle bullet's streak
    engine::Vector3 startShootPoint;              // not used
    engine::Ref<engine::GameObject> target;       // the point a rocket soldier aimed at
    Soldier::SoldierTypes soldierType = Soldier::SoldierTypes::Rifle; // RPG or RPGHelicopter for rockets
    float damage = 0.0f;        // a rifle bullet's damage; 0: the profile's rifle share
    bool isHit = false;         // it hit something; its flight is over
    bool isShootInTank = false; // meant to hit: the hero was out of cover when it was fired
    bool helicopterRPG = false; // drawn at double size
    ENGINE_COMPONENT(SoldierBullet, shootDirection, speed, enemySoldier, startPoint, startShootPoint, target, soldierType, damage,
                     isHit, isShootInTank, helicopterRPG)

    engine::Ref<engine::Rigidbody> _rb;

    // Properties
    [[nodiscard]] engine::Vector3 ShootDirection() const { return shootDirection; }
    void SetShootDirection(engine::Vector3 value) { shootDirection = value; }
    [[nodiscard]] engine::GameObject* EnemySoldier() const { return enemySoldier.Get(); }
    void SetEnemySoldier(engine::GameObject* value) { enemySoldier = value; }
    [[nodiscard]] engine::GameObject* Target() const { return target.Get(); }
    void SetTarget(engine::GameObject* value) { target = value; }
    [[nodiscard]] Soldier::SoldierTypes SoldierType() const { return soldierType; }
    void SetSoldierType(Soldier::SoldierTypes value) { soldierType = value; }
    [[nodiscard]] float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    [[nodiscard]] bool IsShootInTank() const { return isShootInTank; }
    void SetIsShootInTank(bool value) { isShootInTank = value; }
    [[nodiscard]] bool HelicopterRPG() const { return helicopterRPG; }
    void SetHelicopterRPG(bool value) { helicopterRPG = value; }

    // Queries
    [[nodiscard]] bool IsRocket() const {
        return soldierType == Soldier::SoldierTypes::RPG || soldierType == Soldier::SoldierTypes::RPGHelicopter;
    }

    // Commands
    // Shatters a window or door pane: the pieces under its child 0 come loose under the level
    // container (and into its debris list), the pane goes, and one physics step later the pieces
    // are pushed along the bullet's flight.
    engine::Routine HitGlass(engine::Ref<engine::GameObject> glass, engine::RaycastHit raycastHit);

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool Flies() const;
    void CatchUpStreak(float step);
    void KeepStreakShort(float step) const;
    void Meet(const engine::RaycastHit& hit);
    void HitHero(const engine::RaycastHit& hit);
    void Miss(const engine::RaycastHit& hit);
    void StopAt(engine::Vector3 point);
};
