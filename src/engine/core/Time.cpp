/*
 * Serves the current world's clock to game code through static calls. Each call looks the clock up
 * afresh through one helper, so readings follow whichever world is current, and the setters write
 * into that same state. Nothing here advances time.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Returns a mutable reference, so the setters change the world's own clock. Settings made while no
// world exists land in the detached clock and are not carried into a world.
TimeState& Clock() {
    static TimeState detachedClock; // used only when no world exists
    World* world = World::Current();
    return world != nullptr ? world->time() : detachedClock;
}

} // namespace

float Time::time() {
    const TimeState& t = Clock();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}

double Time::timeAsDouble() {
    const TimeState& t = Clock();
    return t.inFixedStep ? t.fixedTime : t.time;
}

float Time::deltaTime() {
    const TimeState& t = Clock();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().realtime); }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN, which fails any comparison, is refused too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("Time: fixed delta time must be above 0, got " + std::to_string(seconds));
        return;
    }
    Clock().fixedDeltaTime = seconds;
}

float Time::timeScale() { return Clock().timeScale; }

void Time::SetTimeScale(float scale) {
    // Zero passes, since it means a pause; NaN fails the comparison and is refused.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("Time: time scale must be 0 or more, got " + std::to_string(scale));
        return;
    }
    Clock().timeScale = scale;
}

float Time::maximumDeltaTime() { return Clock().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    // Zero, negative and NaN values are ignored silently, keeping the previous cap.
    if (seconds > 0.0f) Clock().maximumDeltaTime = seconds;
}

std::int64_t Time::frameCount() { return Clock().frameCount; }
bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

} // namespace engine
