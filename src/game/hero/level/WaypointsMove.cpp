/*
 * Steers a vehicle by chasing a marker that runs ahead of it on the current circuit. Update may
 * leave Idle, take a route step through Move, end a wait or release an enemy hold, and then moves
 * the body child in IdleMove. Move sets mainSpeed from the next waypoint, advances the marker and
 * only then shifts the vehicle. LateStart raises the alarm, which brings the attack speed and,
 * depending on moveLogic, a change of circuit. The shared progressDistance says how far along the
 * circuit the vehicle counts as being; marker and next waypoint are both read from it.
 */
#include "game/hero/level/WaypointsMove.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/level/GameManager.h"

namespace {

using State = GameManager::GameState;
using MoveTypes = WaypointParams::MoveTypes;

constexpr float kMinDirectionLength = 1e-5f;
constexpr float kRestSpeed = 0.1f;       // below it a braking vehicle stands
constexpr float kCoastRestSpeed = 0.01f; // below it a coasting vehicle stands
constexpr float kEnemyCheckSeconds = 1.0f;
constexpr float kWobbleSeconds = 3.0f;
constexpr float kHoverSpeed = 0.5f; // at an enemy group the body hovers at this speed or less

engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > kMinDirectionLength ? v / length : engine::Vector3::zero;
}

bool RouteStepsIn(State state) {
    return state == State::InGame || state == State::Win || state == State::Lobby || state == State::PreWin;
}

} // namespace

void WaypointsMove::Awake() {
    // The name has to match the string StartMove passes to Invoke.
    RegisterOperation("LateStart", [this] { LateStart(); });
}

void WaypointsMove::Start() {
    isMoving = true;
    circuit = circuitIdle;
    if (!target) target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
    maxSpeed = speedIdle;
    // These three set off at once; Idle and Idle1 stay in Idle until Update sees the alarm. The
    // marker has to exist by now, because entering a circuit places it on the first waypoint.
    if (moveLogic == MoveLogic::Idle2 || moveLogic == MoveLogic::Idle3 || moveLogic == MoveLogic::Idle4) ChangeMovingState();
    lookPoint_ = nullptr;
    if (WaypointParams* first = ParamsAt(0)) lookPoint_ = first->LookPoint();
    container = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

WaypointParams* WaypointsMove::ParamsAt(int index) const {
    const WaypointCircuit* route = circuit.Get();
    if (route == nullptr || index < 0 || index >= static_cast<int>(route->WaypointsParams().size())) return nullptr;
    return route->WaypointsParams()[static_cast<std::size_t>(index)].Get();
}

// The alarm

void WaypointsMove::StartMove() {
    if (isAlarm) return;
    Invoke("LateStart", timeOutAfterAlarm);
}

void WaypointsMove::LateStart() {
    isAlarm = true;
    maxSpeed = speedAtack;
    // Idle2 standing at its stop leaves for the attack circuit from there. If it is still under
    // way on the mid route it becomes Idle1, which makes CheckTransitDistance switch it at the
    // transit-out point. Idle3 needs nothing here, since isAlarm alone enables that same check,
    // and Idle and Idle1 are started from Update.
    if (moveLogic == MoveLogic::Idle2) {
        if (movingState == MovingStates::Stop) {
            // A nearest distance kept from the old point could make the new one look already
            // passed and brake the vehicle at once.
            lastDistance = largest;
            lastDistanceTransit = largest;
            SwitchToAttackCircuitHere();
            UpdateNextPointInfo();
        }
        if (movingState == MovingStates::MoveMid) moveLogic = MoveLogic::Idle1;
    } else if (moveLogic == MoveLogic::Idle4) {
        lastDistance = largest;
        lastDistanceTransit = largest;
        circuit = circuitAtack;
        movingState = MovingStates::AtackMove;
        UpdateNextPointInfo();
    }
}

void WaypointsMove::ChangeMovingState() {
    if (movingState != MovingStates::Idle) return;
    auto enter = [this](const engine::Ref<WaypointCircuit>& route, MovingStates state, float top) {
        circuit = route;
        Reset();
        movingState = state;
        maxSpeed = top;
        UpdateNextPointInfo();
    };
    switch (moveLogic) {
    case MoveLogic::Idle:
        if (isAlarm) enter(circuitAtack, MovingStates::AtackMove, speedAtack);
        break;
    case MoveLogic::Idle1:
        if (isAlarm) enter(circuitMid, MovingStates::MoveMid, speedAtack);
        break;
    case MoveLogic::Idle2: enter(circuitMid, MovingStates::MoveMid, speedIdle); break;
    case MoveLogic::Idle3:
    case MoveLogic::Idle4: enter(circuitIdle, MovingStates::MoveIdle, speedIdle); break;
    }
}

void WaypointsMove::Reset() {
    progressDistance = 0.0f;
    progressNum = 0;
    const WaypointCircuit* route = circuit.Get();
    engine::Transform* marker = target.Get();
    if (route == nullptr || marker == nullptr || route->Waypoints().empty()) return;
    if (const engine::Transform* first = route->Waypoints()[0].Get()) marker->SetPositionAndRotation(first->position(), first->rotation());
}

// Changes route without a jump: the vehicle keeps its place, the marker is brought to it, and
// progress goes to the circuit's TransitIn waypoint. The circuit has to be assigned before that
// search.
void WaypointsMove::SwitchToAttackCircuitHere() {
    circuit = circuitAtack;
    if (engine::Transform* marker = target.Get()) marker->SetPosition(transform()->position());
    lastPosition = transform()->position();
    isTransitPoint = false;
    FindClosestProgressDistance();
    movingState = MovingStates::AtackMove;
}

// Every frame

void WaypointsMove::Update() {
    const State state = GameManager::gameState();
    if (state == State::Lose) {
        CoastStep(kCoastRestSpeed);
        if (isTransitPoint) CheckTransitDistance();
    }
    // StopMove suspends only this block; coasting and the body's own motion go on.
    if (isMoving && RouteStepsIn(state)) {
        if ((moveLogic == MoveLogic::Idle || moveLogic == MoveLogic::Idle1) && movingState == MovingStates::Idle && isAlarm)
            ChangeMovingState();
        if (movingState == MovingStates::MoveMid || movingState == MovingStates::MoveIdle || movingState == MovingStates::AtackMove)
            Move();
        if (movingState == MovingStates::Wait && engine::Time::time() > lastStopTime + waitOnPointTime) {
            // The state leaves Wait before the lookup, because UpdateNextPointInfo does not
            // classify a waypoint by its move type while resting. With a stop at time 10 and a
            // wait of 2, this is the first frame later than 12.
            movingState = isAlarm && circuit.Get() == circuitAtack.Get() ? MovingStates::AtackMove : MovingStates::MoveIdle;
            lastDistance = largest;
            UpdateNextPointInfo();
        }
        // A group destroyed whole counts as emptied, so the vehicle is not held for good.
        const bool holding = enemyContainer || nextPointType == NextPointType::EnemyContainer;
        if (holding && engine::Time::time() > enemyContainerCheckTime + kEnemyCheckSeconds) CheckEnemyContainer();
    }
    IdleMove();
}

void WaypointsMove::Move() {
    // A stopping point stays chosen until its wait ends or its group is gone; looking it up again
    // could let the look-ahead run on to the following waypoint before the vehicle has stopped.
    if (nextPointType != NextPointType::Wait && nextPointType != NextPointType::Stop && nextPointType != NextPointType::EnemyContainer)
        UpdateNextPointInfo();
    UpdateSpeed();
    UpdateTargetPos();
    const engine::Vector3 towards = target ? target->position() - transform()->position() : engine::Vector3::zero;
    moveDirection_ = UnitOrZero(towards) * mainSpeed * engine::Time::deltaTime();
    transform()->SetPosition(transform()->position() + moveDirection_);
    if (isTransitPoint) CheckTransitDistance();
}

void WaypointsMove::UpdateNextPointInfo() {
    // Holds the transit-out point as nextPoint, so CheckTransitDistance measures against one fixed
    // point until the switch.
    if (isAlarm && (moveLogic == MoveLogic::Idle1 || moveLogic == MoveLogic::Idle3) && isTransitPoint) return;
    WaypointCircuit* route = circuit.Get();
    if (route == nullptr || route->Waypoints().empty()) return;
    nextPointId = route->GetNextPoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed);
    const bool closingLeg = nextPointId >= static_cast<int>(route->Waypoints().size());
    const bool resting = movingState == MovingStates::Stop || movingState == MovingStates::Wait;
    if (!closingLeg && resting) return;
    // The circuit reports its closing leg as the waypoint count, which stands for waypoint 0. A
    // resting vehicle takes only that waypoint's look point and enemy group.
    TakePoint(closingLeg ? 0 : nextPointId, !resting);
}

void WaypointsMove::TakePoint(int index, bool classify) {
    const WaypointCircuit* route = circuit.Get();
    WaypointParams* params = ParamsAt(index);
    if (classify) {
        // A waypoint without orders is driven through.
        switch (params != nullptr ? params->MoveType() : MoveTypes::Skip) {
        case MoveTypes::Skip:
        case MoveTypes::TransitIn:
            isTransitPoint = false;
            nextPointType = NextPointType::Move;
            break;
        case MoveTypes::Wait:
            isTransitPoint = false;
            nextPointType = NextPointType::Wait;
            waitOnPointTime = params->WaitOnPointTime();
            break;
        case MoveTypes::TransitOut:
            isTransitPoint = true;
            // Idle2 waits at its exit for the alarm. Other logics keep the former nextPointType,
            // and isTransitPoint alone marks the point.
            if (moveLogic == MoveLogic::Idle2) nextPointType = NextPointType::Stop;
            break;
        case MoveTypes::Stop:
            isTransitPoint = false;
            nextPointType = NextPointType::Stop;
            break;
        }
        nextPoint = route->Waypoints()[static_cast<std::size_t>(index)];
    }
    if (params == nullptr) return;
    if (engine::Transform* look = params->LookPoint()) lookPoint_ = look;
    engine::Transform* group = params->EnemyContainer();
    // A group with children overrides whatever the move type chose, so even a Skip point holds the
    // vehicle until CheckEnemyContainer finds the group empty.
    if (group != nullptr && group->childCount() > 0) {
        isTransitPoint = false;
        nextPointType = NextPointType::EnemyContainer;
        enemyContainer = group;
    }
}

void WaypointsMove::UpdateSpeed() {
    const bool stopping = nextPointType == NextPointType::Wait || nextPointType == NextPointType::Stop ||
                          nextPointType == NextPointType::EnemyContainer;
    const engine::Transform* point = nextPoint.Get();
    if (stopping && point != nullptr) {
        const float d = engine::Vector3::Distance(transform()->position(), point->position());
        bool brake = false;
        // Braking starts inside stopDistance, or at any distance once the gap grows, which means
        // the point was passed.
        if (d < lastDistance) {
            lastDistance = d;
            brake = d < stopDistance;
        } else if (d > lastDistance) {
            brake = true; // passed
        } else {
            brake = d < stopDistance;
        }
        if (brake) {
            // With stopSpeed 1 and maxSpeed 5 this takes off 5 units/s per second, so a full stop
            // from top speed needs about one second.
            mainSpeed -= engine::Time::deltaTime() * stopSpeed * maxSpeed;
            if (mainSpeed < kRestSpeed) {
                mainSpeed = 0.0f;
                lastStopTime = engine::Time::time();
                // An enemy hold changes no state: Move keeps running at zero speed until the group
                // is gone.
                if (nextPointType == NextPointType::Wait) movingState = MovingStates::Wait;
                else if (nextPointType == NextPointType::Stop) movingState = MovingStates::Stop;
            }
            return;
        }
    }
    mainSpeed = engine::Mathf::Min(mainSpeed + acceleration * engine::Time::deltaTime(), maxSpeed);
}

void WaypointsMove::UpdateTargetPos() {
    WaypointCircuit* route = circuit.Get();
    engine::Transform* marker = target.Get();
    if (route == nullptr || marker == nullptr || route->Waypoints().empty()) return;
    const engine::Vector3 here = transform()->position();
    const float dt = engine::Time::deltaTime();
    // Moves the measured speed a fraction dt towards the latest reading: from 0, a reading of 5 at
    // dt = 0.02 gives 0.1. A frame with dt = 0 would divide by zero and is left out.
    if (dt > 0.0f) speed += (engine::Vector3::Distance(lastPosition, here) / dt - speed) * engine::Mathf::Clamp01(dt);
    marker->SetPosition(route->GetRoutePoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed).position);
    // The marker's rotation is read much further ahead than its position: by default at speed 5,
    // 20 + 12 * 5 = 80 units against 2 + 0.1 * 5 = 2.5.
    const engine::Vector3 heading =
        route->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed).direction;
    if (heading.sqrMagnitude() > 0.0f) marker->SetRotation(engine::Quaternion::LookRotation(heading));
    progressPoint = route->GetRoutePoint(progressDistance);
    const engine::Vector3 delta = progressPoint.position - here;
    // A negative dot product means the vehicle is ahead of the progress point. Progress then gains
    // a tenth of the gap, 0.2 for 2 units, so it follows gradually and never runs backwards here.
    if (engine::Vector3::Dot(delta, progressPoint.direction) < 0.0f) progressDistance += delta.magnitude() * 0.1f;
    lastPosition = here;
}

void WaypointsMove::CheckTransitDistance() {
    const bool acts = moveLogic == MoveLogic::Idle1 || (moveLogic == MoveLogic::Idle3 && isAlarm);
    const engine::Transform* point = nextPoint.Get();
    if (!acts || point == nullptr) return;
    const float d = engine::Vector3::Distance(transform()->position(), point->position());
    // Switches at the first frame that leads away from the point: readings of 4, 3 and 3.2 switch
    // on the third. Reaching it exactly is not required.
    if (d < lastDistanceTransit) {
        lastDistanceTransit = d;
    } else if (d > lastDistanceTransit) {
        lastDistanceTransit = largest;
        SwitchToAttackCircuitHere();
    }
}

// Takes the first TransitIn waypoint in list order, without measuring how near it is. If the
// circuit has none, progressDistance keeps the value from the former route.
void WaypointsMove::FindClosestProgressDistance() {
    const WaypointCircuit* route = circuit.Get();
    if (route == nullptr) return;
    const std::size_t count = route->WaypointsParams().size();
    for (std::size_t k = 0; k < count && k < route->Distances().size(); ++k) {
        const WaypointParams* params = route->WaypointsParams()[k].Get();
        if (params != nullptr && params->MoveType() == MoveTypes::TransitIn) {
            progressDistance = route->Distances()[k];
            return;
        }
    }
}

void WaypointsMove::CheckEnemyContainer() {
    enemyContainerCheckTime = engine::Time::time();
    const engine::Transform* group = enemyContainer.Get();
    if (group != nullptr && group->childCount() > 0) return;
    enemyContainer = nullptr;
    lastDistance = largest;
    lastDistanceTransit = largest;
    // Taken afresh: the emptied group no longer holds the point, which now counts by its own kind.
    nextPointType = NextPointType::Unknown;
    UpdateNextPointInfo();
}

void WaypointsMove::CoastStep(float minimum) {
    mainSpeed -= engine::Time::deltaTime() * stopSpeed * maxSpeed;
    if (mainSpeed < minimum) mainSpeed = 0.0f;
    const engine::Vector3 towards = target ? target->position() - transform()->position() : engine::Vector3::zero;
    moveDirection_ = UnitOrZero(towards) * mainSpeed * engine::Time::deltaTime();
    transform()->SetPosition(transform()->position() + moveDirection_);
}

void WaypointsMove::IdleMove() {
    const State state = GameManager::gameState();
    const bool winning = state == State::Win || state == State::PreWin;
    const bool hovers = movingState == MovingStates::Idle || movingState == MovingStates::Wait ||
                        (nextPointType == NextPointType::EnemyContainer && mainSpeed <= kHoverSpeed) || winning;
    const float step = engine::Time::fixedDeltaTime();
    if (engine::Transform* body = container.Get()) {
        if (hovers) {
            const float now = engine::Time::time();
            if (changeDir <= now) {
                randomPoint = engine::Random::insideUnitSphere();
                changeDir = now + kWobbleSeconds;
            }
            // Turns gradually towards the random point and moves a fixed length per call. Only the
            // child's local position changes, so the wobble does not affect the route distances,
            // which are measured from the vehicle.
            randomDirection = engine::Vector3::Slerp(randomDirection, randomPoint - body->localPosition(), step);
            if (randomDirection.magnitude() < 0.1f) randomPoint = engine::Random::insideUnitSphere();
            else body->SetLocalPosition(body->localPosition() + randomDirection.normalized() * step);
        } else {
            body->SetLocalPosition(engine::Vector3::Slerp(body->localPosition(), engine::Vector3::zero, step));
        }
    }
    if (winning) CoastStep(kCoastRestSpeed);
}
