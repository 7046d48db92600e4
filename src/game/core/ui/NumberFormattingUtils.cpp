#include "game/core/ui/NumberFormattingUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace {

constexpr std::int64_t plainLimit = 10000;
constexpr std::int64_t thousandsLimit = 9999500;

int DecimalDigits(std::int64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// `scaled` with as many decimals as keep four significant digits of its rounded value, then the
// suffix. The division is done in single precision, as the rounding rules of the game expect.
std::string Shortened(std::int64_t magnitude, float divisor, char suffix) {
    const float scaled = static_cast<float>(magnitude) / divisor;
    const auto rounded = static_cast<std::int64_t>(std::nearbyint(scaled));
    const int decimals = std::max(0, 4 - DecimalDigits(rounded));
    // to_chars rounds the float's exact value, so a true half (10.125 at two decimals) goes to
    // the even neighbour like every other rounding in the game, and it never uses a locale's
    // decimal comma.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, scaled, std::chars_format::fixed, decimals);
    std::string result(text, written.ptr);
    result += suffix;
    return result;
}

} // namespace

std::string NumberFormattingUtils::FormatToRoundString(int value) {
    // In 64 bits so that the magnitude of INT_MIN exists.
    const std::int64_t wide = value;
    const std::int64_t magnitude = wide < 0 ? -wide : wide;
    if (magnitude < plainLimit) return std::to_string(value);
    const std::string sign = wide < 0 ? "-" : "";
    if (magnitude < thousandsLimit) return sign + Shortened(magnitude, 1000.0f, 'k');
    return sign + Shortened(magnitude, 1000000.0f, 'm');
}

std::string NumberFormattingUtils::FormatToRoundString(float value) {
    return FormatToRoundString(engine::Mathf::RoundToInt(value));
}
