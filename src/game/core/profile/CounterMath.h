#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// The profile's counters and balances come from a file a player can edit, so any of them may sit
// at the edge of int. Arithmetic on them is done in 64 bits and saturates at the edges instead of
// overflowing (undefined behaviour): a level counter at the largest int stays there.

[[nodiscard]] constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

[[nodiscard]] constexpr int SaturatingAdd(int counter, int delta) {
    return SaturateToInt(static_cast<std::int64_t>(counter) + delta);
}
