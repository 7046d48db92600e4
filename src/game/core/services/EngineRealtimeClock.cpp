/*
 * Asks for the current world on each call and, without one, counts on a steady clock from the
 * first such call.
 */
#include "game/core/services/EngineRealtimeClock.h"

#include <chrono>

#include "engine/core/World.h"

double EngineRealtimeClock::NowSeconds() const {
    if (engine::World* world = engine::World::Current()) return world->time().realtime;
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}
