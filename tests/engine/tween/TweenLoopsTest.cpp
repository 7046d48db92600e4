/*
 * Steps looped tweens through a world by hand and compares value, elapsed time and callback counts
 * with figures worked out beforehand. The World comes first in each test because its Step is what
 * moves the tweens, while a Box holds the float being tweened and the journal of its callbacks.
 * Values in mid-loop get a small tolerance.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/World.h"

using namespace engine;
using tweentest::Box;

namespace {

struct LoopCase {
    LoopType type;
    int loops;
    float seconds; // played in steps of 0.25 s
    float expected;
};

} // namespace

TEST(TweenLoops, EachLoopTypeAtExactPoints) {
    // A linear 0 -> 10 tween of 1 s.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f},     {LoopType::Restart, 3, 3.0f, 10.0f},
        {LoopType::Yoyo, 3, 0.5f, 5.0f},         {LoopType::Yoyo, 3, 1.25f, 7.5f},
        {LoopType::Yoyo, 3, 2.25f, 2.5f},        {LoopType::Yoyo, 3, 3.0f, 10.0f},
        {LoopType::Yoyo, 2, 2.0f, 0.0f},         {LoopType::Incremental, 3, 1.25f, 12.5f},
        {LoopType::Incremental, 3, 3.0f, 30.0f},
    };
    for (const LoopCase& c : cases) {
        World world;
        Box box;
        const Tween tween = box.To(10.0f, 1.0f).SetLoops(c.loops, c.type);
        // The added half rounds to the nearest step, so a quotient just under a whole number is
        // not cut down: 1.25 / 0.25 + 0.5 = 5.5 gives 5 steps.
        const int steps = static_cast<int>(c.seconds / 0.25f + 0.5f);
        for (int i = 0; i < steps; ++i) world.Step(0.25f);
        // Incremental at 1.25 s has one whole loop worth 10 and a quarter of the next worth 2.5,
        // hence 12.5.
        EXPECT_NEAR(box.value, c.expected, 1e-4f) << "loop type " << static_cast<int>(c.type) << ", " << c.loops
                                                   << " loops, at " << c.seconds << " s";
        // A case that stops exactly at the end of its last loop expects a finished tween, so the
        // comparison is strict.
        EXPECT_EQ(tween.IsActive(), c.seconds < c.loops * 1.0f);
    }
}

TEST(TweenLoops, YoyoPlaysTheEaseBackwardsInTime) {
    World world;
    Box box;
    box.To(10.0f, 1.0f, Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    // Five steps reach 1.25 s. OutQuad at 0.75 is 1 - 0.25 * 0.25 = 0.9375; easing the way back
    // afresh would give 5.625 instead.
    for (int i = 0; i < 5; ++i) world.Step(0.25f);
    // A quarter into the way back is the mirror of three quarters out.
    EXPECT_NEAR(box.value, 10.0f * 0.9375f, 1e-4f);
}

TEST(TweenLoops, DelayComesOnceAndABigStepCrossesSeveralLoops) {
    World world;
    Box box;
    const Tween tween = box.Journal(box.To(10.0f, 0.1f).SetLoops(5).SetDelay(0.2f), "t");
    world.Step(0.25f); // 0.05 s into the first loop
    EXPECT_NEAR(box.value, 5.0f, 1e-3f);
    // The steps add up to 0.525 s; less the 0.2 s delay that is 0.325 s, or three loops and a
    // quarter of the fourth.
    world.Step(0.275f); // into the fourth loop
    EXPECT_NEAR(tween.Elapsed(), 0.325f, 1e-5f);
    EXPECT_NEAR(tween.Elapsed(false), 0.025f, 1e-5f);
    EXPECT_NEAR(box.value, 2.5f, 1e-3f);
    EXPECT_NEAR(tween.Duration(), 0.5f, 1e-6f);
    EXPECT_NEAR(tween.Duration(false), 0.1f, 1e-6f);
    // Only 0.175 s is left, so this step overshoots the end and must still land on 10 with one
    // completion.
    world.Step(0.25f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(box.Count("t.complete"), 1);
}

TEST(TweenLoops, EndlessLoopsNeverCompleteAndCanOnlyBeKilled) {
    World world;
    Box box;
    const Tween tween = box.Journal(box.To(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo), "t");
    world.RunSeconds(100.0f, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // Without a last loop there is no end to jump to, so the call reports false and the tween
    // lives on.
    EXPECT_FALSE(tween.Complete());
    EXPECT_TRUE(tween.IsActive());
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(box.Count("t.complete"), 0);
    EXPECT_EQ(box.Count("t.kill"), 1);
    // Starting belongs to the whole tween, not to a loop: 100 s of 0.5 s loops still record it
    // once.
    EXPECT_EQ(box.Count("t.start"), 1);
}
