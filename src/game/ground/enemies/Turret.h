#pragma once
#include <optional>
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
class Animator;
class Template;
} // namespace engine

// The pop-up gun turret. It sleeps lowered and armoured (a hit costs it a fifth of the damage
// and never kills it) until the alarm; after its delay it rises (trigger "Start"; the rise
// animation's events StartAction and StopAnim), turns its column and then its two guns onto a
// hit point (a miss point while the hero is in cover) and fires bursts from its shoot points in
// turn. Raised, the first hit destroys it: everything but the "Base" parts breaks off burnt and
// the column's parent drops into the base.
//
// Scene layout it relies on (checked by the content check): child 4 is the health bar, whose
// child 1 is the orange fill and child 2 the red one. The column is a pivot without a mesh, so
// it stays when the pieces break off; the column and the guns point their negative local x
// along their aim and their local z up (look rotation times Euler (-90, 90, 0)).
class Turret : public engine::Behaviour, public IExplosion, public IContinueShoot {
public:
    enum class TurretStates : int { Idle = 0, Action = 1, RotateToHero = 2, Fire = 3, Firing = 4, Dead = 5 };

    struct Parts {
        engine::Ref<engine::Transform> column;                 // turns toward the target; its parent drops at death
        std::vector<engine::Ref<engine::Transform>> guns;        // entries 0 and 1 pitch together
        std::vector<engine::Ref<engine::Transform>> shootPoints; // the muzzles, used in turn
        ENGINE_FIELDS(Parts, column, guns, shootPoints)
    };

    static constexpr int healthBarChild = 4;
    static constexpr float aimDegrees = 2.0f;
    static constexpr float loweredShare = 0.2f; // of a hit's damage, while lowered
    static constexpr float partsPower = 180.0f;
    static constexpr float dropSeconds = 0.2f;
    static constexpr const char* bulletPath = "prebaf/EnemyBulletEffects/BulletVFX3Shoots";
    static constexpr const char* flashPath = "Vfx/TankShoot";
    static constexpr const char* boomPath = "Vfx/Boom_effect";

    int health = 100;
    float rotationSpeed = 0.5f;          // degrees per second, column and guns
    float timeOutAfterAlarm = 0.5f;      // 0: a random delay up to randomTimeOutAfterAlarm
    float randomTimeOutAfterAlarm = 0.5f;
    int damage = 70;                     // of one bullet
    float fireRate = 0.5f;               // seconds between the shots of a burst
    float fireDelay = 1.0f;              // pause after a burst
    int bulletsNumber = 3;
    Parts parts;
    engine::AssetRef<engine::Material> crashTankMaterial; // template of the wreck material
    ENGINE_COMPONENT(Turret, health, rotationSpeed, timeOutAfterAlarm, randomTimeOutAfterAlarm, damage, fireRate, fireDelay,
                     bulletsNumber, parts, crashTankMaterial)

    // State
    TurretStates turretState = TurretStates::Idle;
    EnemyAlarm alarm; // isAlarm (set when it starts rising), its pending latch, stopShoot
    engine::Ref<engine::Transform> targetForShot;
    bool isTankTarget = false;
    float lastFire = 0.0f;   // earliest time of the next burst
    int shootPointId = 0;    // shoot point of the next shot; carries over between bursts
    float startHealth = 0.0f;
    float hitID = -1.0f;     // time of the last accepted hit
    float lastAlarmDelay = -1.0f; // the delay the alarm scheduled (for tuning and tests)
    OffScreenArrow arrow;
    EnemyHealthBar healthBar;
    engine::Ref<engine::Animator> animator;

    [[nodiscard]] bool IsDead() const { return turretState == TurretStates::Dead; }

    // Alarm
    void FirstShoot();
    void LateStart();
    void StopShoot();
    void ContinueShoot() override;
    // Rise animation events.
    void StartAction();
    void StopAnim();

    // Aim and fire
    void UpdateTarget();
    engine::Routine Fire();
    void InstantiateBullet(const engine::Template& bullet, const engine::Ray& ray);

    // IExplosion: lowered, a fifth of the damage that never kills; raised, any hit destroys it.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;

    // Whether a shot along `direction` from `origin` leaves, by what a 0.2 sphere cast of length
    // 100 on `layers` meets and the hero's cover and mode now: the hero's tank while out of cover,
    // a miss point while in cover, nothing while in cover or in the helicopter mode. Shared with
    // the anti-aircraft gun.
    [[nodiscard]] static bool ShotLeaves(engine::Vector3 origin, engine::Vector3 direction, int layers);
    // The burst's layers, fixed at its start: all but "ForNotBULLET", and but "MissCollider"
    // while the hero is out of cover.
    [[nodiscard]] static int BurstLayers();
    // The unit vector from `from` to `to`; zero when shorter than 0.00001.
    [[nodiscard]] static engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Aim(float dt);
    void Die(engine::Vector3 hitPoint);
};
