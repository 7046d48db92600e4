/*
 * Fixes how Mathf turns floating-point values into integers: halves go to the even neighbour,
 * out-of-range values stick at the int limits and NaN becomes 0. Each test walks a table of inputs
 * and expected results, with SCOPED_TRACE naming the input that failed.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 2.4999998 and 2.5000002 are the floats on either side of 2.5, so they show that the even
    // rule applies to the exact half alone.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {2.4999998f, 2}, {2.5000002f, 3}, {-7.6f, -8}, {0.0f, 0},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Mathf::RoundToInt(value), expected);
        // Negative zero compares equal to 0.0f, so either sign of zero passes for -0.5.
        EXPECT_EQ(Mathf::Round(value), static_cast<float>(expected));
    }
}

TEST(Rounding, TruncFloorAndCeilSaturateInsteadOfOverflowing) {
    struct Case {
        float value;
        int trunc;
        int floor;
        int ceil;
        int round;
    };
    // A plain cast of NaN or of a value outside int is undefined in C++, so these results have to
    // come from explicit handling.
    const Case cases[] = {
        {2.9f, 2, 2, 3, 3},
        {-2.9f, -2, -3, -2, -3},
        {1e20f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-1e20f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {std::nanf(""), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.trunc);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    }
}

TEST(Rounding, SaturatingToIntHandlesEveryDouble) {
    // A double holds both int limits exactly, so the table can step one past each. In-range values
    // drop their fraction toward zero: 2147483646.7 gives 2147483646 and -3.99 gives -3.
    const std::pair<double, int> cases[] = {
        {std::nan(""), 0},
        {INFINITY, INT_MAX},
        {-INFINITY, INT_MIN},
        {1e20, INT_MAX},
        {-1e20, INT_MIN},
        {2147483647.0, INT_MAX},
        {2147483648.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483649.0, INT_MIN},
        {2147483646.7, 2147483646},
        {-3.99, -3},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Mathf::SaturatingToInt(value), expected);
    }
}

TEST(Rounding, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // 5 is nearer to 4 than to 8, while 6 is 2 away from both and the tie goes up. After INT_MAX
    // the next power would be 2^31, which an int can't hold, so 1 << 30 is expected. Zero and
    // negatives give 0.
    const Case cases[] = {
        {0, false, 0, 0},       {1, true, 1, 1},     {3, false, 4, 4},          {5, false, 8, 4},
        {6, false, 8, 8},       {64, true, 64, 64},  {-8, false, 0, 0},         {INT_MAX, false, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

} // namespace
} // namespace engine
