/*
 * Pins down how numbers shrink to short text: whole up to 9999, then four digits with k or m. The
 * integer table covers switching points, signs and the int limits; the float table adds rounding
 * to a whole number and values no int can hold.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "game/core/ui/NumberFormattingUtils.h"

TEST(ShortNumberFormat, IntegersFollowTheTable) {
    struct Case {
        int value;
        const char* text;
    };
    // 9999500 is 9999.5k, which would round to five digits as 10000k, so it moves to 10.00m;
    // 9999499 still fits as 9999k.
    const std::vector<Case> cases = {
        {0, "0"},
        {9999, "9999"},
        {-250, "-250"},
        {-9999, "-9999"},
        {10000, "10.00k"},
        {15000, "15.00k"},
        {25000, "25.00k"},
        {250000, "250.0k"},
        {999600, "1000k"},
        {1234567, "1235k"},
        {9999499, "9999k"},
        {9999500, "10.00m"},
        {12000000, "12.00m"},
        {-15000, "-15.00k"},
        {-9999500, "-10.00m"},
        {INT_MAX, "2147m"},
        {INT_MIN, "-2147m"},
        // Exact halves go to the even neighbour, as every rounding in the game does.
        {10125, "10.12k"},
        {100250, "100.2k"},
        {1000500, "1000k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFormattingUtils::FormatToRoundString(c.value), c.text);
    }
}

TEST(ShortNumberFormat, FloatsAreRoundedHalfToEvenFirst) {
    struct Case {
        float value;
        const char* text;
    };
    // 9999.5 first becomes 10000 and so gains a k, -0.5 becomes 0 without a sign, and 3.0e9 gives
    // the same text as INT_MAX.
    const std::vector<Case> cases = {
        {2.5f, "2"},
        {3.5f, "4"},
        {-0.5f, "0"},
        {9999.5f, "10.00k"},
        {1234.4f, "1234"},
        {3.0e9f, "2147m"},
        {-3.0e9f, "-2147m"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFormattingUtils::FormatToRoundString(c.value), c.text);
    }
}
