/*
 * Covers the ways a tween can end early: through its handle, by target, all at once, with its
 * object, from inside a callback or through an exception. The checks look at where the value stays
 * and which callbacks fire, using Box's journal. Handles are used on purpose after their tween has
 * ended, since they may outlive it and even its World.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenTestSupport.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;
using tweentest::Box;

TEST(TweenKill, KillWithoutCompletingDropsOnCompleteButFiresOnKill) {
    World world;
    Box box;
    const Tween tween = box.Journal(box.To(10.0f, 1.0f), "t");
    world.Step(0.25f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // Killing again does nothing, which is why the journal holds a single t.kill.
    tween.Kill();
    world.RunFrames(60);
    EXPECT_NEAR(box.value, 2.5f, 1e-5f) << "a killed tween stays where it was";
    EXPECT_EQ(box.journal, (std::vector<std::string>{"t.start", "t.update", "t.kill"}));
}

TEST(TweenKill, KillWithCompleteJumpsToTheEnd) {
    World world;
    Box box;
    const Tween tween = box.Journal(box.To(10.0f, 1.0f).SetDelay(5.0f), "t");
    world.Step(0.25f);
    // The 5 s delay is far from over, yet completing skips it and still fires the full set of
    // callbacks in order, with start and update before complete.
    tween.Kill(true);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(box.journal, (std::vector<std::string>{"t.start", "t.update", "t.complete", "t.kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenKill, KillAllStopsTweensSequencesAndDelayedCalls) {
    World world;
    Box a;
    Box b;
    Box endless;
    int called = 0;
    a.To(1.0f, 1.0f);
    Tweens::Sequence().Append(b.To(1.0f, 1.0f)).AppendCallback([&] { ++called; });
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    endless.Journal(endless.To(1.0f, 1.0f).SetLoops(-1), "endless");
    world.Step(0.25f);
    // The four are a, the sequence, the delayed call and the endless tween. b is nested, so it
    // counts as part of its sequence.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 4);
    EXPECT_EQ(Tweens::KillAll(), 4);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    world.RunFrames(120);
    EXPECT_NEAR(a.value, 0.25f, 1e-5f);
    EXPECT_NEAR(b.value, 0.25f, 1e-5f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(endless.Count("endless.kill"), 1);
}

TEST(TweenKill, KillAllCompletingFinishesWhatCanEnd) {
    World world;
    Box a;
    Box endless;
    int called = 0;
    a.To(3.0f, 1.0f);
    Tweens::Sequence().AppendInterval(2.0f).AppendCallback([&] { ++called; });
    endless.Journal(endless.To(1.0f, 1.0f).SetLoops(-1), "endless");
    world.Step(0.25f);
    EXPECT_EQ(Tweens::KillAll(true), 3);
    EXPECT_EQ(a.value, 3.0f);
    // Completing the sequence carries it across its callback at 2 s, so the callback runs although
    // only 0.25 s had passed.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(endless.Count("endless.complete"), 0) << "an endless loop can't complete";
    EXPECT_EQ(endless.Count("endless.kill"), 1);
}

TEST(TweenKill, KillByTargetLeavesOtherTweens) {
    World world;
    Transform* tank = GameObject::Create("tank")->transform();
    Transform* turret = GameObject::Create("turret")->transform();
    DOMove(tank, Vector3(10.0f, 0.0f, 0.0f), 1.0f);
    // The accessor form of To targets its object just as the shortcuts do.
    Tweens::To(tank, &Transform::localScale, &Transform::SetLocalScale, Vector3::one * 2.0f, 1.0f);
    DOMove(turret, Vector3(0.0f, 5.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(Tweens::IsTweening(tank));
    // Both tweens on tank go, and this happens before the first step, so neither has written a
    // value yet: the position stays zero and the scale one.
    EXPECT_EQ(Tweens::Kill(tank), 2);
    EXPECT_FALSE(Tweens::IsTweening(tank));
    EXPECT_TRUE(Tweens::IsTweening(turret));
    world.Step(0.25f);
    EXPECT_EQ(tank->position(), Vector3::zero);
    EXPECT_EQ(tank->localScale(), Vector3::one);
    EXPECT_EQ(turret->position(), Vector3(0.0f, 1.25f, 0.0f));
}

TEST(TweenKill, DestroyedTargetOrLinkStopsTheTweenSilently) {
    World world;
    GameObject* shell = GameObject::Create("shell");
    Box box;
    const Tween move = box.Journal(DOMove(shell->transform(), Vector3(0.0f, 0.0f, 10.0f), 1.0f), "move");
    // A getter/setter tween linked to the object it works for.
    const Tween linked = box.Journal(box.To(1.0f, 1.0f).SetLink(shell), "linked");
    world.Step(0.25f);
    Object::Destroy(shell);
    world.Step(0.25f); // destroyed at the end of this frame
    // Read after the step because the object lives until the end of that frame, and its tweens may
    // still move the value up to then.
    const float valueAtDestroy = box.value;
    world.RunFrames(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(box.value, valueAtDestroy);
    EXPECT_EQ(box.Count("move.complete") + box.Count("move.kill") + box.Count("linked.kill"), 0)
        << "their callbacks belong to the dead object";
}

TEST(TweenKill, KillingFromInsideCallbacksIsSafe) {
    World world;
    Box self;
    Box other;
    Box third;
    Tween otherTween = other.To(1.0f, 1.0f);
    // Declared before it is assigned because the callback captures it by reference and needs the
    // finished handle when it runs.
    Tween selfTween;
    selfTween = self.Journal(self.To(1.0f, 1.0f), "self").OnUpdate([&] {
        selfTween.Kill();
        // Ends a different tween in the middle of the same update pass, so the pass must cope with
        // entries vanishing while it runs.
        otherTween.Kill(true);
    });
    // KillAll from a completion, with a tween made by that same callback surviving it.
    Tween survivor;
    // A zero duration completes on the first step. KillAll then runs inside the completion of one
    // of the tweens it covers, and survivor is made after it, so it is spared.
    third.To(1.0f, 0.0f).OnComplete([&] {
        Tweens::KillAll();
        survivor = third.To(5.0f, 1.0f);
    });
    world.Step(0.25f);
    EXPECT_FALSE(selfTween.IsActive());
    EXPECT_EQ(self.Count("self.kill"), 1);
    EXPECT_EQ(self.Count("self.complete"), 0);
    EXPECT_EQ(other.value, 1.0f);
    EXPECT_TRUE(survivor.IsActive());
    world.Step(0.25f);
    // survivor starts from the 1 that third had reached and has advanced by this one step only: 1
    // + 4 * 0.25 = 2. Advancing in the frame that made it as well would give 3.
    EXPECT_NEAR(third.value, 1.0f + 4.0f * 0.25f, 1e-5f);
}

TEST(TweenKill, CompleteFromItsOwnUpdateFinishesOnce) {
    World world;
    Box box;
    Tween tween;
    tween = box.Journal(box.To(4.0f, 1.0f), "t").OnUpdate([&] {
        // This handler takes the place of the one Journal set, so it writes the entry itself.
        box.journal.push_back("t.update");
        EXPECT_TRUE(tween.Complete());
    });
    world.Step(0.25f);
    EXPECT_EQ(box.value, 4.0f);
    EXPECT_EQ(box.Count("t.complete"), 1);
    EXPECT_EQ(box.Count("t.kill"), 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenKill, HandlesStaySafeAfterTheTweenAndItsWorldAreGone) {
    Tween old;
    {
        World first;
        Box box;
        // Runs out in a single step, leaving old as a handle to a finished tween while the World
        // lives on.
        old = box.To(1.0f, 0.25f);
        first.Step(0.25f);
        EXPECT_FALSE(old.IsActive());
        // The freed slot is reused; the old handle must not reach the new tween.
        const Tween fresh = box.To(2.0f, 1.0f);
        old.Kill();
        // Setters on a dead handle do nothing but can still be chained. fresh still playing shows
        // that Pause did not reach it.
        old.SetEase(Ease::InBack).SetLoops(3).Pause();
        EXPECT_TRUE(fresh.IsActive());
        EXPECT_TRUE(fresh.IsPlaying());
    }
    World second;
    Box box;
    // A new World may hand out the same slot again, so old must not match next either; Kill(true)
    // would otherwise finish it.
    const Tween next = box.To(1.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(old.Elapsed(), 0.0f);
    old.Kill(true);
    EXPECT_TRUE(next.IsActive());
}

TEST(TweenKill, ThrowingCodeIsLoggedAndContained) {
    World world;
    coretest::LogCapture log;
    Box box;
    int updates = 0;
    const Tween loud = box.To(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("boom");
    });
    // The two failures are treated differently. A callback is an extra, so its tween carries on,
    // while a setter that throws leaves the tween nothing to drive, so it is stopped. Both are
    // logged with the exception's text.
    const Tween broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(updates, 2) << "a throwing callback doesn't stop its tween";
    EXPECT_TRUE(loud.IsActive());
    EXPECT_FALSE(broken.IsActive()) << "a throwing setter stops its tween";
    EXPECT_TRUE(log.Contains("OnUpdate threw: boom"));
    EXPECT_TRUE(log.Contains("setter"));
}
