#pragma once
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "game/hero/level/WaypointCircuit.h"
#include "game/hero/level/WaypointParams.h"

// Flies (or drives) its object along closed waypoint circuits: the hero helicopter's route. Before
// the player starts the level it stands or cruises on an idle or mid route; after the alarm it
// takes its attack route, braking at the points its WaypointParams mark as wait or stop points
// and holding where a group of enemies under a point is still alive.
//
// The vehicle does not ride the spline: a marker runs ahead on the circuit and the vehicle moves
// straight at it with its own speed, which accelerates to a top speed and brakes near stopping
// points. Its first child is the visible body, which wobbles while it hovers.
class WaypointsMove : public engine::Behaviour {
public:
    // Stored as integers in scene files.
    enum class MoveLogic { Idle = 0, Idle1 = 1, Idle2 = 2, Idle3 = 3, Idle4 = 4 };
    enum class MovingStates { Idle = 0, MoveMid = 1, MoveIdle = 2, AtackMove = 3, Stop = 4, Wait = 5 };
    enum class NextPointType { Unknown = 0, Move = 1, Wait = 2, Stop = 3, Transit = 4, EnemyContainer = 5 };
    enum class ProgressStyle { SmoothAlongRoute = 0, PointToPoint = 1 };

    static constexpr float largest = std::numeric_limits<float>::max();

    // Scene data
    MoveLogic moveLogic = MoveLogic::Idle;
    float speedIdle = 5.0f;        // units/s: top speed before the alarm
    float speedAtack = 5.0f;       // units/s: top speed after it
    float waitOnPointTime = 2.0f;  // seconds of a wait; each Wait point brings its own
    float timeOutAfterAlarm = 0.0f; // seconds from StartMove to the alarm
    engine::Ref<WaypointCircuit> circuitIdle;
    engine::Ref<WaypointCircuit> circuitMid;
    engine::Ref<WaypointCircuit> circuitAtack;
    float stopSpeed = 1.0f;     // braking: the speed falls by stopSpeed × maxSpeed per second
    float acceleration = 10.0f; // units/s²
    float stopDistance = 3.0f;  // units before a stopping point at which braking begins
    engine::Ref<engine::Transform> target; // the marker; made at start when the scene has none
    float lookAheadForTargetOffset = 2.0f;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 12.0f;
    ENGINE_COMPONENT(WaypointsMove, moveLogic, speedIdle, speedAtack, waitOnPointTime, timeOutAfterAlarm, circuitIdle, circuitMid,
                     circuitAtack, stopSpeed, acceleration, stopDistance, target, lookAheadForTargetOffset,
                     lookAheadForTargetFactor, lookAheadForSpeedOffset, lookAheadForSpeedFactor)

    // Runtime
    MovingStates movingState = MovingStates::Idle;
    engine::Ref<WaypointCircuit> circuit;
    bool isMoving = false;
    float mainSpeed = 0.0f; // units/s now
    float maxSpeed = 0.0f;  // units/s: the top speed now
    float progressDistance = 0.0f;
    int progressNum = 0;
    engine::Vector3 lastPosition;
    float speed = 0.0f; // measured and smoothed, for the look-ahead
    NextPointType nextPointType = NextPointType::Unknown;
    WaypointCircuit::RoutePoint progressPoint;
    bool isAlarm = false;
    engine::Ref<engine::Transform> nextPoint;
    float lastDistance = largest;        // nearest seen to the stopping point
    float lastDistanceTransit = largest; // nearest seen to the transit-out point
    float lastStopTime = 0.0f;
    int nextPointId = 0;
    bool isTransitPoint = false;
    engine::Ref<engine::Transform> enemyContainer;
    float enemyContainerCheckTime = 0.0f;
    engine::Vector3 randomPoint;
    engine::Vector3 randomDirection;
    float changeDir = 0.0f;
    engine::Ref<engine::Transform> container; // the body that wobbles

    // Properties
    [[nodiscard]] bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value) { isMoving = value; }
    // The displacement of the last route step.
    [[nodiscard]] engine::Vector3 MoveDirection() const { return moveDirection_; }
    // Where the vehicle should face; null until a waypoint gives one.
    [[nodiscard]] engine::Transform* LookPoint() const { return lookPoint_.Get(); }

    // Commands
    // The player started the level: the alarm follows after timeOutAfterAlarm (once).
    void StartMove();
    void LateStart();
    void StopMove() { isMoving = false; }
    void ContinueMove() { isMoving = true; }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ChangeMovingState();
    void Reset();
    void Move();
    void UpdateNextPointInfo();
    // Classifies waypoint `index` by its move type and takes its look point and enemy group.
    void TakePoint(int index, bool classify);
    void UpdateSpeed();
    void Brake(bool allowed);
    void UpdateTargetPos();
    void CheckTransitDistance();
    void FindClosestProgressDistance();
    void CheckEnemyContainer();
    void SwitchToAttackCircuitHere();
    // One braking step towards the marker (lose and win coasting).
    void CoastStep(float minimum);
    void IdleMove();
    [[nodiscard]] WaypointParams* ParamsAt(int index) const;

    engine::Vector3 moveDirection_;
    engine::Ref<engine::Transform> lookPoint_;
};
