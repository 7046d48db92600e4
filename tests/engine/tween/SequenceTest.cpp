/*
 * Builds sequences of tweens, intervals and callbacks, steps a World by hand and checks values and
 * the order of events. Box holds the tweened value and a journal that Note and Journal write to,
 * so one Box can serve as a shared log for several tweens. Steps are binary fractions such as 0.25
 * s, which add up exactly, so a step can land right on a callback's time. Sequences start by
 * themselves on the next World step, so building has to be finished before it.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/core/World.h"

using namespace engine;
using tweentest::Box;

TEST(Sequence, TweensAndCallbacksRunInTimelineOrder) {
    World world;
    Box a;
    Box b;
    Box c;
    Box log;
    // 0 -------- 1.0 a          0.25 -- 0.75 c      callback "mid" at 0.75
    // 0 -- 0.5 b (joined)       interval to 1.5, callback "end" at 1.5
    const Sequence sequence = Tweens::Sequence()
                                  .Append(log.Journal(a.To(1.0f, 1.0f), "a"))
                                  .Join(log.Journal(b.To(1.0f, 0.5f), "b"))
                                  .AppendInterval(0.5f)
                                  .AppendCallback(log.Note("end"))
                                  .Insert(0.25f, c.To(1.0f, 0.5f))
                                  .InsertCallback(0.75f, log.Note("mid"));
    log.Journal(sequence, "seq");
    // The joined, inserted and mid-way items all end by 1.0, so the length is a's 1.0 plus the 0.5
    // interval.
    EXPECT_NEAR(sequence.Duration(), 1.5f, 1e-6f);
    world.Step(0.25f);
    EXPECT_NEAR(a.value, 0.25f, 1e-5f);
    EXPECT_NEAR(b.value, 0.5f, 1e-5f);
    EXPECT_EQ(c.value, 0.0f);
    world.Step(0.25f);
    // c was inserted at 0.25, so at 0.5 it has run 0.25 of its 0.5 s.
    EXPECT_NEAR(c.value, 0.5f, 1e-5f);
    EXPECT_EQ(b.value, 1.0f);
    world.Step(0.25f);
    EXPECT_EQ(log.Count("mid"), 1);
    world.Step(0.25f);
    world.Step(0.25f);
    // The clock is at 1.25, inside the interval. The callback sits at the interval's end, not at
    // its start.
    EXPECT_EQ(log.Count("end"), 0);
    world.Step(0.25f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    // Nested callbacks fire as the sweep reaches them, before the sequence's own update.
    const std::vector<std::string> expected{
        "seq.start", "a.start", "a.update", "b.start", "b.update", "seq.update",               // 0.25
        "a.update", "b.update", "b.complete", "seq.update",                                    // 0.5
        "a.update", "mid", "seq.update",                                                       // 0.75
        "a.update", "a.complete", "seq.update",                                                // 1.0
        "seq.update",                                                                          // 1.25
        "end", "seq.update", "seq.complete", "seq.kill", "a.kill", "b.kill"};
    // The nested tweens die with their sequence; the order between them is not part of the contract.
    ASSERT_EQ(log.journal.size(), expected.size());
    // The last three entries are the kills, whose order is left open, so they are cut off here and
    // counted below. The size check above must come first, or end() - 3 could step outside a short
    // journal.
    EXPECT_EQ(std::vector<std::string>(log.journal.begin(), log.journal.end() - 3),
              std::vector<std::string>(expected.begin(), expected.end() - 3));
    EXPECT_EQ(log.Count("a.kill") + log.Count("b.kill") + log.Count("seq.kill"), 3);
}

TEST(Sequence, YoyoLoopsPlayBackwardsAndFireCallbacksOncePerPass) {
    World world;
    Box box;
    const Sequence sequence = Tweens::Sequence()
                                  .AppendCallback(box.Note("start"))
                                  .Append(box.To(10.0f, 1.0f))
                                  .AppendCallback(box.Note("end"))
                                  .SetLoops(2, LoopType::Yoyo);
    world.Step(0.25f);
    EXPECT_EQ(box.journal, (std::vector<std::string>{"start"}));
    for (int i = 0; i < 3; ++i) world.Step(0.25f);
    EXPECT_EQ(box.journal, (std::vector<std::string>{"start", "end"}));
    world.Step(0.25f);
    world.Step(0.25f);
    // At 1.5 s the second pass is 0.5 s in, so the timeline stands at 0.5 and the box at half of
    // 10.
    EXPECT_NEAR(box.value, 5.0f, 1e-5f) << "half-way back";
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_EQ(box.journal, (std::vector<std::string>{"start", "end", "start"}))
        << "the turning point fires once; the start fires again on the way back";
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, RestartLoopsRewindTheirTweens) {
    World world;
    Box first;
    Box second;
    Box log;
    Tweens::Sequence()
        .Append(first.To(1.0f, 0.5f))
        .Append(second.To(1.0f, 0.5f))
        .InsertCallback(0.0f, log.Note("begin"))
        .SetLoops(3);
    for (int i = 0; i < 5; ++i) world.Step(0.25f); // 0.25 into the second loop
    EXPECT_NEAR(first.value, 0.5f, 1e-5f);
    EXPECT_EQ(second.value, 0.0f) << "rewound to its start value";
    EXPECT_EQ(log.Count("begin"), 2);
    // Five more seconds run well past the 3 s total, so a count of 3 also shows that no fourth
    // loop begins.
    world.RunFrames(20, 0.25f);
    EXPECT_EQ(log.Count("begin"), 3);
    EXPECT_EQ(second.value, 1.0f);
}

TEST(Sequence, YoyoOfALoopingSequencePlaysItBackMirrored) {
    World world;
    Box box;
    const Sequence inner =
        Tweens::Sequence().Append(box.To(10.0f, 0.5f)).InsertCallback(0.25f, box.Note("tick")).SetLoops(2);
    // The inner sequence lasts 2 x 0.5 = 1 s and the outer one plays it forwards, then backwards,
    // for 2 s or 16 steps. trail[i] holds the value at (i + 1) * 0.125 s.
    Tweens::Sequence().Append(inner).SetLoops(2, LoopType::Yoyo);
    std::vector<float> trail;
    for (int i = 0; i < 16; ++i) {
        world.Step(0.125f);
        trail.push_back(box.value);
    }
    EXPECT_NEAR(trail[2], 7.5f, 1e-4f);
    // Mirroring has to cover both inner loops. Merely replaying them forwards would give 2.5 at
    // 1.625 s instead of 7.5.
    EXPECT_NEAR(trail[12], trail[2], 1e-4f) << "1.625 s mirrors 0.375 s";
    EXPECT_NEAR(trail[8], trail[6], 1e-4f);
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_EQ(box.Count("tick"), 4) << "each pass over the callback, forwards and backwards, fires it once";
}

TEST(Sequence, SequenceEaseShapesTheWholeTimeline) {
    World world;
    Box box;
    // InQuad: the timeline reaches 0.25 s when half of the 1 s has passed.
    Tweens::Sequence().AppendInterval(1.0f).InsertCallback(0.25f, box.Note("quarter")).SetEase(Ease::InQuad);
    // A quarter of the way, InQuad puts the timeline at 0.25 * 0.25 = 0.0625 s, short of the
    // callback.
    world.Step(0.25f);
    EXPECT_TRUE(box.journal.empty());
    world.Step(0.25f);
    EXPECT_EQ(box.Count("quarter"), 1);
}

TEST(Sequence, PrependAndNestedSequences) {
    World world;
    Box x;
    Box y;
    const Sequence inner = Tweens::Sequence().Append(y.To(1.0f, 0.5f)).Append(y.To(3.0f, 0.5f));
    // Prepend pushes what is already there back by the new tween's length: x runs from 0 to 0.5
    // and inner from 0.5 to 1.5.
    const Sequence outer = Tweens::Sequence().Append(inner).Prepend(x.To(2.0f, 0.5f));
    EXPECT_NEAR(outer.Duration(), 1.5f, 1e-6f);
    world.Step(0.25f);
    EXPECT_NEAR(x.value, 1.0f, 1e-5f);
    EXPECT_EQ(y.value, 0.0f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(x.value, 2.0f);
    EXPECT_NEAR(y.value, 0.5f, 1e-5f);
    world.Step(0.25f);
    world.Step(0.25f);
    // At 1.25 s the second y tween is half-way from 1 to 3. Had it read its start value when it
    // was built, it would go from 0 and show 1.5.
    EXPECT_NEAR(y.value, 2.0f, 1e-5f) << "the second step of the inner sequence starts from where the first ended";
    world.Step(0.25f);
    EXPECT_EQ(y.value, 3.0f);
    EXPECT_FALSE(inner.IsActive()) << "nested tweens die with their sequence";
}

TEST(Sequence, NestedTweensAreDrivenOnlyByTheirSequence) {
    World world;
    coretest::LogCapture log;
    Box box;
    const Tween child = box.To(1.0f, 1.0f);
    const Sequence sequence = Tweens::Sequence().Append(child);
    // Once nested, the child ignores these three calls and logs a message. The plain 0.25 after
    // the step proves it: a pause would leave 0, and InBack would be below zero there.
    child.Kill();
    child.Pause();
    child.SetEase(Ease::InBack);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(log.Contains("inside a sequence"));
    world.Step(0.25f);
    EXPECT_NEAR(box.value, 0.25f, 1e-5f);
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST(Sequence, BuildingIsRefusedOnceThingsHaveStarted) {
    World world;
    coretest::LogCapture log;
    Box box;
    const Tween running = box.To(1.0f, 1.0f);
    const Sequence started = Tweens::Sequence().AppendInterval(1.0f);
    const Sequence a = Tweens::Sequence();
    const Sequence b = Tweens::Sequence().Append(a);
    // b already holds a, so this would close a loop; it is refused with a log message.
    a.Append(b);
    EXPECT_TRUE(log.Contains("can't hold itself"));
    // This step is what starts both running and started, after which neither can be put together
    // any further.
    world.Step(0.25f);
    started.Append(box.To(1.0f, 1.0f)).AppendInterval(3.0f).AppendCallback([] {});
    EXPECT_NEAR(started.Duration(), 1.0f, 1e-6f);
    EXPECT_TRUE(log.Contains("the sequence has started"));
    const Sequence fresh = Tweens::Sequence().Append(running);
    EXPECT_TRUE(log.Contains("the tween has started"));
    EXPECT_EQ(fresh.Duration(), 0.0f);
    // Taken literally, infinite loops would give the sequence no end, so one pass of 1 s is
    // counted.
    const Sequence c = Tweens::Sequence().Append(box.To(1.0f, 1.0f).SetLoops(-1));
    EXPECT_NEAR(c.Duration(), 1.0f, 1e-6f) << "an endless tween runs once inside a sequence";
}

TEST(Sequence, DelayedCallLeavesOnCompleteToTheCaller) {
    World world;
    Box box;
    // The delayed action must not occupy the OnComplete slot, or the caller's own handler would
    // replace it. Both run, the action first.
    Tweens::DelayedCall(0.5f, box.Note("call")).OnComplete(box.Note("done"));
    world.Step(0.25f);
    EXPECT_TRUE(box.journal.empty());
    world.Step(0.25f);
    EXPECT_EQ(box.journal, (std::vector<std::string>{"call", "done"}));
}
