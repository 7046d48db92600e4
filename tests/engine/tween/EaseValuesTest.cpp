/*
 * Checks the easing functions as pure maps from progress to value, with no World or tween
 * involved. A table pins the curve shapes at chosen points, a loop over the enum checks the ends
 * and the clamping, and the last two tests cover the overshoot argument and easing by an
 * AnimationCurve.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

} // namespace

TEST(EaseValues, StandardFormulasAtExactPoints) {
    // The rows can be checked against each other. An in-out ease at 0.25 is half its In form at
    // 0.5, so InOutBounce gives 0.234375 / 2 = 0.1171875, and Out mirrors In, as 1 - 0.234375 =
    // 0.765625.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},    {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.06698730f},
        // Back swings about 8.8 % past its ends at the half-way point.
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const EasePoint& p : points) {
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 2e-6f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
    }
}

TEST(EaseValues, EveryEaseRunsFromZeroToOneAndClampsProgress) {
    // The walk needs the enum values to be contiguous, with Linear first and InOutBounce last. An
    // ease placed outside that range would not be checked here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << "ease " << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << "ease " << e;
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), Easing::Evaluate(ease, 0.0f)) << "ease " << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), Easing::Evaluate(ease, 1.0f)) << "ease " << e;
    }
}

TEST(EaseValues, OvershootShapesTheBackFamily) {
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f) << "no overshoot is a plain cubic";
    // By the usual back formula, 1 + (s + 1)(t - 1)^3 + s(t - 1)^2, an overshoot of 3 gives 1 -
    // 0.5 + 0.75 = 1.25 at half-way, against about 1.088 by default.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.5f));
}

TEST(EaseValues, CurveTimeIsStretchedToItsLastKey) {
    // Authored over 4 s from 0 to 2: progress 0.25 reads the curve at 1 s.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 2.0f);
    EXPECT_NEAR(Easing::Evaluate(curve, 0.25f), 0.5f, 1e-6f);
    // Only time is normalised: progress 1 reads the key at 4 s and returns its value 2, not 1.
    EXPECT_NEAR(Easing::Evaluate(curve, 1.0f), 2.0f, 1e-6f) << "the curve's values are its own";
    EXPECT_NEAR(Easing::Evaluate(AnimationCurve(), 0.3f), 0.3f, 1e-6f) << "a curve with no keys eases linearly";
}
