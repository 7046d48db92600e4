#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RandomGenerator;
}

// One turn of the enemy tanks' main guns: at most one ordinary enemy tank fires per turn,
// picked in a random order among those free to fire. GameManager runs a turn every second of
// game time while the level is being fought.
class EnemyFireScheduler {
public:
    static constexpr float fireIntervalSeconds = 2.5f; // a tank that fired more recently waits

    // Asks the tanks of `tanks` in an order drawn from `order` (one key per entry, sorted) to
    // shoot; skips entries that are gone, carry no enemy-tank gun, fired within the interval
    // before `now` (engine time, seconds) or are bosses, and stops at the first tank that fires.
    // Returns whether one fired.
    static bool RunTurn(const std::vector<engine::Ref<engine::GameObject>>& tanks, float now, engine::RandomGenerator& order);
};
