/*
 * Holds a settable time; fractions of a second carry over between advances until Set drops them.
 */
#include "engine/base/ManualWallClock.h"

#include <cmath>

namespace engine {

void ManualWallClock::Set(DateTime now) {
    now_ = now;
    pendingSeconds_ = 0.0;
}

void ManualWallClock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    const double total = pendingSeconds_ + seconds;
    // Flooring keeps the remainder non-negative: -0.25 from zero steps back one second and leaves
    // 0.75.
    const double whole = std::floor(total);
    now_ = now_.AddSeconds(static_cast<std::int64_t>(whole));
    pendingSeconds_ = total - whole;
}

} // namespace engine
