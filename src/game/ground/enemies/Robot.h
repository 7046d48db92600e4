#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IRobotHealth.h"
#include "game/ground/kit/CircuitMover.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/hero/contracts/IRobot.h"
#include "game/hero/level/WaypointCircuit.h"

namespace engine {
class Animator;
class AudioSource;
class Material;
struct RaycastHit;
} // namespace engine

// The giant walking robot with two eye lasers. Before the alarm it stands (lasering its house,
// when it has one, again and again) or walks its idle circuit; alarmed, it walks its attack
// circuit, stops at "W" points to charge and fire once and at an "S" point for good, firing every
// `fireDelay` s. The beams hurt the hero in ticks of 10 while the hero is out of cover (always in
// the helicopter). It walks by its animation's root motion and looks with the look-at pass.
// Damage depends on the part hit, by name; at no health it plays "Dying", sheds its armour, and
// the clip's closing event "DestroyRobot" turns it into a bursting ragdoll.
//
// Scene layout it relies on: child 0 the hidden rig, child 1 the skinned body; `body` entries 0
// and 1 the body-armour holders, entry 2 the head holder (child 0 the skull, 1 to 3 armour).
class Robot : public engine::Behaviour, public IRobot, public IRobotHealth, public IContinueShoot {
public:
    enum class RobotTypes : int { Rabbit = 0, Brumble = 1, Gorrin = 2 };
    enum class RobotStates : int {
        Idle = 0, IdleMoving = 1, IdleWait = 2, IdleHousePrepear = 3, IdleHouseFire = 4,
        Action = 5, ActionMoving = 6, ActionPrepear = 7, ActionFire = 8, Dead = 9
    };
    enum class RobotIdleLogic : int { Idle = 0, IdleWayPoints = 1 };
    enum class RobotAtackLogic : int { AtackWayPoints = 0 };

    struct VFXParts {
        engine::Ref<engine::LineRenderer> leftEye;
        engine::Ref<engine::LineRenderer> rigthEye;
        engine::Ref<engine::Transform> laserEndPoint;
        engine::Ref<engine::GameObject> leftEyeEnergyIn;
        engine::Ref<engine::GameObject> rigthEyeEnergyIn;
        engine::Ref<engine::GameObject> leftEyeEnergyOut;
        engine::Ref<engine::GameObject> rigthEyeEnergyOut;
        engine::Ref<engine::GameObject> laserEffect;
        engine::Ref<engine::GameObject> lightning;
        engine::Ref<engine::GameObject> energy;
        engine::Ref<engine::GameObject> energyHit;
        engine::Ref<engine::GameObject> energyDeath;
        engine::Ref<engine::ParticleSystem> leftLegSmoke;
        engine::Ref<engine::ParticleSystem> rightLegSmoke;
        engine::Ref<engine::GameObject> healthBar;
        ENGINE_FIELDS(VFXParts, leftEye, rigthEye, laserEndPoint, leftEyeEnergyIn, rigthEyeEnergyIn, leftEyeEnergyOut, rigthEyeEnergyOut,
                      laserEffect, lightning, energy, energyHit, energyDeath, leftLegSmoke, rightLegSmoke, healthBar)
    };

    static constexpr const char* armorBurstPath = "Vfx/Robot_armor_explo";
    static constexpr const char* deathBlastPath = "Vfx/Build_exp";
    static constexpr const char* deathBoomPath = "Vfx/Boom_effect_air";
    static constexpr int laserDamage = 10;
    static constexpr float laserTickSeconds = 0.1f;
    static constexpr float laserTickDelay = 0.7f;
    static constexpr float stopDistanceSqr = 5.0f;
    static constexpr float destroySeconds = 3.0f;
    static constexpr float boneMass = 20.0f;

    // Scene data
    RobotTypes soldierType = RobotTypes::Rabbit;
    int health = 100;
    RobotIdleLogic idleLogic = RobotIdleLogic::Idle;
    float waitTime = 2.0f;
    float rotationSpeed = 3.0f;
    engine::Ref<WaypointCircuit> waypointsContainer;
    engine::Ref<engine::GameObject> house;
    float fireTimeHouse = 2.0f;
    float fireDelayHouse = 5.0f;
    float attackPrepareHouse = 2.0f;
    RobotAtackLogic atackLogic = RobotAtackLogic::AtackWayPoints;
    float fireTime = 2.0f;
    float fireDelay = 5.0f;
    float attackPrepare = 2.0f;
    engine::Ref<WaypointCircuit> atackWaypointsContainer;
    engine::Ref<engine::Transform> targetLook;
    std::vector<engine::Ref<engine::GameObject>> skelet;
    std::vector<engine::Ref<engine::GameObject>> body;
    std::vector<engine::Ref<engine::GameObject>> armor;
    VFXParts vfxParts;
    float lookAheadForTargetOffset = 2.0f;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 12.0f;
    ENGINE_COMPONENT(Robot, soldierType, health, idleLogic, waitTime, rotationSpeed, waypointsContainer, house, fireTimeHouse,
                     fireDelayHouse, attackPrepareHouse, atackLogic, fireTime, fireDelay, attackPrepare, atackWaypointsContainer, targetLook,
                     skelet, body, armor, vfxParts, lookAheadForTargetOffset, lookAheadForTargetFactor, lookAheadForSpeedOffset,
                     lookAheadForSpeedFactor)

    // State
    engine::Ref<engine::Animator> animator;
    RobotStates robotState = RobotStates::Idle;
    float lastFire = -99.0f;
    float fireStart = 0.0f;
    float lastStopWalkTime = -10.0f;
    bool firstShoot = false;
    float targetWeight = 0.0f;
    // Owned by the left beam, whose object goes with the skull as the robot bursts: a handle, so
    // the dead robot's glow fade reads it as gone.
    engine::Ref<engine::Material> lineMat;
    OffScreenArrow arrow;
    bool changingTarget = false;
    bool lastCoverState = true;
    engine::Vector3 hitPoint;
    float lastLaserHit = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> partLightning;
    float lightingChange = 0.0f;
    int headHit = 0;
    int bodyHit = 0;
    float laserWidth = 1.0f;
    float laserSizeChangeTime = 1.0f;
    CircuitMover mover; // circuit being walked, look-ahead target, progress, measured speed
    int nextPointId = 0;
    engine::Ref<engine::Transform> nextPoint;
    engine::Ref<engine::Transform> waitPoint;
    bool stop = false;
    engine::Ref<engine::Transform> _red;
    engine::Ref<engine::Transform> _orange;
    engine::Tween healthTween;
    bool isHealthBarOn = false;
    engine::Ref<engine::Transform> housePartTarget;
    bool atackIK = false;
    engine::Vector3 idleTarget;
    float maxFireVolume = 1.0f;
    float maxHitHeroVolume = 1.0f;
    bool isHitHeroSoundOn = false;
    engine::Ref<engine::AudioSource> accumulateEnergySound;
    engine::Ref<engine::AudioSource> fireSound;
    engine::Ref<engine::AudioSource> hitHeroSound;
    engine::Ref<engine::AudioSource> explosionPrepear;
    int startHealth = 100;
    float hitTime = -1.0f;
    bool destroyed = false; // DestroyRobot ran

    [[nodiscard]] bool IsDead() const { return robotState == RobotStates::Dead; }

    // IRobot / IRobotHealth
    void HitByBullet(const engine::RaycastHit& raycastHit, int damage) override;
    void HitByLaser(const engine::RaycastHit& raycastHit, int damage, engine::GameObject* hitPart) override;
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Body() const override { return body; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Armor() const override { return armor; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Skelet() const override { return skelet; }
    [[nodiscard]] int BodyHit() const override { return bodyHit; }
    [[nodiscard]] int HeadHit() const override { return headHit; }
    [[nodiscard]] float Health() const override { return static_cast<float>(health); }

    // Alarm
    void FirstShoot();
    void StopShoot();
    void ContinueShoot() override { FirstShoot(); }

    // Animation events
    void DestroyRobot();
    void LeftLegOnGround();
    void RightLegOnGround();
    void StartPrepearIdleHouse();

    // Parts
    void UpdateHouseTargetPart();
    void UpdateHealthBar();
    void ActivateArmorParts(engine::GameObject* parts);
    void DropRandomPart(engine::GameObject* main, int count);
    void PartHit(engine::GameObject* part);
    void DropArmor();
    void LightningUpdate();

    // Whether a part's name marks a limb ("Kis", "Han" or "Leg").
    [[nodiscard]] static bool IsLimb(std::string_view name);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Hit(const engine::RaycastHit& raycastHit, int damage, engine::GameObject* part, bool laser);
    void ResetAnimTrigger();
    void Trigger(const char* name);
    void UpdateNextPointInfo();
    void UpdateArrow(float dt);
    void GlowsAndSoundsOff();
    void FireStart();
    void FireEnd();
    void GlowAndFlicker(float dt);
    void FadeGlow(float dt);
    void Charge();
    void SlideBeamEnd(engine::Vector3 aim, float dt);
    void BeamCast();
    void HeroHitSound(bool on);
    void LookAt();
    void GroundShake();
    void ArmorBurst(engine::Vector3 at);
    void CutPart(engine::GameObject& part, engine::Vector3 at, const engine::Vector3* direction);
    engine::Routine LateAddForce(engine::Ref<engine::GameObject> cherep);
    [[nodiscard]] float Emission() const;
    void SetEmission(float value);

    engine::ScopedSubscription firstShootEvent;
    engine::ScopedSubscription stopShootEvent;
};
