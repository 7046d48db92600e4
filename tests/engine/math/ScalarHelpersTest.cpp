/*
 * Checks the scalar helpers of Mathf on small hand-worked values: angle wrapping, interpolation,
 * approximate comparison and noise. Stateless calls are compared directly, and the noise test
 * samples a long slanted line instead.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScalarHelpers, AnglesWrapTheShortWay) {
    // The raw difference of -340 wraps to 20. A difference of exactly half a turn comes out as
    // 180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180.0f);
    // The result isn't wrapped: 350 plus half of 20 is 360, not 0. MoveTowardsAngle does return
    // the target as given, 10, once it is within reach.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0.0f);
    // The value climbs to 2, then comes back by the remaining 1.5 to 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2), 0.5f);
}

TEST(ScalarHelpers, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(ScalarHelpers, ApproximatelyScalesWithMagnitudeAndSignTreatsZeroAsPositive) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the operands, so 0.5 is negligible at a million while 1e-5 is too
    // much at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(ScalarHelpers, PerlinNoiseStaysInRangeAndIsSmooth) {
    // Gradient noise is zero at whole-number coordinates, which maps to the middle of the 0 to 1
    // range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
    float previous = Mathf::PerlinNoise(0.0f, 0.37f);
    bool varies = false;
    for (int i = 1; i < 2000; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        const float n = Mathf::PerlinNoise(x, 0.37f + x * 0.5f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_LT(Mathf::Abs(n - previous), 0.05f);
        // Without this a function returning a constant 0.5 would pass the range and smoothness
        // checks.
        varies = varies || Mathf::Abs(n - 0.5f) > 0.1f;
        previous = n;
    }
    EXPECT_TRUE(varies);
    EXPECT_EQ(Mathf::PerlinNoise(-12.3f, 4.56f), Mathf::PerlinNoise(-12.3f, 4.56f));
}

} // namespace
} // namespace engine
