/*
 * Checks when animation events fire: once per pass, in time order, while a state fades out, and
 * not for a part of the clip that was skipped. Soldier and Walker each build a controller, an
 * object with an EventLog and an Animator, and leave the log in events. Some tests step the whole
 * world, others call Animator::Update directly to choose the exact step. Clips last one second
 * unless stated, so seconds and normalised time mostly read the same.
 */
#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"

using namespace engine;
using animtest::EventLog;

namespace {

class AnimationEventFiring : public animtest::AnimTest {
protected:
    // A soldier: idles until "Shoot", plays a half-second burst whose firing frame is at 0.2 s,
    // then goes back to idling at the burst's end.
    Animator& Soldier() {
        AnimationClip& idle = Clip("Idle", 1.0f, WrapMode::Loop);
        idle.SetCurve("", "", "localPosition.y", animtest::Line(0.0f, 0.0f, 1.0f, 0.0f));
        AnimationClip& shoot = Clip("Shoot", 0.5f);
        shoot.AddEvent(Event(0.2f, "AnimFireTrigger"));
        AnimatorController& controller = Controller();
        controller.AddParameter("Shoot", AnimatorControllerParameterType::Trigger);
        // The state added first is the one the animator starts in, here and in Walker.
        controller.AddState("Idle", &idle);
        controller.AddState("Shoot", &shoot);
        controller.AddTransition("Idle", "Shoot").conditions.push_back({AnimatorConditionMode::If, "Shoot", 0.0f});
        AnimatorStateTransition& back = controller.AddTransition("Shoot", "Idle");
        back.hasExitTime = true;
        // Exit time is in clip lengths, so 1.0 is 0.5 s into this half-second clip. With no
        // condition on it, the transition is taken on time alone.
        back.exitTime = 1.0f;
        GameObject* object = GameObject::Create("Soldier");
        events = object->AddComponent<EventLog>();
        events->Listen("AnimFireTrigger");
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(&controller);
        return *animator;
    }

    // A walk of one second with a footfall at 0.25 s and 0.75 s and a cycle mark at its start.
    Animator& Walker() {
        AnimationClip& walk = Clip("Walk", 1.0f, WrapMode::Loop);
        walk.AddEvent(Event(0.0f, "Cycle"));
        walk.AddEvent(Event(0.25f, "LeftLegOnGround"));
        walk.AddEvent(Event(0.75f, "RightLegOnGround"));
        AnimationClip& idle = Clip("Idle", 1.0f, WrapMode::Loop);
        AnimatorController& controller = Controller();
        // No transition joins the two states, so the walk goes on until a test calls Play or a
        // crossfade.
        controller.AddState("Walk", &walk);
        controller.AddState("Idle", &idle);
        GameObject* object = GameObject::Create("Mech");
        events = object->AddComponent<EventLog>();
        for (const char* op : {"Cycle", "LeftLegOnGround", "RightLegOnGround"}) events->Listen(op);
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(&controller);
        return *animator;
    }

    // Points at the log of the latest Soldier or Walker and is null before either is called; the
    // game object holds the component.
    EventLog* events = nullptr;
};

} // namespace

TEST_F(AnimationEventFiring, TriggerTakesTheTransitionAndTheFiringFrameCallsTheOperationOnce) {
    Animator& animator = Soldier();
    world.RunFrames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator.SetTrigger("Shoot");
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Shoot"));
    EXPECT_FALSE(animator.GetBool("Shoot")) << "the transition used the trigger up";
    const std::int64_t entered = Time::frameCount();
    // One second, twice the length of the burst, so a second shot or a missed return to Idle would
    // show.
    world.RunFrames(60);

    ASSERT_EQ(events->Count("AnimFireTrigger"), 1);
    EXPECT_EQ(events->calls[0].frame - entered, 12) << "0.2 s into the burst, at 60 frames a second";
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle")) << "the burst ended and went back by its exit time";
}

TEST_F(AnimationEventFiring, LoopingStateFiresEachEventOncePerLoopWhateverTheFrameLength) {
    // Each length is a binary fraction that adds up to exactly 3.0, in 24, 12, 6 and 2 steps, so
    // rounding cannot move an event. The 1.5 s step covers more than a whole loop at once.
    for (const float dt : {0.125f, 0.25f, 0.5f, 1.5f}) {
        SCOPED_TRACE(dt);
        // A new walker with a new log on every pass, so the counts start from zero.
        Animator& animator = Walker();
        for (float t = 0.0f; t < 3.0f; t += dt) animator.Update(dt);
        EXPECT_EQ(events->Count("LeftLegOnGround"), 3);
        EXPECT_EQ(events->Count("RightLegOnGround"), 3);
        // A step includes its end: landing exactly on 3.0 already fires the mark that opens the
        // fourth pass.
        EXPECT_EQ(events->Count("Cycle"), 4) << "at the start and at each of the three wraps";
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 3.0f);
    }
}

TEST_F(AnimationEventFiring, EventsComeInTimeOrderWithinOneLongStep) {
    Animator& animator = Walker();
    animator.Update(1.5f);
    // The step runs over 0, 0.25, 0.75, the wrap at 1.0 and then 1.25; the second right footfall
    // at 1.75 is out of reach.
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"Cycle", "LeftLegOnGround", "RightLegOnGround", "Cycle", "LeftLegOnGround"}));
}

TEST_F(AnimationEventFiring, StateEnteredPastAnEventDoesNotFireIt) {
    Animator& animator = Walker();
    // Starts halfway through, past the events at 0 and 0.25. The updates then reach 0.7, short of
    // the footfall at 0.75, and 0.8, just beyond it.
    animator.Play("Walk", 0, 0.5f);
    animator.Update(0.2f);
    EXPECT_TRUE(events->calls.empty());
    animator.Update(0.1f);
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"RightLegOnGround"}));
}

TEST_F(AnimationEventFiring, StateFadingOutStillFiresItsEvents) {
    Animator& animator = Walker();
    animator.Play("Walk", 0, 0.7f);
    animator.CrossFadeInFixedTime("Idle", 0.2f);
    // Takes the outgoing walk from 0.7 to 0.8, over the footfall at 0.75, with the 0.2 s fade half
    // done.
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(events->Count("RightLegOnGround"), 1);
    animator.Update(0.1f);
    EXPECT_FALSE(animator.IsInTransition());
    // A walk still running would go from 0.9 to 1.9 here and put the left foot down at 1.25.
    animator.Update(1.0f);
    EXPECT_EQ(events->Count("LeftLegOnGround"), 0) << "the walk ended with the fade";
}

TEST_F(AnimationEventFiring, ReceiverReadsTheEventArgumentsAndMayStopTheAnimator) {
    AnimationClip& rise = Clip("Rise", 1.0f);
    AnimationEvent start = Event(0.5f, "StartAction");
    start.stringParameter = "raised";
    start.intParameter = 7;
    rise.AddEvent(start);
    // At the same time as StartAction, so both must fire in one step although the second switches
    // the animator off from inside its own callback.
    rise.AddEvent(Event(0.5f, "StopAnim"));
    rise.AddEvent(Event(0.9f, "Late"));
    AnimatorController& controller = Controller();
    controller.AddState("Rise", &rise);
    GameObject* turret = GameObject::Create("Turret");
    auto* receiver = turret->AddComponent<EventLog>();
    auto* animator = turret->AddComponent<Animator>();
    animator->SetController(&controller);
    std::string seen;
    // firingEvent() is set only while an event is being delivered, so the arguments have to be
    // read inside the callback.
    receiver->RegisterOperation("StartAction", [&] { seen = animator->firingEvent()->stringParameter + std::to_string(animator->firingEvent()->intParameter); });
    receiver->RegisterOperation("StopAnim", [&] {
        animator->speed = 0.0f;
        animator->SetEnabled(false);
    });
    receiver->Listen("Late");

    // Two seconds at 60 frames a second, well past the event at 0.9.
    world.RunFrames(120);
    EXPECT_EQ(seen, "raised7");
    EXPECT_EQ(animator->firingEvent(), nullptr);
    EXPECT_EQ(receiver->Count("Late"), 0) << "a switched-off animator fires nothing more";
}

TEST_F(AnimationEventFiring, EventWithoutReceiverIsReportedOnce) {
    Animator& animator = Walker();
    AnimationClip& walk = *animator.runtimeAnimatorController()->FindClip("Walk");
    // The controller refers to the clip itself, so an event added now still reaches the animator
    // built above. The log does not listen for this name.
    walk.AddEvent(Event(0.5f, "DestroyRobot"));
    // Passes 0.5 three times, yet one line in the log is expected.
    for (int i = 0; i < 3; ++i) animator.Update(1.0f);
    int reports = 0;
    for (const auto& line : log.lines) reports += line.message.find("'DestroyRobot'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(events->Count("LeftLegOnGround"), 3) << "the other events go on";
}
