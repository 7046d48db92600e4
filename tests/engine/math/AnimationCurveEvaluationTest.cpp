/*
 * Checks curve evaluation between, at and beyond the keys, and the rules for editing the key list.
 * A key is written as time, value, in-tangent and out-tangent, and a segment is a cubic shaped by
 * the out-tangent on its left and the in-tangent on its right.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(AnimationCurveEvaluation, HitsKeysAndClampsOutsideTheRange) {
    const AnimationCurve curve{{0, 1, 0, 0}, {2, 5, 0, 0}, {3, -1, 0, 0}};
    // Times before the first key or after the last take that key's value. With flat tangents the
    // middle of a segment is the average: (1 + 5) / 2 = 3.
    const std::pair<float, float> cases[] = {{0, 1}, {2, 5}, {3, -1}, {-10, 1}, {99, -1}, {1, 3}};
    for (const auto& [time, value] : cases) {
        SCOPED_TRACE(time);
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    }
}

TEST(AnimationCurveEvaluation, TangentsShapeTheSegment) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 7.5f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // smoothstep: slow start
    // A steep out-tangent overshoots the next key's value mid-segment.
    const AnimationCurve bulge{{0, 0, 0, 8}, {1, 1, 0, 0}};
    EXPECT_GT(bulge.Evaluate(0.5f), 1.0f);
    // An infinite tangent makes a step: the left value holds until the next key's time is reached.
    const AnimationCurve step{{0, 2, 0, INFINITY}, {1, 7, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 7.0f);
}

TEST(AnimationCurveEvaluation, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{3, 4, 0, 0}}).Evaluate(-1), 4.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 6).Evaluate(0.3f), 6.0f);
    // Start and end share one time, and the end value is the one that remains.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 9).Evaluate(0), 9.0f);
}

TEST(AnimationCurveEvaluation, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, or -1 when it is refused for a duplicate or
    // NaN time; a refusal leaves the existing key as it was.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(NAN, 5), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 10.0f);
    // An index out of range is ignored.
    curve.RemoveKey(7);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.keys().front().time, 1.0f);
    // Keys are sorted, and of two at the same time the first given stays: time 5 keeps value 1,
    // not 3.
    curve.SetKeys({{5, 1, 0, 0}, {4, 2, 0, 0}, {5, 3, 0, 0}});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 4.0f);
    EXPECT_EQ(curve.Evaluate(5), 1.0f);
}

} // namespace
} // namespace engine
