#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/core/level/IContinueShoot.h"
#include "game/ground/kit/CircuitMover.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/hero/contracts/IExplosion.h"
#include "game/hero/level/WaypointCircuit.h"

namespace engine {
class Animator;
class Template;
} // namespace engine

// The walking mech: two legs under an upper body that turns on its own, two arm guns and, in the
// type GunsAndRockets, two shoulder missile launchers. It joins the tank registry, sleeps until
// the alarm (then, after `timeOutAfterAlarm`, switches to its attack circuit), walks its circuit
// obeying "W", "S" and "J" (jet-pack jump to the next waypoint) points, and walks backward when
// its upper body has turned more than `bodyAngle` from its legs, so its guns stay on the hero. It
// turns its upper body and arm guns on a hit point (a miss point while the hero is in cover),
// fires bursts from the arms in turn and missile salvoes from the launchers in turn, raises a
// shield after every hit it survives (hits are then ignored), loses an arm at 60 % health, a
// launcher at 40 % and another part at 20 %, shows an arrow at the screen edge while off-screen
// and a health bar when hit, and at no health left breaks apart, dropping its pilot and legs.
// The walk clip's events call LeftLegOnGround and RightLegOnGround for the step sounds.
//
// Scene layout it relies on (checked by the content check): child 2 is the health bar, whose
// child 1 is the orange fill and child 2 the red one. A launcher's `gun` holds the launch points
// as its children.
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
        engine::Ref<engine::GameObject> LeftRocketLauncher;
        engine::Ref<engine::GameObject> RightRocketLauncher;
        engine::Ref<engine::GameObject> soldier;             // the pilot
        engine::Ref<engine::GameObject> shield;              // the shield mesh
        std::vector<engine::Ref<engine::GameObject>> jetPackFire; // the two jet flames
        engine::Ref<engine::GameObject> smokeCircle;         // ground smoke ring of a jump
        engine::Ref<engine::Renderer> legsSkinnedMeshRenderer;
        ENGINE_FIELDS(Parts, crashMaterial, bodyTop, LeftArm, RightArm, LeftRocketLauncher, RightRocketLauncher, soldier, shield,
                      jetPackFire, smokeCircle, legsSkinnedMeshRenderer)
    };

    static constexpr int healthBarChild = 2;
    static constexpr const char* tankBulletPath = "prebaf/EnemyBulletEffects/BulletVFXStandart";
    static constexpr const char* soldierBulletPath = "prebaf/SoldierBulletEffects/BulletVFXStandart";
    static constexpr const char* tankFlashPath = "Vfx/TankShoot";
    static constexpr const char* gunFlashPath = "Vfx/HelicopterShoot";
    static constexpr const char* missilePath = "prebaf/EnemyBulletEffects/SubmarineMissile";
    static constexpr float missileScale = 0.61f;
    static constexpr float breakShares[3] = {0.6f, 0.4f, 0.2f}; // of startHealth, per destructOrder
    static constexpr float jumpSecondsPerUnit = 0.13f;         // flight time per unit across
    static constexpr float jumpClockRate = 1.7f;               // flight clock seconds per physics second
    static constexpr float jumpMinDistance = 1e-3f;            // below it the mech lands at once
    static constexpr float deathPower = 180.0f;

    // The flight of one jump from `from` to `to` under `gravity`: T = 0.13 d for the distance d
    // across, the launch velocity across d / T and up (to.y - from.y) / T + T |g.y| / 2. Empty
    // when d is below 1e-3 (no flight: the mech lands at once).
    struct JumpArc {
        engine::Vector3 velocity;
        float time = 0.0f;
    };
    [[nodiscard]] static std::optional<JumpArc> JumpFlight(engine::Vector3 from, engine::Vector3 to, engine::Vector3 gravity);
    // Where the jump is after `t` of its clock.
    [[nodiscard]] static engine::Vector3 JumpPosition(engine::Vector3 from, engine::Vector3 velocity, engine::Vector3 gravity, float t) {
        return from + velocity * t + gravity * (t * t * 0.5f);
    }

    int health = 2700;
    MechType mechType = MechType::GunsAndRockets;
    MechIdleLogic idleLogic = MechIdleLogic::Idle;
    float timeOutAfterAlarm = 0.0f;
    engine::Ref<WaypointCircuit> circuitIdle;
    engine::Ref<WaypointCircuit> circuitAtack;
    float jumpTomeOut = 0.0f; // IdleJump: from the alarm to the first jump
    engine::Ref<engine::Transform> target; // made at start when empty
    float idleSpeed = 2.0f;
    float waitOnPointTime = 2.0f;
    float acceleration = 10.0f;
    float mechRotationSpeed = 0.25f;
    float lookAheadForTargetOffset = 2.0f;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 12.0f;
    float bodyAngle = 90.0f; // upper-body twist beyond which the walking direction changes
    std::vector<Gun> guns; // 0 left arm, 1 right arm
    int bulletsNumber = 3;
    float fireRate = 0.1f;
    float fireDelay = 2.0f;
    float gunDamage = 70.0f;
    std::vector<Gun> rocketLauncher; // 0 left, 1 right
    float rocketDamage = 70.0f;
    int rocketsNumber = 2;
    float rocketsfireRate = 0.5f;
    float rocketsDelay = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> legs; // break off at death ("Pelvis" only gets a body)
    engine::Vector2 shieldMatOffset;                   // shield texture scroll per second
    bool mechDamageABChange = false;                   // the remote damage change applies
    Parts parts;
    ENGINE_COMPONENT(Mech, health, mechType, idleLogic, timeOutAfterAlarm, jumpTomeOut, circuitIdle, circuitAtack, target, idleSpeed,
                     waitOnPointTime, acceleration, mechRotationSpeed, lookAheadForTargetOffset, lookAheadForTargetFactor,
                     lookAheadForSpeedOffset, lookAheadForSpeedFactor, bodyAngle, guns, bulletsNumber, fireRate, fireDelay, gunDamage,
                     rocketLauncher, rocketDamage, rocketsNumber, rocketsfireRate, rocketsDelay, legs, shieldMatOffset,
                     mechDamageABChange, parts)

    // State
    float startHealth = 0.0f;
    MechStates mechState = MechStates::Idle;
    EnemyAlarm alarm;          // isAlarm, its pending latch, stopShoot
    float savedSpeed = 0.0f;   // "MoveSpeed" saved by the cease-fire
    CircuitMover mover;        // circuit, progress, next point; its speeds are mechMaxSpeed, mechSpeed below
    [[nodiscard]] float mechMaxSpeed() const { return mover.maxSpeed; }
    [[nodiscard]] float mechSpeed() const { return mover.moveSpeed; }
    bool isChanging = false;   // latch after a change of walking direction
    engine::Ref<engine::Transform> targetForShot;
    bool isTankTarget = false;
    int gunFireId = 0;         // 0 left, 1 right, 99 none left
    bool isGunFire = false;
    float lastGunFire = 0.0f;
    float hitTime = -1.0f;
    int launcherFireId = 0;    // 0 left, 1 right, 99 none
    bool isRocketFire = false;
    float lastRocketFire = 0.0f;
    engine::Ref<engine::Transform> targetForMissile;
    bool isShieldOn = false;
    engine::Ref<engine::Renderer> shieldRenderer; // its own material instance is the shield material
    engine::Color shieldColor;
    engine::Tween shieldFade;
    int destructOrder = 0;     // damage thresholds passed, 0 to 3
    bool firstJump = false;    // the next jump lands on the attack circuit's waypoint 0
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
    engine::Routine ShootMissle(int number, bool shootFromBoth);
    engine::Routine ShieldCor();
    engine::Routine JumpCor();
    void GroundShake();
    void LeftLegOnGround();
    void RightLegOnGround();
    engine::Routine Fire();
    // The shot of a Guns mech: an enemy shell aimed (setVector) at targetForShot, scaled 0.7.
    void InstantiateTankBullet(const engine::Template& bullet, engine::Vector3 direction, engine::Transform& gunShootPoint);
    // The shot of a GunsAndRockets mech: a soldier-type bullet along `direction`.
    void InstantiateBullet(const engine::Template& bullet, engine::Vector3 direction, engine::Transform& gunShootPoint);

    // IExplosion: one hit per time stamp; a dead or shielded mech ignores it. A hit that passes a
    // damage threshold breaks a part and never kills.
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
    // Breaks the parts of the next damage threshold when `health` has reached it; true then.
    bool BreakParts(const engine::RaycastHit& hit);
    void BreakOff(engine::Ref<engine::GameObject>& part);
    void ChooseWalkingDirection();
    engine::Material* ShieldMaterial();
    [[nodiscard]] engine::Transform* LaunchPoint(int launcher) const;
};
