#pragma once
#include <string>

// Short texts of money and resource amounts: "9999", "15.00k", "1235k", "10.00m", "-250".
class NumberFormattingUtils {
public:
    // Below 10000 in magnitude the plain digits; below 9,999,500 thousands with "k"; else
    // millions with "m"; four significant digits where the value allows, halves to even.
    // Defined for every int, INT_MIN included.
    [[nodiscard]] static std::string FormatToRoundString(int value);
    // Rounds to the nearest int first (halves to even, out-of-range values saturate, NaN is 0).
    [[nodiscard]] static std::string FormatToRoundString(float value);
};
