/*
 * Checks when tweens start, move and end by stepping a world by known amounts and reading the
 * tweened floats and journals afterwards. Values are set only through the tween phase of a step,
 * except that From writes its start at once. Delay, time scale, pause and ease each change how
 * much of a step reaches the value, so the expected numbers follow from the step lengths added up
 * so far.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"

using namespace engine;
using tweentest::Box;

TEST(TweenTiming, DefaultEaseIsOutQuadAndTheTweenEndsOnTime) {
    World world;
    Box box;
    const Tween tween = Tweens::To([&] { return box.value; }, [&](float v) { box.value = v; }, 10.0f, 1.0f);
    EXPECT_EQ(box.value, 0.0f) << "nothing moves before the tween phase";
    world.Step(0.25f);
    // OutQuad is 1 - (1 - t)^2: at t = 0.25 that is 0.4375, and at t = 0.5 it is 0.75, each times
    // 10.
    EXPECT_NEAR(box.value, 4.375f, 1e-5f);
    world.Step(0.25f);
    EXPECT_NEAR(box.value, 7.5f, 1e-5f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-6f);
    EXPECT_EQ(tween.Duration(), 1.0f);
    world.Step(0.25f);
    EXPECT_TRUE(tween.IsActive());
    world.Step(0.25f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    World world;
    Box box;
    box.Journal(box.To(10.0f, 1.0f).SetDelay(0.5f), "t");
    world.Step(0.25f);
    box.value = 2.0f; // moved by other code during the delay
    world.Step(0.25f);
    // Two steps of 0.25 s land exactly on the end of the delay, so the tween starts and updates
    // with no progress yet. It has therefore read 2 as its start value and not moved it.
    EXPECT_EQ(box.journal, (std::vector<std::string>{"t.start", "t.update"}));
    EXPECT_EQ(box.value, 2.0f);
    world.Step(0.25f);
    // The way left is 10 - 2 = 8, and a quarter of the 1 s length has passed.
    EXPECT_NEAR(box.value, 2.0f + 8.0f * 0.25f, 1e-5f);
    // A step that overruns the delay moves the tween by the rest.
    Box late;
    late.To(1.0f, 1.0f).SetDelay(0.1f);
    world.Step(0.25f);
    // Of the 0.25 s step the delay takes 0.1 s, which leaves 0.15 s of a linear 0 to 1 tween.
    EXPECT_NEAR(late.value, 0.15f, 1e-5f);
}

TEST(TweenTiming, ZeroLengthTweenCompletesOnItsFirstStepWithCallbacksInOrder) {
    World world;
    Box box;
    const Tween tween = box.Journal(box.To(5.0f, 0.0f), "t");
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(box.value, 0.0f);
    Time::SetTimeScale(0.0f); // even a stopped game clock completes it
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(box.value, 5.0f);
    // The update that writes the end value comes before completion, and the kill is last.
    EXPECT_EQ(box.journal, (std::vector<std::string>{"t.start", "t.update", "t.complete", "t.kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTiming, UnscaledTweensRunAtTimeScaleZero) {
    World world;
    Box scaled;
    Box unscaled;
    scaled.To(1.0f, 1.0f);
    unscaled.To(1.0f, 1.0f).SetUpdate(true);
    int scaledCalls = 0;
    int unscaledCalls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++scaledCalls; });
    // The last argument puts this call on unscaled time, so its 0.3 s run out in the second step
    // while the game clock stands still.
    Tweens::DelayedCall(0.3f, [&] { ++unscaledCalls; }, true);
    Time::SetTimeScale(0.0f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_NEAR(unscaled.value, 0.5f, 1e-5f);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Time::SetTimeScale(2.0f);
    // At scale 2 this step is 0.4 s of game time, enough to pass the scaled call's 0.3 s at once.
    // The unscaled tween gets the plain 0.2 s on top of its 0.5.
    world.Step(0.2f);
    EXPECT_NEAR(scaled.value, 0.4f, 1e-5f) << "scaled tweens follow the time scale";
    EXPECT_NEAR(unscaled.value, 0.7f, 1e-5f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST(TweenTiming, TweenMadeInACallbackStartsOnTheNextStep) {
    World world;
    Box first;
    Box second;
    Tween made;
    first.To(1.0f, 0.25f).OnComplete([&] { made = second.To(1.0f, 1.0f); });
    world.Step(0.25f);
    ASSERT_TRUE(made.IsActive());
    // A tween made while the step is running gets none of that step, so its first progress is the
    // full 0.25 s of the next one.
    EXPECT_EQ(made.Elapsed(), 0.0f);
    EXPECT_EQ(second.value, 0.0f);
    world.Step(0.25f);
    EXPECT_NEAR(second.value, 0.25f, 1e-5f);
}

TEST(TweenTiming, RelativeAndFromTweens) {
    World world;
    Box relative{3.0f, {}};
    relative.To(2.0f, 0.5f).SetRelative();
    Box from{3.0f, {}};
    from.To(10.0f, 0.5f).From();
    EXPECT_EQ(from.value, 10.0f) << "a From tween jumps to its start at once";
    Box fromRelative{3.0f, {}};
    // With true the given 1 is an offset from the current value: the tween jumps to 3 + 1 = 4 and
    // runs back to 3.
    fromRelative.To(1.0f, 0.5f).From(true);
    EXPECT_EQ(fromRelative.value, 4.0f);
    world.Step(0.25f);
    // SetRelative makes the 2 an offset, so the tween goes from 3 to 5 and is at 4 half-way.
    EXPECT_NEAR(relative.value, 4.0f, 1e-5f);
    // Half-way from 10 back to the 3 the box held before: (10 + 3) / 2.
    EXPECT_NEAR(from.value, 6.5f, 1e-5f);
    world.Step(0.25f);
    EXPECT_EQ(relative.value, 5.0f);
    EXPECT_EQ(from.value, 3.0f);
    EXPECT_EQ(fromRelative.value, 3.0f);
}

TEST(TweenTiming, PausedTweensHoldUntilPlayed) {
    World world;
    Box box;
    const Tween tween = box.To(1.0f, 1.0f);
    world.Step(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    world.Step(0.25f);
    EXPECT_NEAR(box.value, 0.25f, 1e-5f);
    tween.Play();
    world.Step(0.25f);
    // The time spent paused is not made up: three steps have run, but only two of them count.
    EXPECT_NEAR(box.value, 0.5f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST(TweenTiming, EaseCurveShapesTheTween) {
    World world;
    Box box;
    // Reaches the end value half-way through and holds it.
    const AnimationCurve curve({Keyframe{0.0f, 0.0f, 2.0f, 2.0f}, Keyframe{0.5f, 1.0f, 2.0f, 0.0f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
    box.To(8.0f, 1.0f).SetEase(curve);
    world.Step(0.25f);
    // In the first half both tangents equal the slope of 2, so the curve is a straight line there
    // and gives 0.5 at a quarter, times 8.
    EXPECT_NEAR(box.value, 4.0f, 1e-4f);
    world.Step(0.25f);
    EXPECT_NEAR(box.value, 8.0f, 1e-4f);
}

TEST(TweenTiming, NoWorldMeansNoTween) {
    // The switch is global, so it is turned back on right after the tween is made and does not
    // silence later tests.
    Debug::SetStderrEnabled(false);
    Box box;
    const Tween tween = box.To(1.0f, 1.0f);
    Debug::SetStderrEnabled(true);
    EXPECT_TRUE(tween.IsNull());
    EXPECT_FALSE(tween.IsActive());
    // Killing through a null handle must be harmless, and with no tweens at all KillAll reports 0.
    tween.Kill();
    EXPECT_EQ(Tweens::KillAll(), 0);
}
