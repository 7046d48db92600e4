#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Material.h"
#include "game/core/level/IContinueShoot.h"
#include "game/ground/CircuitMover.h"
#include "game/ground/EnemyMachinery.h"
#include "game/hero/IExplosion.h"
#include "game/hero/WaypointCircuit.h"

namespace engine {
class Animator;
class Template;
} // namespace engine

// The walking mech: two legs under an upper body that turns on its own and two arm guns. It
// joins the tank registry, sleeps until the alarm (then, after `timeOutAfterAlarm`, switches to
// its attack circuit), walks its circuit obeying "W" and "S" points, turns its upper body and
// arm guns on a hit point (a miss point while the hero is in cover) and fires bursts from the
// arms in turn, shows an arrow at the screen edge while off-screen and a health bar when hit,
// and breaks apart at no health left.
//
// Scene layout it relies on (checked by the content check): child 2 is the health bar, whose
// child 1 is the orange fill and child 2 the red one.
class Mech : public engine::Behaviour, public IExplosion, public IContinueShoot {
public:
    enum class MechStates : int { Idle = 0, IdleMoving = 1, Action = 2, ActionMoving = 3, Wait = 4, Stop = 5, InShield = 6, Jump = 7, Dead = 8 };
    enum class MechIdleLogic : int { Idle = 0, IdleMove = 1, IdleJump = 2 };
    enum class MechType : int { GunsAndRockets = 0, Guns = 1 };
    using NextPointType = CircuitMover::NextPointType;

    struct Gun {
        engine::Ref<engine::Transform> gun;        // the part that turns
        engine::Ref<engine::Transform> shootPoint; // where shots leave
        ENGINE_FIELDS(Gun, gun, shootPoint)
    };
    struct Parts {
        engine::AssetRef<engine::Material> crashMaterial; // template of the wreck material
        engine::Ref<engine::Transform> bodyTop;           // upper body
        engine::Ref<engine::GameObject> LeftArm;
        engine::Ref<engine::GameObject> RightArm;
        ENGINE_FIELDS(Parts, crashMaterial, bodyTop, LeftArm, RightArm)
    };
    // The walk's tuning as scene data sets it.
    struct Walk {
        float waitOnPointTime = 2.0f;
        float acceleration = 10.0f;
        float mechRotationSpeed = 0.25f;
        float lookAheadForTargetOffset = 2.0f;
        float lookAheadForTargetFactor = 0.1f;
        float lookAheadForSpeedOffset = 20.0f;
        float lookAheadForSpeedFactor = 12.0f;
        ENGINE_FIELDS(Walk, waitOnPointTime, acceleration, mechRotationSpeed, lookAheadForTargetOffset, lookAheadForTargetFactor,
                      lookAheadForSpeedOffset, lookAheadForSpeedFactor)
    };

    static constexpr int healthBarChild = 2;
    static constexpr const char* tankBulletPath = "prebaf/EnemyBulletEffects/BulletVFXStandart";
    static constexpr const char* soldierBulletPath = "prebaf/SoldierBulletEffects/BulletVFXStandart";
    static constexpr const char* tankFlashPath = "Vfx/TankShoot";
    static constexpr const char* gunFlashPath = "Vfx/HelicopterShoot";

    int health = 2700;
    MechType mechType = MechType::GunsAndRockets;
    MechIdleLogic idleLogic = MechIdleLogic::Idle;
    float timeOutAfterAlarm = 0.0f;
    engine::Ref<WaypointCircuit> circuitIdle;
    engine::Ref<WaypointCircuit> circuitAtack;
    engine::Ref<engine::Transform> target; // made at start when empty
    float idleSpeed = 2.0f;
    Walk walk;
    std::vector<Gun> guns; // 0 left arm, 1 right arm
    int bulletsNumber = 3;
    float fireRate = 0.1f;
    float fireDelay = 2.0f;
    float gunDamage = 70.0f;
    Parts parts;
    ENGINE_COMPONENT(Mech, health, mechType, idleLogic, timeOutAfterAlarm, circuitIdle, circuitAtack, target, idleSpeed, walk, guns,
                     bulletsNumber, fireRate, fireDelay, gunDamage, parts)

    // State
    float startHealth = 0.0f;
    MechStates mechState = MechStates::Idle;
    EnemyAlarm alarm;          // isAlarm, its pending latch, stopShoot
    float savedSpeed = 0.0f;   // "MoveSpeed" saved by the cease-fire
    CircuitMover mover;        // circuit, progress, speeds, next point
    engine::Ref<engine::Transform> targetForShot;
    bool isTankTarget = false;
    int gunFireId = 0;         // 0 left, 1 right, 99 none left
    bool isGunFire = false;
    float lastGunFire = 0.0f;
    float hitTime = -1.0f;
    OffScreenArrow arrow;
    EnemyHealthBar healthBar;
    engine::Ref<engine::Animator> animator;

    [[nodiscard]] bool IsDead() const { return mechState == MechStates::Dead; }

    // Alarm
    void FirstShoot();
    void LateStart();
    void StopShoot();
    void ContinueShoot() override;

    // Aim and fire
    void UpdateTarget();
    [[nodiscard]] bool CheckIfCanShoot(const engine::Transform& gunShootPoint) const;
    void RotateBodyToHero();
    engine::Routine Fire();
    // The shot of a Guns mech: an enemy shell aimed (setVector) at targetForShot, scaled 0.7.
    void InstantiateTankBullet(const engine::Template& bullet, engine::Vector3 direction, engine::Transform& gunShootPoint);
    // The shot of a GunsAndRockets mech: a soldier-type bullet along `direction`.
    void InstantiateBullet(const engine::Template& bullet, engine::Vector3 direction, engine::Transform& gunShootPoint);

    // IExplosion: one hit per time stamp; a dead mech ignores it.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ResetAnimTrigger();
    void Trigger(const char* name);
    void Shoot(engine::Transform& shootPoint);
    void Die();
};
