/*
 * Moves an enemy by chasing a point that slides along the route ahead of it, and stops it at
 * waypoints whose names order it. UpdateTargetPos places that point from the progress and the
 * measured speed; Step then steers, turns and moves toward it, reading the next order on the way.
 * An order other than Move stays locked in nextPointType while UpdateSpeed brakes, and LeaveStop
 * is what reads the next one and clears the braking memory.
 */
#include "game/ground/kit/CircuitMover.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

CircuitMover::NextPointType CircuitMover::TypeOf(std::string_view name, bool readsJump) {
    // Looks for the capital letter anywhere in the name, so "Waypoint 3" is a Wait and "Point S" a
    // Stop, while "point 3" is a plain Move.
    if (name.find('W') != std::string_view::npos) return NextPointType::Wait;
    if (name.find('S') != std::string_view::npos) return NextPointType::Stop;
    if (readsJump && name.find('J') != std::string_view::npos) return NextPointType::Jump;
    return NextPointType::Move;
}

void CircuitMover::UpdateTargetPos(engine::Transform& self, float dt) {
    WaypointCircuit* route = circuit.Get();
    if (route == nullptr) return;
    const engine::Vector3 position = self.position();
    // Moves the estimate toward the measured speed by a fraction dt: at 0.02 s and a true speed of
    // 2 it rises from 0 to 0.04. A dt of 0 is skipped because it divides.
    if (dt > 0.0f) speed += ((position - lastPosition).magnitude() / dt - speed) * engine::Mathf::Clamp01(dt);
    if (engine::Transform* ahead = target.Get()) {
        // At speed 2 the target lies 2 + 0.1 * 2 = 2.2 ahead of the progress, while its heading is
        // sampled 20 + 12 * 2 = 44 ahead.
        ahead->SetPosition(route->GetRoutePoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed).position);
        const engine::Vector3 heading =
            route->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed).direction;
        if (heading.sqrMagnitude() > 0.0f) ahead->SetRotation(engine::Quaternion::LookRotation(heading));
    }
    progressPoint = route->GetRoutePoint(progressDistance);
    const engine::Vector3 toPoint = progressPoint.position - position;
    // A negative dot product means the enemy has passed the progress point. Progress then grows by
    // half the gap, so 0.4 past it adds 0.2; it is not moved back when the enemy retreats.
    if (engine::Vector3::Dot(toPoint, progressPoint.direction) < 0.0f) progressDistance += toPoint.magnitude() * 0.5f;
    lastPosition = position;
}

void CircuitMover::UpdateNextPointInfo(bool waiting) {
    WaypointCircuit* route = circuit.Get();
    if (route == nullptr) return;
    const auto& points = route->Waypoints();
    nextPointId = route->GetNextPoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed);
    // Wraps to the first waypoint. An empty list also gives 0, which the range test below turns
    // into no point and a Move.
    if (nextPointId >= static_cast<int>(points.size())) nextPointId = 0;
    if (waiting) return;
    engine::Transform* point = nextPointId >= 0 && nextPointId < static_cast<int>(points.size()) ? points[nextPointId].Get() : nullptr;
    nextPointType = point != nullptr ? TypeOf(point->gameObject()->name(), readsJump) : NextPointType::Move;
    nextPoint = point;
}

engine::Vector3 CircuitMover::SteerDirection(const engine::Transform& self) const {
    const engine::Transform* ahead = target.Get();
    if (ahead == nullptr) return engine::Vector3::zero;
    const engine::Vector3 to = ahead->position() - self.position();
    const float length = to.magnitude();
    // Unit length, or zero when the enemy stands on the target, which avoids dividing by almost
    // nothing.
    return length < 0.00001f ? engine::Vector3::zero : to / length;
}

void CircuitMover::Turn(engine::Transform& self, engine::Transform* bodyTop, bool holdBody, float dt) {
    const engine::Vector3 d = SteerDirection(self);
    // Turning the legs carries a top attached to them along, so its world rotation is taken before
    // and put back after.
    const engine::Quaternion held = bodyTop != nullptr ? bodyTop->rotation() : engine::Quaternion::identity;
    const engine::Vector3 facing = isMovingBackward ? -d : d;
    if (facing.sqrMagnitude() > 0.0f) {
        const engine::Quaternion turned =
            engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::LookRotation(facing, engine::Vector3::up), rotationSpeed * 5.0f * dt);
        // Keeps the yaw only, so a target higher or lower than the enemy does not tilt it.
        self.SetRotation(engine::Quaternion::Euler(0.0f, turned.eulerAngles().y, 0.0f));
    }
    if (holdBody && bodyTop != nullptr) bodyTop->SetRotation(held);
}

CircuitMover::StepEvent CircuitMover::Step(engine::Transform& self, engine::Transform* bodyTop, bool holdBody, bool waiting, float dt) {
    StepEvent event = StepEvent::None;
    if (circuit.Get() == nullptr) return event; // no route: the enemy stands where it was placed
    const auto freeWay = [this] { return nextPointType == NextPointType::Move || nextPointType == NextPointType::Unknown; };
    // Once the type is Wait, Stop or Jump this is skipped, so the look-ahead cannot run past the
    // point and lose its order. The test is repeated below because this call may have changed the
    // type.
    if (freeWay()) UpdateNextPointInfo(waiting);
    if (freeWay()) {
        moveSpeed = std::min(moveSpeed + acceleration * dt, maxSpeed);
    } else if (!isStoped) {
        event = StepEvent::Braking;
        if (UpdateSpeed(self, dt)) event = StepEvent::Stopped;
    }
    // Also ends the very step in which the enemy stopped; Stopped is reported once, as later steps
    // skip the braking branch.
    if (isStoped) return event;
    const engine::Vector3 d = SteerDirection(self);
    // With the defaults and dt 0.02 this is 0.05, so the direction closes 5% of the gap per step
    // and corners are rounded.
    const float k = engine::Mathf::Clamp01(rotationSpeed * 10.0f * dt);
    moveDirection.y = 0.0f;
    moveDirection.x += (d.x - moveDirection.x) * k;
    moveDirection.z += (d.z - moveDirection.z) * k;
    const engine::Quaternion held = bodyTop != nullptr ? bodyTop->rotation() : engine::Quaternion::identity;
    Turn(self, nullptr, false, dt);
    self.SetPosition(self.position() + moveDirection * moveSpeed * dt);
    if (holdBody && bodyTop != nullptr) bodyTop->SetRotation(held);
    return event;
}

bool CircuitMover::UpdateSpeed(engine::Transform& self, float dt) {
    const engine::Transform* point = nextPoint.Get();
    // Squared distance plus a floor of 0.6 * maxSpeed. With maxSpeed 2, braking starts when the
    // square falls below 0.8, about 0.89 units away; at 0.5 units the speed is 1.2 + 0.25 = 1.45.
    // The floor keeps the enemy from crawling to a halt before the point.
    float a = 0.6f * maxSpeed + (point != nullptr ? (point->position() - self.position()).sqrMagnitude() : 0.0f);
    if (lastDistance != notMeasured && lastDistance < a) a = std::max(a - dt, 0.0f);
    bool stopped = false;
    if (a < maxSpeed) {
        if (a < slowDownDistance) {
            slowDownDistance = a;
            moveSpeed = a;
        } else {
            // Reached when the distance sets no new low, so the enemy is as near as it will get.
            // From 1.2, steps of 0.02 s take off 0.6 each, and it stands after two.
            moveSpeed -= 30.0f * dt;
        }
        if (moveSpeed < 0.1f) {
            moveSpeed = 0.0f;
            isStoped = true;
            lastStopTime = engine::Time::time();
            stopped = true;
        }
    } else {
        moveSpeed = std::min(moveSpeed + acceleration * dt, maxSpeed);
    }
    lastDistance = std::min(lastDistance, a);
    return stopped;
}

// A Stop point does not pass this test at any time; a Wait begun at 10 s is over just after 12.
bool CircuitMover::StopIsOver(float now) const { return nextPointType == NextPointType::Wait && now > lastStopTime + waitOnPointTime; }

void CircuitMover::LeaveStop() {
    // Needed here because Step does not read orders while the type is still Wait, Stop or Jump.
    UpdateNextPointInfo(false);
    isStoped = false;
    lastDistance = notMeasured;
    // Both lows must be forgotten: with an old value near 1.2 the next braking would take the hard
    // branch at once and end short of its point.
    slowDownDistance = 999.0f;
}
