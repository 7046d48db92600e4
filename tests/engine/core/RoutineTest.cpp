/*
 * Drives coroutines through a World frame by frame and checks when they run, wait, resume and end.
 * Runner's routines append a line to trace as they pass each stage, so a test reads the order of
 * events from that list. StartCoroutine runs a routine up to its first wait, and Step or RunFrames
 * then carries it on. The world is created first in each test, because the objects and their
 * routines live in it.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using namespace engine;

namespace {

struct Runner : Behaviour {
    std::vector<std::string> trace;

    Routine Waits(float seconds) {
        trace.push_back("begin");
        co_await WaitForSeconds{seconds};
        trace.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine RealWaits(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        trace.push_back("real done");
    }
    Routine Inner(int tag) {
        trace.push_back("inner " + std::to_string(tag));
        co_await NextFrame{};
        trace.push_back("inner end " + std::to_string(tag));
    }
    Routine Outer() {
        trace.push_back("outer");
        co_await Inner(1);
        co_await Inner(2);
        trace.push_back("outer end");
    }
    Routine Forever() {
        for (;;) {
            trace.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        trace.push_back("flag seen");
    }
    Routine StopsItself() {
        trace.push_back("stopping");
        // The call comes from inside the routine it stops, so control returns here and the body
        // goes on to the next co_await, from which it is not resumed.
        StopAllCoroutines();
        co_await NextFrame{};
        trace.push_back("never");
    }
};

} // namespace

TEST(Routines, RunAtOnceUntilFirstWait) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Waits(0.1f));
    EXPECT_EQ(r->trace, (std::vector<std::string>{"begin"}));
}

TEST(Routines, WaitForSecondsFollowsTimeScale) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Waits(0.5f));
    Time::SetTimeScale(0.0f);
    world.RunFrames(120);
    EXPECT_EQ(r->trace.size(), 1u) << "scaled waits stand still at time scale 0";
    r->StartCoroutine(r->RealWaits(0.5f));
    // At 1/60 s a frame, 31 frames are about 0.517 s, just past the 0.5 s wait, while the scaled
    // routine has still counted nothing.
    world.RunFrames(31);
    EXPECT_EQ(r->trace.back(), "real done") << "unscaled waits still run";
    Time::SetTimeScale(1.0f);
    // These 29 frames give the scaled wait about 0.483 s of its 0.5 s; the single step after them
    // is the thirtieth and completes it.
    world.RunFrames(29);
    EXPECT_EQ(r->trace.back(), "real done");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(r->trace.back().rfind("after", 0), 0u);
}

TEST(Routines, NestedRoutineResumesCaller) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->trace, (std::vector<std::string>{"outer", "inner 1"}));
    world.Step(0.0f);
    // One step does three things in a row: the first Inner ends, Outer resumes, and the second
    // Inner runs to its own wait. No frame is lost between them.
    EXPECT_EQ(r->trace, (std::vector<std::string>{"outer", "inner 1", "inner end 1", "inner 2"}));
    world.Step(0.0f);
    EXPECT_EQ(r->trace.back(), "outer end");
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST(Routines, NextFrameResumesOncePerFrame) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    const RoutineHandle h = r->StartCoroutine(r->Forever());
    world.RunFrames(3);
    // One tick comes from the start itself and three from the frames, which makes 4.
    EXPECT_EQ(r->trace.size(), 4u);
    EXPECT_TRUE(h.IsRunning());
    r->StopCoroutine(h);
    world.RunFrames(2);
    EXPECT_EQ(r->trace.size(), 4u);
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routines, StopWhenObjectDeactivatedOrDestroyed) {
    World world;
    auto* a = GameObject::Create("a")->AddComponent<Runner>();
    auto* b = GameObject::Create("b")->AddComponent<Runner>();
    a->StartCoroutine(a->Forever());
    b->StartCoroutine(b->Forever());
    a->gameObject()->SetActive(false);
    Object::Destroy(b->gameObject());
    world.RunFrames(3);
    a->gameObject()->SetActive(true);
    world.RunFrames(3);
    // The one entry is the tick from StartCoroutine; reactivating the object does not revive the
    // routine.
    EXPECT_EQ(a->trace.size(), 1u) << "deactivation stops routines for good";
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST(Routines, DisablingTheBehaviourAloneKeepsThemRunning) {
    World world;
    auto* a = GameObject::Create("a")->AddComponent<Runner>();
    a->StartCoroutine(a->Forever());
    a->SetEnabled(false);
    world.RunFrames(2);
    EXPECT_EQ(a->trace.size(), 3u);
}

TEST(Routines, WaitUntilChecksFromNextFrame) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    // The flag is already true at the start, yet the routine still waits a frame. It is passed by
    // pointer, so it must outlive the wait.
    bool flag = true;
    r->StartCoroutine(r->Until(&flag));
    EXPECT_TRUE(r->trace.empty());
    world.Step(0.0f);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"flag seen"}));
}

TEST(Routines, SelfStopIsDeferredSafely) {
    World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->StopsItself());
    world.RunFrames(2);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"stopping"}));
    EXPECT_EQ(world.routines().Count(), 0u);
}
