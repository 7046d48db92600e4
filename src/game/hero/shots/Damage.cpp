/*
 * Turns float damage into int, takes it from health within the int range, and lets one hit through
 * per game time.
 */
#include "game/hero/shots/Damage.h"

#include <cmath>
#include <limits>

int Damage::Truncate(float value) {
    if (std::isnan(value)) return 0;
    // Compared in double: INT_MAX is not a float, and 2147483647.0f already overflows the cast.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

int Damage::Subtract(int health, int damage) {
    // The 64-bit difference cannot overflow: -5 minus INT_MAX is -2147483652, which is then raised
    // to INT_MIN.
    const long long left = static_cast<long long>(health) - static_cast<long long>(damage);
    if (left > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (left < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(left);
}

bool Damage::AcceptHitAt(float& lastHitTime, float now) {
    // Equality is exact, so hits are dropped only when they carry the identical time value.
    if (lastHitTime == now) return false;
    lastHitTime = now;
    return true;
}
