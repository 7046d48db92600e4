#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/hero/level/WaypointCircuit.h"

// How a ground enemy walks a waypoint circuit: it steers at a `target` that runs ahead of it
// along the route and reads orders from the waypoints' names ("W" wait `waitOnPointTime` s, "S"
// stop and fight for good, "J" jump where the kind reads jumps). The owner keeps its own state
// machine and calls, per frame, UpdateTargetPos; per physics step while walking or braking,
// Step (which says when the enemy started braking and when it stopped); after every physics
// step that is not frozen while stopped, StopIsOver and then LeaveStop.
class CircuitMover {
public:
    enum class NextPointType : int { Unknown = 0, Move = 1, Wait = 2, Stop = 3, Jump = 4 };
    enum class StepEvent { None, Braking, Stopped };

    static constexpr float notMeasured = 99.0f;

    engine::Ref<WaypointCircuit> circuit; // being walked
    engine::Ref<engine::Transform> target; // the look-ahead point the enemy steers to
    float lookAheadForTargetOffset = 2.0f;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20.0f;
    float lookAheadForSpeedFactor = 12.0f;
    float progressDistance = 0.0f;          // walked along the circuit
    WaypointCircuit::RoutePoint progressPoint;
    engine::Vector3 lastPosition;
    float speed = 0.0f;                     // smoothed measured speed
    NextPointType nextPointType = NextPointType::Unknown;
    engine::Ref<engine::Transform> nextPoint;
    int nextPointId = 0;
    bool isStoped = false;
    float lastDistance = notMeasured;
    float slowDownDistance = 10.0f;
    float lastStopTime = 0.0f;
    float waitOnPointTime = 2.0f;
    float acceleration = 10.0f;
    float maxSpeed = 2.0f;                  // top walking speed
    float moveSpeed = 0.0f;                 // current walking speed
    float rotationSpeed = 0.25f;            // turning rate factor
    engine::Vector3 moveDirection;          // smoothed walking direction, y kept 0
    bool isMovingBackward = false;          // legs face away from the path
    bool readsJump = false;                 // "J" points are jumps (the mech); else plain moves

    // The order a waypoint name gives: "W" before "S" before "J" (when read), else Move.
    [[nodiscard]] static NextPointType TypeOf(std::string_view name, bool readsJump);

    // Every frame: measured speed, the target's place and heading, the progress along the route.
    void UpdateTargetPos(engine::Transform& self, float dt);
    // The next waypoint ahead; with `waiting` only its index changes.
    void UpdateNextPointInfo(bool waiting);
    // One physics step while walking or braking (`waiting`: the owner is in its braking state).
    // `bodyTop` (may be null) keeps its world rotation while `holdBody` (alarmed). Without a
    // circuit the enemy does not move.
    StepEvent Step(engine::Transform& self, engine::Transform* bodyTop, bool holdBody, bool waiting, float dt);
    // Turns toward `target` as the walk does (legs yaw only; `bodyTop` held while `holdBody`).
    void Turn(engine::Transform& self, engine::Transform* bodyTop, bool holdBody, float dt);
    // Braking toward a "W", "S" or "J" point; true when the enemy has just stopped.
    bool UpdateSpeed(engine::Transform& self, float dt);
    // A stop at a "W" point whose wait is over.
    [[nodiscard]] bool StopIsOver(float now) const;
    // Walks on from a stop.
    void LeaveStop();

private:
    [[nodiscard]] engine::Vector3 SteerDirection(const engine::Transform& self) const;
};
