#pragma once
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IEnemyTankGun.h"

// A placeholder enemy tank for campaign levels whose real enemies are not built yet: it joins
// the tank registry, wakes on the alarm and, a set time later, counts itself killed, so that a
// level can be started, won and left. The enemy tank replaces it in every level.
class StandInEnemy : public engine::Behaviour, public IContinueShoot, public IEnemyTankGun {
public:
    float deathDelaySeconds = 1.5f; // game time from the alarm to its "death"
    ENGINE_COMPONENT(StandInEnemy, deathDelaySeconds)

    bool isAlarmed = false;
    bool isDead = false;
    bool isCeaseFire = false; // the hero was defeated
    float lastFire = 0.0f;    // engine time of its last shot
    int shotsFired = 0;

    // IContinueShoot
    void ContinueShoot() override { isCeaseFire = false; }
    // IEnemyTankGun: it "fires" (nothing leaves the barrel) whenever it is alarmed and alive.
    [[nodiscard]] float LastFire() const override { return lastFire; }
    [[nodiscard]] bool IsBoss() const override { return false; }
    bool Shoot() override;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAlarm();
    void Die();

    engine::ScopedSubscription alarm;
    engine::ScopedSubscription ceaseFire;
};
