#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Ray.h"
#include "engine/render/Material.h"
#include "game/core/level/IContinueShoot.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/hero/contracts/IExplosion.h"

namespace engine {
class Template;
} // namespace engine

// The anti-aircraft gun with its seated gunner. Before the alarm its upper part sweeps from side
// to side; a moment after the alarm it turns the upper part (yaw) and then the barrels' mount
// (pitch) onto a hit point (a miss point while the hero is in cover) and fires bursts from its
// two barrels in the order 2, 1, 2, 2, 1, 2, 2 ... It dies at no health left, breaking apart and
// throwing its gunner off; knocked off its base platform, it falls and is destroyed a second
// later.
//
// Scene layout it relies on (checked by the content check): child 0 is the base platform, placed
// at the gun's own origin; child 1 is the health bar, whose child 1 is the orange fill and
// child 2 the red one; the gunner's child 0's child 0 is its body.
class Zenitka : public engine::Behaviour, public IExplosion, public IContinueShoot {
public:
    enum class ZenitkaStates : int { Idle = 0, Action = 1, RotateToHero = 2, Fire = 3, Firing = 4, Dead = 5, Fall = 6 };

    static constexpr int basePlatformChild = 0;
    static constexpr int healthBarChild = 1;
    static constexpr float aimDegrees = 2.0f;
    static constexpr float maxAlarmDelay = 0.5f;
    static constexpr float fallSqrDistance = 0.1f; // of the base platform from where it started
    static constexpr float fallSeconds = 1.0f;
    static constexpr int fallBlow = 2147483647;
    static constexpr float partsPower = 40.0f;
    static constexpr float destroySeconds = 3.0f;
    static constexpr const char* bulletPath = "prebaf/EnemyBulletEffects/BulletVFXStandart";
    static constexpr const char* flashPath = "Vfx/TankShoot";
    static constexpr const char* boomPath = "Vfx/Boom_effect";

    int health = 100;
    float rotationSpeedIdle = 10.0f;  // sweep before the alarm, degrees per second
    float rotationSpeedAtack = 20.0f; // turning while aiming, degrees per second
    int damage = 70;                  // of one bullet
    float fireRate = 0.5f;
    float fireDelay = 1.0f;
    int bulletsNumber = 3;
    engine::Ref<engine::Transform> towerY; // the upper part, turned about the vertical
    engine::Ref<engine::Transform> towerX; // the barrels' mount, pitched
    engine::Ref<engine::Transform> firePoint1;
    engine::Ref<engine::Transform> firePoint2;
    engine::AssetRef<engine::Material> crashTankMaterial;
    engine::Ref<engine::GameObject> soldier; // the gunner
    ENGINE_COMPONENT(Zenitka, health, rotationSpeedIdle, rotationSpeedAtack, damage, fireRate, fireDelay, bulletsNumber, towerY, towerX,
                     firePoint1, firePoint2, crashTankMaterial, soldier)

    // State
    int fireOrder = 0; // barrel counter of the next shot; carries over between bursts
    float lastFire = 0.0f;
    bool firstShoot = false; // alarmed (from the alarm on, before the delay has passed)
    ZenitkaStates zenitkaState = ZenitkaStates::Idle;
    bool stopShoot = false;
    engine::Ref<engine::Transform> targetForShot;
    bool isTankTarget = false;
    engine::Vector3 startPosition;
    engine::Ref<engine::Transform> basePlatform;
    float startHealth = 0.0f;
    float hitTime = -1.0f;
    OffScreenArrow arrow;
    EnemyHealthBar healthBar;
    EnemyAlarm events; // only its subscriptions: the gun keeps its own alarm flags above

    [[nodiscard]] bool IsDead() const { return zenitkaState == ZenitkaStates::Dead; }

    // The barrel of the shot at counter `order`, and the counter after it: firePoint1 at 1, else
    // firePoint2; the counter goes 0, 1, 2, 3, 1, 2, 3 ...
    [[nodiscard]] static bool FiresFirstBarrel(int order) { return order == 1; }
    [[nodiscard]] static constexpr int NextFireOrder(int order) { return order + 1 > 3 ? 1 : order + 1; }

    // Alarm
    void FirstShoot();
    void StopShoot();
    void ContinueShoot() override;

    void CheckPosition();
    void InstantiateBullet(const engine::Template& bullet, const engine::Ray& ray);

    // IExplosion: one hit per time stamp; health saturates at the int range; death once.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;

    // Lifecycle
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine IdleLookCoroutine();
    engine::Routine FirstShootDelay();
    engine::Routine Shoot();
    engine::Routine FallCor();
    void UpdateTarget();
    void Aim(float dt);
    void Die(engine::Vector3 hitPoint);
};
