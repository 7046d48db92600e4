/*
 * Pins down the rotation conventions of Quaternion: which way positive angles turn, the order in
 * which Euler angles combine, and what happens on degenerate input. Results are checked against
 * directions worked out by hand or against rotations built another way. Most checks compare what a
 * rotation does to a vector, or use a dot product that ignores the quaternion's overall sign. The
 * tests share the two helpers below but no state, so their order doesn't matter.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float tolerance = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected, float eps = tolerance) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// A quaternion and its negation are the same rotation, so the dot of two matching unit quaternions
// is 1 or -1, and Abs accepts both. The dot is the cosine of half the angle between them, so a
// slack of 1e-5 lets through about half a degree. Use ExpectNear on rotated vectors where that is
// too coarse.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(Mathf::Abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(RotationConvention, EulerAxesTurnTheWayTheGameExpects) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // A pitch of 30 takes forward (0, 0, 1) to (0, -sin 30, cos 30) = (0, -0.5, 0.866). The
    // quarter and half turns land on whole axes, so a flipped sign shows up as the opposite axis.
    const Case cases[] = {
        {{30, 0, 0}, Vector3::forward, {0.0f, -0.5f, 0.866025404f}},  // positive pitch looks down
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 180, 0}, Vector3::right, Vector3::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(RotationConvention, EulerAppliesZThenXThenY) {
    // The rightmost factor acts on a vector first: roll about forward, then pitch about right,
    // then yaw about up.
    const Quaternion composed = Quaternion::AngleAxis(20, Vector3::up) * Quaternion::AngleAxis(10, Vector3::right) *
                                Quaternion::AngleAxis(30, Vector3::forward);
    const Quaternion euler = Quaternion::Euler(10, 20, 30);
    // Compared component by component, so here the sign must match as well, which
    // ExpectSameRotation would not notice.
    EXPECT_NEAR(euler.x, composed.x, tolerance);
    EXPECT_NEAR(euler.y, composed.y, tolerance);
    EXPECT_NEAR(euler.z, composed.z, tolerance);
    EXPECT_NEAR(euler.w, composed.w, tolerance);
}

TEST(RotationConvention, EulerAnglesReadBackInZeroTo360AndRoundTrip) {
    struct Case {
        Vector3 input;
        Vector3 readBack;
    };
    // Negative angles come back with 360 added, so -10 reads as 350, and 370 loses a full turn and
    // reads as 10.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 135, 270}, {45, 135, 270}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << "," << c.input.y << "," << c.input.z);
        const Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
        // Floats near 350 are about 3e-5 apart, so the default tolerance of 1e-5 would be finer
        // than the type can hold.
        ExpectNear(angles, c.readBack, 1e-3f);
        ExpectSameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.input));
    }
}

TEST(RotationConvention, EulerAnglesAtStraightUpOrDownKeepTheRotation) {
    // At a pitch of 90 or -90 yaw and roll turn about the same line, so many angle triples give
    // one rotation and 40 and 25 need not come back. The test therefore checks the rotation and
    // not the angles; 89.99 covers the approach to that point.
    for (const float pitch : {90.0f, -90.0f, 89.99f}) {
        SCOPED_TRACE(pitch);
        const Quaternion q = Quaternion::Euler(pitch, 40, 25);
        const Vector3 angles = q.eulerAngles();
        EXPECT_GE(angles.x, 0.0f);
        EXPECT_LT(angles.x, 360.0f);
        // Two directions that aren't parallel fix a rotation completely, so forward and up are
        // enough.
        ExpectNear(Quaternion::Euler(angles) * Vector3::forward, q * Vector3::forward, 1e-3f);
        ExpectNear(Quaternion::Euler(angles) * Vector3::up, q * Vector3::up, 1e-3f);
    }
}

TEST(RotationConvention, LookRotationAimsForwardAndKeepsUpright) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Straight up and straight down are parallel to the usual up direction, which leaves no cross
    // product to take right from. The inputs aren't all unit length, hence the normalized() below.
    const Vector3 directions[] = {{1, 2, 3}, {0, 0, -1}, {-4, 0, 0.5f}, {0, 1, 0}, {0, -1, 0}};
    for (const Vector3 direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << "," << direction.y << "," << direction.z);
        const Quaternion q = Quaternion::LookRotation(direction);
        ExpectNear(q * Vector3::forward, direction.normalized());
        // Right stays horizontal so a tank aimed anywhere doesn't roll.
        EXPECT_NEAR((q * Vector3::right).y, 0.0f, tolerance);
    }
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);
    // The second argument chooses where up should point; here it is already perpendicular to
    // forward, so it is met exactly.
    ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
}

TEST(RotationConvention, SlerpMidpointIsHalfTheTurnAndClampsT) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    // A t of 2 is held at 1 and stops at 90 degrees, while the unclamped call carries on to 180.
    ExpectSameRotation(Quaternion::Slerp(from, to, 2.0f), to);
    ExpectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    // Takes the short way even when the target is stored with the opposite sign.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    // The long way round is -270 degrees, which would put the midpoint at a yaw of -135.
    ExpectSameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(RotationConvention, RotateTowardsStepsAtMostMaxDegrees) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    ExpectSameRotation(step, Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 500.0f), to);
    // With no angle left to turn, a fraction such as 5 / 0 would be meaningless, yet the target
    // must still come back.
    ExpectSameRotation(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(RotationConvention, FromToRotationTurnsOneDirectionOntoAnother) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward, Vector3::right},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::up, Vector3::down},  // opposite: any half turn will do
        {Vector3::forward, {0, 0, 5}},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << "," << from.z);
        // Lengths play no part in the rotation, so both sides are normalised before comparing.
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(RotationConvention, InverseUndoesAndAngleMeasuresTheTurn) {
    const Quaternion q = Quaternion::Euler(15, 70, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 60)), 60.0f, 1e-3f);
    // A zero axis names no direction to turn about and yields no turn.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

} // namespace
} // namespace engine
