/*
 * Fixes the flight time from the horizontal distance and solves the launch velocity for it: 40
 * units to a level target give 2 s, 20 units per second across and |gravity.y| up.
 */
#include "game/ground/projectiles/BallisticArc.h"

#include <cmath>

std::optional<engine::Vector3> BallisticArc::LaunchVelocity(engine::Vector3 from, engine::Vector3 to, engine::Vector3 gravity) {
    const engine::Vector3 across(to.x - from.x, 0.0f, to.z - from.z);
    const float distance = across.magnitude();
    // The negated test also refuses a NaN distance.
    if (!(distance >= minDistance) || !std::isfinite(distance)) return std::nullopt;
    const float flightTime = secondsPerUnit * distance;
    engine::Vector3 velocity = across * (1.0f / flightTime); // the unit vector across × distance / time
    velocity.y = (to.y - from.y) / flightTime + flightTime * std::fabs(gravity.y) * 0.5f;
    if (!std::isfinite(velocity.y)) return std::nullopt;
    return velocity;
}
