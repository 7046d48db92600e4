#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IEnemyTankGun.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/kit/CircuitMover.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/contracts/IEnemyTank.h"

namespace engine {
class AudioSource;
class Rigidbody;
} // namespace engine

class EnemyRocket;

// The enemy tank of the campaign levels: a hull that drives between the points of its idle or
// attack container (straight at each point, or along the container's waypoint circuit), a tower
// that turns onto the point aimed at and a cannon that then pitches onto it. It does not fire on
// its own clock: the game core's once-a-second fire scheduler asks one tank at a time to Shoot();
// only a boss fires on its own timer. Its gun fires one of five kinds of projectile. It takes
// hits through IEnemyTank (a hit on its "Tank tower" collider counts twice in the tank mode),
// flashes, shows its health bar, and at no health left breaks into loose parts.
//
// Scene layout it relies on: objects named "Tank tower", "Cannon", "FirePoint" and "Health bar
// Gradual" below the tank (the bar with at least three children, child 1 the orange fill and 2 the
// red one; a boss's child 3 is its icon). Point names give orders: "W" wait, "S" stop for good,
// "R" turn back.
class EnemyTank : public engine::Behaviour, public IContinueShoot, public IEnemyTankGun, public IEnemyTank {
public:
    // The kinds of shell; the values are stored in scene and template data.
    enum class EnemyBulletTypes : int { Standart = 0, TwoShoots = 1, Fire = 2, Rocket = 3, Laser = 4 };
    enum class TankIdleLogic : int { Idle = 0, IdleWayPoints = 1 };
    enum class TankAtackLogic : int { ShootAtPoint = 0, AtackWayPoints = 1 };
    // RotateToHero, Fire, Firing and Dead are declared and never entered: death is isDead.
    enum class TankStates : int { Idle = 0, IdleMoving = 1, Action = 2, ActionMoving = 3, RotateToHero = 4, Fire = 5, Firing = 6, Dead = 7 };

    // What the line of fire met first.
    enum class LineOfFire { Nothing, HeroTank, MissPoint, Other };
    // What a shot attempt comes to.
    enum class ShotVerdict { NoShot, Fire, SkipSpent };

    static constexpr const char* towerName = "Tank tower";
    static constexpr const char* cannonName = "Cannon";
    static constexpr const char* firePointName = "FirePoint";
    static constexpr const char* healthBarName = "Health bar Gradual";
    static constexpr const char* flashPath = "Vfx/TankShoot";
    static constexpr const char* boomPath = "Vfx/Boom_effect";
    static constexpr const char* skullPath = "UI/RedSqr";
    static constexpr const char* missilePath = "prebaf/EnemyBulletEffects/Missile";
    static constexpr float aimDegrees = 2.0f;      // tower and cannon count as on target within this
    static constexpr float flashSeconds = 2.0f;
    static constexpr float boomSeconds = 7.0f;
    static constexpr float boomSlowMoScale = 1.3f;
    static constexpr float destroySeconds = 3.0f;
    static constexpr float lightHitSeconds = 0.15f;
    static constexpr float tripleShotGap = 0.2f;   // between the three shells of a TwoShoots tank
    static constexpr int tripleShots = 3;
    static constexpr float rocketReloadSeconds = 1.0f;
    static constexpr float killCameraPartMass = 1030.0f; // the last tank, killed in slow motion
    static constexpr float partMass = 330.0f;
    static constexpr float partDrag = 0.5f;
    static constexpr float launcherRiseSeconds = 1.0f;
    static constexpr float launcherRiseDegrees = -30.0f;
    static constexpr float reachedSqr = 1.0f;      // a point is reached within 1 unit
    static constexpr float lowestSpeed = 0.2f;     // a speed below it is set to tankMinSpeed
    static constexpr float lookAngleMax = 30.0f;   // the idle tower looks around within ±30°
    static constexpr float lookChangeMin = 3.0f;
    static constexpr float lookChangeMax = 5.0f;

    // Idle driving
    TankIdleLogic idleLogic = TankIdleLogic::Idle;
    float waitTime = 2.0f;
    engine::Ref<engine::GameObject> waypointsContainer;
    // Attack driving
    TankAtackLogic atackLogic = TankAtackLogic::ShootAtPoint;
    float waitOnPointTime = 2.0f;
    engine::Ref<engine::GameObject> atackWaypointsContainer;
    // Strength
    int healthPerks = 0;
    int damagePerks = 0;
    bool boss = false;
    float healthBoss = 0.0f;
    float firePowerBoss = 0.0f;
    float fireRateBoss = 3.0f;
    bool showSkull = false;
    // Gun
    EnemyBulletTypes enemyBulletType = EnemyBulletTypes::Standart;
    std::vector<engine::Ref<engine::Transform>> rocketsPosList; // missile mounts of a Rocket tank
    bool skipShoot = false;
    // Movement
    bool noPhisicsFirstPoint = false;
    bool followNavPoint = false;
    float tankMaxSpeed = 1.7f;
    float tankMinSpeed = 0.5f;
    float tankAcceleration = 0.2f;
    float tankRotationSpeed = 0.25f;
    float tankTowerRotationSpeed = 40.0f;
    float maxTurnAngle = 40.0f;
    float slowDownDistance = 10.0f; // squared distance to a point at which braking begins
    float lookAheadForTargetOffset = 2.0f;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 12.0f;
    engine::Ref<engine::Transform> target; // the circuit look-ahead point; made at start when empty
    // Wreck
    engine::AssetRef<engine::Material> crashTankMaterial; // the level container's when empty
    ENGINE_COMPONENT(EnemyTank, idleLogic, waitTime, waypointsContainer, atackLogic, waitOnPointTime, atackWaypointsContainer, healthPerks,
                     damagePerks, boss, healthBoss, firePowerBoss, fireRateBoss, showSkull, enemyBulletType, rocketsPosList, skipShoot,
                     noPhisicsFirstPoint, followNavPoint, tankMaxSpeed, tankMinSpeed, tankAcceleration, tankRotationSpeed,
                     tankTowerRotationSpeed, maxTurnAngle, slowDownDistance, lookAheadForTargetOffset, lookAheadForTargetFactor,
                     lookAheadForSpeedOffset, lookAheadForSpeedFactor, target, crashTankMaterial)

    // State
    float lastStopWalkTime = -10.0f;
    bool isGoingBackward = false;
    int navPointId = 0;
    std::vector<engine::Ref<engine::Transform>> navPointsIdle;
    std::vector<engine::Ref<engine::Transform>> navPointsAtack;
    bool firstShoot = false; // alarmed
    TankStates tankState = TankStates::Idle;
    bool isDead = false;
    float health = 0.0f;
    float startHealth = 0.0f; // before the perk bonus
    float damage = 0.0f;
    float tankSpeed = 0.0f;
    engine::Ref<engine::Transform> tower;
    engine::Ref<engine::Transform> cannon;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::Transform> _red;
    engine::Ref<engine::Transform> _orange;
    engine::Sequence healthSequence;
    bool isHealthBarOn = false;
    engine::Ref<engine::AudioSource> engineSound;
    float engineMaxVolume = 1.0f;
    float lastFire = 0.0f;
    bool isReadyToFire = false;
    engine::Ref<engine::Transform> targetForShot;
    bool isTankTarget = false;
    bool isLightEffectOn = false;
    bool stopShoot = false;
    std::vector<engine::Ref<EnemyRocket>> rockets;
    OffScreenArrow arrow;
    CircuitMover mover; // the circuit tracking of followNavPoint (circuit, target, progress)
    float lookAngle = 0.0f;
    float lookChangeTime = 0.0f;

    // Properties read by the scheduler and the kill camera
    [[nodiscard]] float LastFire() const override { return lastFire; }
    [[nodiscard]] bool Boss() const { return boss; }
    [[nodiscard]] bool IsBoss() const override { return boss; }

    // Commands
    // One attempt to fire; true when the tank fired or spent its skipShoot.
    bool Shoot() override;
    void Hit(int hittValue, const engine::RaycastHit& hit) override;
    [[nodiscard]] bool CheckIfHit(const WeaponTemplates::Weapon& weaponTemplate) const override;
    void FirstShoot();
    void StopShoot();
    void ContinueShoot() override;
    // Picks a miss point while the hero is in cover, else a hit point.
    void UpdateTarget();
    // The sound kind TankFireGun on the tank (for animation events; "PlayShootSound" by name).
    void PlayShootSound();

    // Rules, free of the scene
    // health + round(health × 0.01 × bonus × perks), halves to even.
    [[nodiscard]] static float PerkHealth(float health, int bonusPercent, int perks);
    // round(damage + damage × 0.01 × bonus × perks), halves to even.
    [[nodiscard]] static float PerkDamage(float damage, int bonusPercent, int perks);
    // The damage a hit takes: twice `hittValue` on the tower of a tank that is no boss in the tank mode.
    [[nodiscard]] static float HitDamage(int hittValue, bool onTower, bool isBoss, Hero::GameTypes gameType);
    // What the line of fire's first hit lets the tank do.
    [[nodiscard]] static ShotVerdict Decide(LineOfFire line, bool heroInCover, Hero::GameTypes gameType, bool skipShoot);
    // The next point index after reaching `reached` (`count` points); updates `goingBackward`.
    [[nodiscard]] static int NextPointId(int current, std::string_view reached, int count, bool& goingBackward);
    // A broken part's mass: the kill camera's heavy parts for the last tank in slow motion.
    [[nodiscard]] static float PartMass(std::size_t tanksLeft, bool slowMo);
    // The first object named `name` below `root` in hierarchy order, or the last with `last`.
    [[nodiscard]] static engine::Transform* FindBelow(engine::Transform& root, std::string_view name, bool last = true);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool Frozen() const;
    [[nodiscard]] bool FixedFrozen() const;
    [[nodiscard]] engine::Vector3 TowerToTarget() const; // h: horizontal unit vector, tower to target
    [[nodiscard]] bool TowerOnTarget() const;
    [[nodiscard]] LineOfFire CastLineOfFire() const;
    void Aim(float dt);
    void UpdateEngineVolume(float dt);
    void StartDriving(engine::GameObject* container, bool attack);
    engine::Routine MoveToPoint(engine::Ref<engine::Transform> point, bool attack);
    engine::Routine IdleLookCoroutine();
    engine::Routine EnemyShootTypes();
    engine::Routine GetNewRockets(float delay);
    engine::Routine LightHitEffect();
    bool FireRocket();
    void InstantiateBullet(const char* path, AudioManager::SoundTypes sound);
    void ShowHealth();
    void Die();
    void MakeBrokenPart(engine::GameObject& part) const;

    engine::ScopedSubscription alarmSubscription;
    engine::ScopedSubscription stopSubscription;
    engine::Tween launcherTween;
};
