/*
 * Keeps one owned clock that is never null, so Now can call through it unchecked.
 */
#include "engine/base/WallClock.h"

#include "engine/base/SystemWallClock.h"

namespace engine {
namespace {

std::unique_ptr<IWallClock>& Installed() {
    static std::unique_ptr<IWallClock> clock = std::make_unique<SystemWallClock>();
    return clock;
}

} // namespace

DateTime WallClock::Now() { return Installed()->Now(); }

IWallClock& WallClock::Install(std::unique_ptr<IWallClock> clock) {
    // Assigning destroys the previous clock, ending any reference an earlier Install returned.
    Installed() = clock ? std::move(clock) : std::make_unique<SystemWallClock>();
    return *Installed();
}

} // namespace engine
