#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "game/core/level/IContinueShoot.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/hero/contracts/ISoldier.h"

namespace engine {
class Animator;
class Rigidbody;
class Template;
} // namespace engine
class Jeep;
class ISoldierAircraft;

// The infantry enemy. One component serves riflemen and rocket (RPG) soldiers on foot, the door
// gunners of enemy helicopters, the rifle gunner of a machine-gun boat, the gunner riding a jeep
// and the landing party of a landing boat. Before the alarm it stands and looks around, strolls
// around its start point or walks a chain of points; at the alarm it turns to the hero at once
// and fires bursts, from where it stands or while running a chain of attack points. A shot
// leaves when the shooting clip reaches its firing frame, whose event calls "AnimFireTrigger".
// It keeps itself on the ground, falls to its death when the ground drops away, and dies as a
// ragdoll thrown from the hit point.
//
// Scene layout: a capsule collider on its own object (the living body); child bones with rigid
// bodies, joints and colliders (the ragdoll, held kinematic while alive); child 0 is the rig
// whose child 0 is the root bone (the debris record of a dead soldier).
class Soldier : public engine::Behaviour, public ISoldier, public IContinueShoot {
public:
    // The kinds of soldier; the values are stored in scene data. Rifle and RifleBoat fire rifle
    // bullets, RPG and RPGHelicopter rockets; RifleHelicopter never fights.
    enum class SoldierTypes : int { Rifle = 0, RPG = 1, RifleHelicopter = 2, RPGHelicopter = 3, RifleBoat = 4 };
    enum class SoldierStates : int {
        Idle = 0, IdleMoving = 1, Action = 2, ActionMoving = 3, RotateToHero = 4, Fire = 5, Firing = 6, Dead = 7, NotActive = 8
    };
    enum class SoldierIdleLogic : int { Idle = 0, IdleStraying = 1, IdleWayPoints = 2 };
    enum class SoldierAtackLogic : int { ShootAtPoint = 0, AtackWayPoints = 1 };

    static constexpr const char* rifleBulletPath = "prebaf/SoldierBulletEffects/BulletVFXStandart";
    static constexpr const char* rocketBulletPath = "prebaf/SoldierBulletEffects/BulletVFXRocket";
    static constexpr const char* flashPath = "Vfx/TankShoot";
    static constexpr const char* explosionLayer = "Explosion interaction";

    // Tuning (scene data)
    int health = 100;
    SoldierTypes soldierType = SoldierTypes::Rifle;
    SoldierIdleLogic idleLogic = SoldierIdleLogic::Idle;
    float walkSpeed = 2.0f;
    float waitTime = 2.0f;
    float walkRadius = 2.0f;
    float rotationSpeed = 3.0f;
    engine::Ref<engine::GameObject> waypointsContainer;
    SoldierAtackLogic atackLogic = SoldierAtackLogic::ShootAtPoint;
    int bulletsNumber = 3;
    float fireRate = 0.1f;
    float fireDelay = 0.5f;
    float runSpeed = 2.0f;
    float delayOnPoints = 2.0f;
    engine::Ref<engine::GameObject> atackWaypointsContainer;
    bool inHouse = false;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::Transform> lookPoint;
    engine::Ref<engine::GameObject> weapon;
    engine::Ref<engine::GameObject> housePart;
    engine::Vector3 offsetRaycast;
    ENGINE_COMPONENT(Soldier, health, soldierType, idleLogic, walkSpeed, waitTime, walkRadius, rotationSpeed, waypointsContainer, atackLogic,
                     bulletsNumber, fireRate, fireDelay, runSpeed, delayOnPoints, atackWaypointsContainer, inHouse, firePoint, lookPoint,
                     weapon, housePart, offsetRaycast)

    // State
    engine::Ref<engine::Animator> animator;
    bool ikActive = false;
    float ikWeight = 0.0f;
    SoldierStates soldierState = SoldierStates::Idle;
    float lastFire = 0.0f;
    engine::Ref<engine::Transform> targetForShot;
    bool isTankTarget = false;
    float timeOfDeath = 0.0f;
    bool isOnJeep = false;
    engine::Ref<Jeep> jeep;
    bool isOnBoat = false;
    bool isDesant = false;
    float hitTime = -1.0f;
    engine::Vector3 startPosition;
    float lastStopWalkTime = -10.0f;
    int navPointId = 0;
    bool isGoingBackward = false;
    float timeAtPoint = 0.0f;
    bool firstShoot = false;
    bool animFireTrigger = false;
    engine::Ref<engine::Rigidbody> housePartRb;
    engine::Ref<engine::Transform> lookPointChild;
    OffScreenArrow arrow;
    engine::RoutineHandle coroutineMove{};
    bool isDead = false; // read by the house contact rule; nothing sets it
    engine::Vector3 startPos;
    ISoldierAircraft* aircraft = nullptr; // the helicopter of a door gunner (lives as long as its gunners)
    float startCheckGround = 0.0f;
    float current = 0.0f;

    [[nodiscard]] bool IsDead() const { return soldierState == SoldierStates::Dead; }
    [[nodiscard]] bool IsOnJeep() const override { return isOnJeep; }
    [[nodiscard]] float TimeOfDeath() const override { return timeOfDeath; }
    [[nodiscard]] bool IsHelicopterType() const {
        return soldierType == SoldierTypes::RifleHelicopter || soldierType == SoldierTypes::RPGHelicopter;
    }
    // Rifle, RPG and RifleBoat soldiers on foot count as enemies of the level.
    [[nodiscard]] bool Registers() const { return !IsHelicopterType() && !isOnJeep; }

    // Bound to the firing frame of the shooting clip.
    void AnimFireTrigger() { animFireTrigger = true; }

    // Alarm
    void FirstShoot();
    void StopShoot();
    void ContinueShoot() override { FirstShoot(); }
    // Puts a landing-party soldier ashore: it fights at once.
    void Desant();

    // IExplosion: one hit per game time; riders, boat crews, helicopter gunners and the dead
    // ignore it.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;
    // Death without a hit: the bones are thrown straight up.
    void KillSoldier();
    // Death by falling: no push, the ragdoll just drops.
    void FallDown();

    // Aim
    void UpdateTarget();
    [[nodiscard]] bool CheckIfCanShoot() const;

    // Ground
    void CheckGround();
    void StartCheckGround();
    // Ragdoll held (true: bodies kinematic, box and sphere colliders off) or let go (false). A
    // jeep rider loses every joint and body instead: it has no ragdoll.
    void SetKinematic(bool newValue);
    void ResetAnimTrigger();
    void AddToBrokenParts();

    // Routines
    engine::Routine CoroutineMove(engine::Vector3 pointToMove);
    engine::Routine Fire();
    engine::Routine IdleLookCoroutine();
    engine::Routine ExplosionEffect(engine::Vector3 explosionPos);

    // The index after `id` in a chain of `count` points, where the point left is named `name`:
    // an "R" point turns the walk back; below 0 it turns forward at 1; at the end it wraps to 0.
    static int NextPointId(int id, int count, std::string_view name, bool& isGoingBackward);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    enum class Death { Hit, Kill, Fall };
    void Die(Death kind, engine::Vector3 explosionPos);
    void Alarmed();
    void Trigger(const char* name);
    void TurnToHero(float factor);
    void StartMove(engine::Vector3 point);
    void Shoot();
    void InstantiateBullet(const engine::Template& bullet);
    void OnAnimatorIK();
    void HouseContact(const engine::Collision& collision);
    [[nodiscard]] bool Frozen() const;
    [[nodiscard]] engine::Vector3 HeroPosition() const;

    EnemyAlarm alarmEvents; // only its subscription to the game core's alarm and cease-fire
    std::uint32_t fireEpoch = 0; // grows at every cease-fire and death: a burst's wait for the firing frame ends
};
