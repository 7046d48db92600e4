/*
 * Runs the SmoothDamp functions frame by frame, as a game loop would, and checks that they settle
 * on the target without passing it. The velocity is passed by reference and carries the motion
 * between calls, so each simulated value needs its own variable that persists through the loop.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float frame = 1.0f / 60.0f;

TEST(SmoothDamp, FloatConvergesWithoutOvershoot) {
    for (const float start : {0.0f, 20.0f}) {
        SCOPED_TRACE(start);
        const float target = 10.0f;
        float value = start;
        float velocity = 0.0f;
        // 600 frames are 10 seconds, over 30 times the smoothing time of 0.3, so the value has
        // long settled.
        for (int i = 0; i < 600; ++i) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, frame);
            // Min and Max let one pair of checks serve both the rising and the falling start.
            ASSERT_GE(value, Mathf::Min(start, target));
            ASSERT_LE(value, Mathf::Max(start, target));
        }
        EXPECT_NEAR(value, target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(SmoothDamp, MaxSpeedLimitsEachStep) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 30; ++i) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, frame);
        // At 5 units per second a frame may cover about 0.083; the extra 1% absorbs rounding.
        EXPECT_LE(value - before, 5.0f * frame * 1.01f);
    }
}

TEST(SmoothDamp, PausedFrameLeavesStateUntouched) {
    float velocity = 2.0f;
    // Already at the target with no time passing, a velocity worked out as distance over time
    // would be 0 / 0. The stored velocity must survive the pause.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
    Vector3 velocity3 = Vector3::zero;
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::one, Vector3::one, velocity3, 0.3f, Mathf::Infinity, 0.0f), Vector3::one);
    EXPECT_FALSE(std::isnan(velocity3.x));
}

TEST(SmoothDamp, AngleTakesTheShortWayRound) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 600; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, frame);
    // From 350 the short way to 10 is up by 20, and the result isn't wrapped, so it settles at
    // 370.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(SmoothDamp, VectorConvergesWithoutOvershoot) {
    const Vector3 start{0, 0, 0};
    const Vector3 target{3, -4, 12};
    Vector3 value = start;
    Vector3 velocity = Vector3::zero;
    for (int i = 0; i < 600; ++i) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, frame);
        // The dot product measures progress along the straight path; at the target it equals the
        // squared distance, 9 + 16 + 144 = 169, so a larger value means overshoot.
        ASSERT_LE(Vector3::Dot(value - start, target - start), (target - start).sqrMagnitude() * 1.00001f);
    }
    EXPECT_EQ(value, target);
    Vector2 velocity2 = Vector2::zero;
    Vector2 value2 = Vector2::zero;
    for (int i = 0; i < 600; ++i) value2 = Vector2::SmoothDamp(value2, {1, 1}, velocity2, 0.25f, 100.0f, frame);
    EXPECT_EQ(value2, Vector2(1, 1));
}

} // namespace
} // namespace engine
