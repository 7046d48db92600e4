#pragma once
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
#include "game/ground/kit/CircuitMover.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/hero/contracts/IExplosion.h"
#include "game/hero/level/WaypointCircuit.h"

namespace engine {
class AudioSource;
class Rigidbody;
} // namespace engine

// An enemy jeep: it drives its idle circuit (or stands) until its alarm delay has passed, then
// drives its attack circuit (or stops where it is), pausing at "W" points and stopping for good
// at "S" points; its engine sounds follow its speed. Its gunner (a riding Soldier) does all the
// shooting. At no health left it bursts into burnt parts and both riders are replaced by
// ragdolls thrown upward.
//
// Scene layout: child 0 holds the body meshes (with objects named "body" and "saddle"); child 4
// is the health bar, whose child 1 is the orange fill and child 2 the red one.
class Jeep : public engine::Behaviour, public IExplosion, public IContinueShoot {
public:
    enum class JeepStates : int { Idle = 0, IdleMoving = 1, Action = 2, ActionMoving = 3, Wait = 4, Stop = 5, Dead = 6 };
    enum class JeepIdleLogic : int { Idle = 0, IdleWayPoints = 1 };
    enum class JeepAtackLogic : int { ShootAtPoint = 0, AtackWayPoints = 1 };
    enum class ProgressStyle : int { SmoothAlongRoute = 0, PointToPoint = 1 };

    static constexpr int healthBarChild = 4;
    static constexpr const char* boomPath = "Vfx/Boom_effect";
    static constexpr const char* ragdollPath = "prebaf/RagDoll/Enemy unit ragdoll";
    static constexpr float ragdollLift = 80.0f;

    int health = 100;
    JeepIdleLogic idleLogic = JeepIdleLogic::Idle;
    float waitTime = 2.0f;
    float idleJeepSpeed = 2.0f;
    engine::Ref<WaypointCircuit> circuitIdle;
    JeepAtackLogic atackLogic = JeepAtackLogic::ShootAtPoint;
    float waitOnPointTime = 2.0f;
    float atackJeepSpeed = 2.0f;
    bool shootAtPoints = false;
    engine::Ref<WaypointCircuit> circuitAtack;
    float jeepRotationSpeed = 0.25f;
    float addPitch = 0.3f;
    float jeepAcceleration = 10.0f;
    float lookAheadForTargetOffset = 2.0f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float timeOutAfterAlarm = 0.0f;
    engine::AssetRef<engine::Material> crashJeepMaterial;
    engine::Ref<engine::GameObject> soldier;        // the gunner (carries a Soldier)
    engine::Ref<engine::GameObject> soldierSitting; // the driver figure
    engine::Ref<engine::Transform> leftwheel;
    engine::Ref<engine::Transform> rightwheel;
    engine::Ref<engine::Transform> target;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 12.0f;
    ENGINE_COMPONENT(Jeep, health, idleLogic, waitTime, idleJeepSpeed, circuitIdle, atackLogic, waitOnPointTime, atackJeepSpeed, shootAtPoints,
                     circuitAtack, jeepRotationSpeed, addPitch, jeepAcceleration, lookAheadForTargetOffset, progressStyle, timeOutAfterAlarm,
                     crashJeepMaterial, soldier, soldierSitting, leftwheel, rightwheel, target, lookAheadForTargetFactor,
                     lookAheadForSpeedOffset, lookAheadForSpeedFactor)

    // State
    float pitchDelta = 0.0f;
    float pitch = 1.0f;
    float jeepSpeed = 0.0f;
    float jeepMaxSpeed = 1.7f;
    JeepStates jeepState = JeepStates::Idle;
    bool isAlarm = false;
    bool alarmPending = false;
    bool isDead = false;
    bool stopShoot = false;
    engine::Ref<engine::AudioSource> engineIdleSound;
    engine::Ref<engine::AudioSource> engineFastSound;
    float engineIdleMaxVolume = 1.0f;
    float engineFastMaxVolume = 1.0f;
    float hitTime = -1.0f;
    float startHealth = 100.0f;
    CircuitMover mover; // circuit, progress, next point, braking memory
    EnemyHealthBar healthBar;
    std::vector<engine::Ref<engine::Rigidbody>> explosionParts;

    [[nodiscard]] JeepStates JeepState() const { return jeepState; }

    // Alarm
    void FirstShoot();
    void LateStart();
    void StopShoot();
    void ContinueShoot() override;

    void HitByBullet(const engine::RaycastHit& hit, int damage) override;

    void UpdateNextPointInfo();
    void Reset();
    // Every joint and rigid body in `gameObject`'s hierarchy is destroyed (the flag is not used).
    static void SetKinematic(bool newValue, engine::GameObject& gameObject);
    engine::Routine KillSoldiers();
    // Every body of a ragdoll but its root: the impulse (0, 80, 0), on the explosion layer.
    static void ExplosionEffect(engine::Transform& soldier);
    // Poses the ragdoll `to` as the rider `from`, node by node by name; its root bone joins the debris.
    static void CopyRagdoll(engine::Transform& from, engine::Transform& to);
    // Mass of one wreck part: `few` when fewer than 2 entries are left in the tank registry.
    [[nodiscard]] static float PartMass(float few, float many);
    // The burnt look shared with the jeep wreck: renderers named "Shadow" under `root` go, the
    // others take their wreck material of `crashTemplate`.
    static void Burn(engine::GameObject& root, const engine::Material* crashTemplate);
    // The blast effect at `at`, under its parent, for 7 s (a third larger in slow motion).
    static void Boom(const engine::Transform& at);
    // A wreck part's body: a box collider unless it keeps its own, and its rigid body (its own
    // or a new one) of `mass` and `drag`.
    static engine::Rigidbody* PartBody(engine::GameObject& part, float mass, float drag);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Die();
    void Brake(float dt);
    void Stop();
    [[nodiscard]] bool Frozen() const;

    EnemyAlarm alarmEvents; // its subscription to the alarm and the cease-fire
};
