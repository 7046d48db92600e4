#pragma once
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/tween/Sequence.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IEnemyTankGun.h"
#include "game/hero/IEnemyTank.h"

// A placeholder enemy tank for campaign levels whose real enemies are not built yet: it joins
// the tank registry, wakes on the alarm and takes the hero's shots like an enemy tank, with the
// enemy tank's health: its bar shows each hit, a hit on its "Tank tower" collider counts twice,
// and at no health left it lists to one side as a wreck and counts itself killed, so that a
// level can be fought, won and left. The enemy tank replaces it in every level.
class StandInEnemy : public engine::Behaviour, public IContinueShoot, public IEnemyTankGun, public IEnemyTank {
public:
    ENGINE_COMPONENT(StandInEnemy)

    bool isAlarmed = false;
    bool isDead = false;
    bool isCeaseFire = false; // the hero was defeated
    float lastFire = 0.0f;    // engine time of its last shot
    int shotsFired = 0;
    int health = 0;           // whole health points, the enemy tank's from the start
    int startHealth = 0;
    bool isHealthBarOn = false;
    engine::Sequence healthSequence; // the bar's fade after the last hit

    // IContinueShoot
    void ContinueShoot() override { isCeaseFire = false; }
    // IEnemyTankGun: it "fires" (nothing leaves the barrel) whenever it is alarmed and alive.
    [[nodiscard]] float LastFire() const override { return lastFire; }
    [[nodiscard]] bool IsBoss() const override { return false; }
    bool Shoot() override;
    // IEnemyTank
    void Hit(int hittValue, const engine::RaycastHit& hit) override;
    [[nodiscard]] bool CheckIfHit(const WeaponTemplates::Weapon& weapon) const override;

    // Lifecycle
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAlarm();
    void ShowHealth();
    void Die();

    engine::ScopedSubscription alarm;
    engine::ScopedSubscription ceaseFire;
};
