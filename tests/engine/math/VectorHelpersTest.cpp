/*
 * Covers the vector types: tolerant equality, normalising, angles, projections, arc interpolation,
 * integer rounding and division, and conversions between dimensions. Many cases feed zero vectors,
 * zero divisors or extreme values, where a plain formula would give NaN or overflow. Inexact float
 * results go through ExpectNear, others through the vectors' own equality.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(VectorHelpers, EqualityAndNormalisationUseTheEngineTolerances) {
    // A difference of 9e-6 counts as equal and one of 2e-5 doesn't. Tests that use EXPECT_EQ on
    // vectors rely on this slack.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    // A vector this short normalises to zero. The component is compared because vector equality
    // would accept an unchanged 9e-6 as zero.
    EXPECT_EQ(Vector3(9e-6f, 0, 0).normalized().x, 0.0f);
    EXPECT_EQ(Vector3::zero.normalized().x, 0.0f);
    EXPECT_EQ(Vector2(0, 3).normalized(), Vector2::up);
    EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
}

TEST(VectorHelpers, AnglesAreDegreesAndSignedByAxis) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f);
    // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::zero), 0.0f);
    EXPECT_NEAR(Vector3::Angle({2, 0, 0}, {-3, 3, 0}), 135.0f, 1e-4f);
    // Turning forward to right is clockwise seen from above: positive about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
    // In two dimensions a counterclockwise turn is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
}

TEST(VectorHelpers, ProjectionsReflectionsAndClamps) {
    // The length of the axis must not matter: projecting on (0, 2, 0) still gives 4, not 8.
    ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5});
    ExpectNear(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
    ExpectNear(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2});
    ExpectNear(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // The step of 3 is longer than the way left, so the result stops on the target.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1), {0, 0, 0});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, -1), {-10, 0, 0});
    // The order of the operands matters; swapping them would give left.
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(VectorHelpers, SlerpAndRotateTowardsFollowTheArc) {
    // Direction and length are blended separately: halfway round the arc is 45 degrees, and
    // halfway from 2 to 4 is a length of 3.
    ExpectNear(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3(0.70710678f, 0, 0.70710678f) * 3.0f);
    // Opposite directions leave the plane of the turn open, so the test asks just for unit length
    // and a right angle to the start.
    const Vector3 halfTurn = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(halfTurn.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfTurn, Vector3::right), 0.0f, 1e-5f);
    // Steering rates are radians per second.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::right * 5.0f, Mathf::PI / 6.0f, 1.0f);
    // The two limits work independently: the turn stops at PI / 6, or 30 degrees, and the length
    // grows by 1 toward 5, reaching 2.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, turned), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 2.0f, 1e-5f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 0.0f), Vector3::right);
}

TEST(VectorHelpers, IntegerVectorsRoundHalfToEvenAndNeverDivideByZero) {
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1.9f, 1e20f}), Vector3Int(-1, 1, INT_MAX));
    // Integer division drops the fraction toward zero, so -7 / 2 is -3.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(7, -7) / 0, Vector2Int::zero);
    // Negating INT_MIN doesn't fit in an int, so that component saturates while the others divide
    // normally.
    EXPECT_EQ(Vector3Int(INT_MIN, 4, 0) / -1, Vector3Int(INT_MAX, -4, 0));
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {2, 3, 6}), 7.0f);
    Vector2Int clamped(5, -5);
    clamped.Clamp({0, 0}, {3, 3});
    EXPECT_EQ(clamped, Vector2Int(3, 0));
}

TEST(VectorHelpers, ConversionsBetweenDimensions) {
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    // Going up a dimension fills z with 0, and going down drops the last component.
    EXPECT_EQ(Vector2(1, 2).ToVector3(), Vector3(1, 2, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Int(1, 2, 3).ToVector3(), Vector3(1, 2, 3));
}

} // namespace
} // namespace engine
