#include "engine/core/SimulatedWallClock.h"

#include <cmath>
#include <cstdint>

#include "engine/core/World.h"

namespace engine {

DateTime SimulatedWallClock::Now() const {
    World* world = World::Current();
    if (world == nullptr) return start_;
    // The world's realtime is its own simulated time headless and the wall clock in a window.
    const double elapsed = world->time().realtime;
    return start_.AddSeconds(static_cast<std::int64_t>(std::floor(elapsed)));
}

} // namespace engine
