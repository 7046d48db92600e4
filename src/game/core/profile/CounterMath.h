#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// The profile's counters and balances come from a file a player can edit, so any of them may sit
// at the edge of int. Arithmetic on them is done in 64 bits and saturates at the edges instead of
// overflowing (undefined behaviour): a level counter at the largest int stays there, and a payout
// to a balance at the largest int leaves it there instead of wrapping it negative. Every payout,
// every multiplied reward and every step of a profile counter goes through these.

[[nodiscard]] constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// counter + delta: a payout, a count-up step, a counter's next value.
[[nodiscard]] constexpr int SaturatingAdd(int counter, int delta) {
    return SaturateToInt(static_cast<std::int64_t>(counter) + delta);
}

// counter - delta.
[[nodiscard]] constexpr int SaturatingSubtract(int counter, int delta) {
    return SaturateToInt(static_cast<std::int64_t>(counter) - delta);
}

// A reward times its multiplier (both within int, so the product fits 64 bits).
[[nodiscard]] constexpr int SaturatingMultiply(int value, int factor) {
    return SaturateToInt(static_cast<std::int64_t>(value) * factor);
}
