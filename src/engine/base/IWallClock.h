#pragma once
#include "engine/base/DateTime.h"

namespace engine {

// Where the game reads the local date and time (offline bonuses, base and world-map timers,
// the rate-us day). Read it through WallClock::Now(), so tests and headless runs can set it.
class IWallClock {
public:
    virtual ~IWallClock() = default;

    [[nodiscard]] virtual DateTime Now() const = 0;
};

} // namespace engine
