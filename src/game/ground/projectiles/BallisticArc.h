#pragma once
#include <optional>

#include "engine/math/Vector3.h"

// The arc an enemy rocket flies to its target's position: across at 20 units per second of its
// flight clock, up or down by what gravity takes back by the time it is there. The flight clock
// runs 1.7 times as fast as the game's, so rockets are quicker than the numbers look.
class BallisticArc {
public:
    static constexpr float secondsPerUnit = 0.05f; // flight time per unit of horizontal distance
    static constexpr float clockRate = 1.7f;       // flight clock seconds per game second
    // Below this horizontal distance (a target straight above or below) there is no arc to fly:
    // the rocket lands at once instead of dividing by a flight time of zero.
    static constexpr float minDistance = 1e-3f;

    // The launch velocity from `from` to `to` under `gravity`; empty when the rocket lands at once.
    [[nodiscard]] static std::optional<engine::Vector3> LaunchVelocity(engine::Vector3 from, engine::Vector3 to, engine::Vector3 gravity);
    // Where a rocket launched at `start` with `velocity` is after `flightTime` of its clock.
    [[nodiscard]] static engine::Vector3 PositionAt(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 gravity,
                                                    float flightTime) {
        return start + velocity * flightTime + gravity * (flightTime * flightTime * 0.5f);
    }
};
