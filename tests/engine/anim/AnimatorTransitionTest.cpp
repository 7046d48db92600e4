/*
 * Checks how an Animator leaves one state for another: by exit time, by conditions on parameters,
 * from any state and through a crossfade, along with the state info and clock it keeps. TwoStates
 * builds the controller, each test adds its parameters and transitions, and Run puts the result on
 * a new object. Most tests then call Update by hand with steps chosen to land just before or just
 * after the moment in question.
 */
#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

using namespace engine;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

namespace {

class AnimatorTransition : public animtest::AnimTest {
protected:
    // Two states, "From" and "To", each holding the object's x at 0 and 2.
    AnimatorController& TwoStates(WrapMode fromWrap = WrapMode::Loop) {
        AnimationClip& from = Clip("From", 1.0f, fromWrap);
        // Constant values make the object's x show the mix of states: 0 is all From, 2 is all To
        // and 1 is an even blend.
        from.SetCurve("", "", "localPosition.x", animtest::Line(0.0f, 0.0f, 1.0f, 0.0f));
        AnimationClip& to = Clip("To", 1.0f, WrapMode::Loop);
        to.SetCurve("", "", "localPosition.x", animtest::Line(0.0f, 2.0f, 1.0f, 2.0f));
        AnimatorController& controller = Controller();
        // Added first, so it is the starting state and also states[0].
        controller.AddState("From", &from);
        controller.AddState("To", &to);
        return controller;
    }

    Animator& Run(AnimatorController& controller) {
        // A later call replaces object, but animators made earlier stay in the world and their
        // references remain usable.
        object = GameObject::Create("Robot");
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(&controller);
        return *animator;
    }

    // Asks about the current state, which during a crossfade is still the one being left.
    [[nodiscard]] bool InTo(Animator& animator) { return animator.GetCurrentAnimatorStateInfo().IsName("To"); }

    GameObject* object = nullptr;
};

} // namespace

TEST_F(AnimatorTransition, ExitTimeWaitsForTheNormalisedTime) {
    AnimatorController& controller = TwoStates(WrapMode::Once);
    AnimatorStateTransition& t = controller.AddTransition("From", "To");
    // There is no condition, so time alone decides: the updates reach 0.25, 0.45 and 0.55 against
    // an exit time of 0.5.
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    Animator& animator = Run(controller);
    animator.Update(0.25f);
    animator.Update(0.2f);
    EXPECT_FALSE(InTo(animator));
    animator.Update(0.1f);
    EXPECT_TRUE(InTo(animator));
}

TEST_F(AnimatorTransition, ExitTimeBelowOneInALoopWaitsForTheNextPassWhenTheConditionComesLate) {
    AnimatorController& controller = TwoStates(WrapMode::Loop);
    controller.AddParameter("Land", Type::Bool);
    AnimatorStateTransition& t = controller.AddTransition("From", "To");
    t.hasExitTime = true;
    t.exitTime = 0.9f;
    t.conditions.push_back({Mode::If, "Land", 0.0f});
    Animator& animator = Run(controller);
    // Passes 0.9 while Land is still false, so this pass's chance is gone. The next updates reach
    // 1.45 and 1.95, and only the second crosses 1.9, the same point one loop later.
    animator.Update(0.95f);
    animator.SetBool("Land", true);
    animator.Update(0.5f);
    EXPECT_FALSE(InTo(animator)) << "0.9 of this pass is behind the playhead";
    animator.Update(0.5f);
    EXPECT_TRUE(InTo(animator)) << "taken as the playhead passed 1.9";
}

TEST_F(AnimatorTransition, ConditionsOnParameters) {
    struct Case {
        const char* name;
        Type type;
        Mode mode;
        float threshold;
        float value; // bools: non-zero is true
        bool taken;
    };
    // Greater is strict: 0.5 against a threshold of 0.5 is not taken. The bool rows carry a
    // threshold of 0 because If and IfNot look only at whether the value is set.
    const Case cases[] = {
        {"bool set", Type::Bool, Mode::If, 0.0f, 1.0f, true},
        {"bool clear", Type::Bool, Mode::If, 0.0f, 0.0f, false},
        {"bool not set", Type::Bool, Mode::IfNot, 0.0f, 0.0f, true},
        {"float above", Type::Float, Mode::Greater, 0.5f, 0.6f, true},
        {"float at threshold", Type::Float, Mode::Greater, 0.5f, 0.5f, false},
        {"float below", Type::Float, Mode::Less, 0.1f, 0.05f, true},
        {"int equal", Type::Int, Mode::Equals, 2.0f, 2.0f, true},
        {"int unequal", Type::Int, Mode::Equals, 2.0f, 3.0f, false},
        {"int not equal", Type::Int, Mode::NotEqual, 2.0f, 3.0f, true},
        {"int above", Type::Int, Mode::Greater, 1.0f, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row has its own controller and object. Animators from earlier rows do not advance,
        // since the test updates only the new one and never steps the world.
        AnimatorController& controller = TwoStates();
        controller.AddParameter("P", c.type);
        controller.AddTransition("From", "To").conditions.push_back({c.mode, "P", c.threshold});
        Animator& animator = Run(controller);
        if (c.type == Type::Bool) animator.SetBool("P", c.value != 0.0f);
        if (c.type == Type::Float) animator.SetFloat("P", c.value);
        // Thresholds and table values are floats even for int parameters, so the value is cast for
        // the setter.
        if (c.type == Type::Int) animator.SetInteger("P", static_cast<int>(c.value));
        animator.Update(0.1f);
        EXPECT_EQ(InTo(animator), c.taken);
    }
}

TEST_F(AnimatorTransition, AnyStateTriggerIsTakenOnceAndNotIntoTheStatePlaying) {
    AnimatorController& controller = TwoStates();
    controller.AddParameter("Dying", Type::Trigger);
    // Any state includes To itself, which is what the second half of the test depends on.
    controller.AddTransition(AnimatorStateTransition::kAnyState, "To").conditions.push_back({Mode::If, "Dying", 0.0f});
    Animator& animator = Run(controller);
    animator.SetTrigger("Dying");
    animator.Update(0.1f);
    EXPECT_TRUE(InTo(animator));
    EXPECT_FALSE(animator.GetBool("Dying"));
    // To began at 0 on the update that took the transition, so 0.4 and the 0.1 below make 0.5. A
    // restart into To would show a time near 0 instead.
    animator.Update(0.4f);
    animator.SetTrigger("Dying");
    animator.Update(0.1f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f) << "not restarted";
    EXPECT_TRUE(animator.GetBool("Dying")) << "an unused trigger stays set until reset";
    animator.ResetTrigger("Dying");
    EXPECT_FALSE(animator.GetBool("Dying"));
}

TEST_F(AnimatorTransition, CrossfadeShowsTheBlendOfBothPosesHalfway) {
    AnimatorController& controller = TwoStates();
    AnimationClip& from = *controller.FindClip("From");
    from.SetCurve("", "", "localEulerAngles.y", animtest::Line(0.0f, 0.0f, 1.0f, 0.0f));
    // Only From animates the scale, so To gives the blend no value for it and the object's rest
    // scale of 1 stands in.
    from.SetCurve("", "", "localScale.y", animtest::Line(0.0f, 3.0f, 1.0f, 3.0f));
    controller.FindClip("To")->SetCurve("", "", "localEulerAngles.y", animtest::Line(0.0f, 90.0f, 1.0f, 90.0f));
    controller.AddParameter("Go", Type::Trigger);
    AnimatorStateTransition& t = controller.AddTransition("From", "To");
    t.conditions.push_back({Mode::If, "Go", 0.0f});
    t.duration = 0.4f;
    Animator& animator = Run(controller);
    animator.Update(0.1f);
    animator.SetTrigger("Go");
    // Takes the trigger and starts the fade at zero progress; the next 0.2 s is therefore exactly
    // half of the 0.4 s duration.
    animator.Update(0.1f);
    ASSERT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo().IsName("To"));

    animator.Update(0.2f);
    Transform& t0 = *object->transform();
    // Halfway, x is (0 + 2) / 2 = 1, the turn is (0 + 90) / 2 = 45 degrees and the scale is (3 +
    // 1) / 2 = 2.
    EXPECT_FLOAT_EQ(t0.localPosition().x, 1.0f);
    EXPECT_EQ(t0.localRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    EXPECT_FLOAT_EQ(t0.localScale().y, 2.0f) << "the part only the old clip animates eases back to its rest value";

    // The other half of the fade: To becomes the current state and x reaches its full 2.
    animator.Update(0.2f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(InTo(animator));
    EXPECT_FLOAT_EQ(t0.localPosition().x, 2.0f);
}

TEST_F(AnimatorTransition, StateInfoTracksTimeSpeedAndSpeedParameter) {
    AnimatorController& controller = TwoStates();
    // The parameter multiplies the state's speed, so its default of 1 gives normal playback until
    // the test sets it.
    controller.AddParameter("MoveSpeed", Type::Float).defaultFloat = 1.0f;
    controller.states[0].speedParameter = "MoveSpeed";
    Animator& animator = Run(controller);
    animator.Update(2.5f);
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
    // A state answers to its name with the layer in front as well as to the short name used
    // elsewhere.
    EXPECT_TRUE(info.IsName("Base Layer.From"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("From"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.5f) << "a looping state counts its loops";
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);

    // 2.5 + 1.0 * -1 = 1.5: the time runs back across a loop boundary without being wrapped into 0
    // to 1.
    animator.SetFloat("MoveSpeed", -1.0f);
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f) << "a negative multiplier plays backward";
    // The animator's own speed applies on top of the state's multiplier, so 0 holds the time
    // whatever MoveSpeed says.
    animator.speed = 0.0f;
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f) << "speed 0 freezes it";
}

TEST_F(AnimatorTransition, UnknownNamesAreReportedOnceAndChangeNothing) {
    Animator& animator = Run(TwoStates());
    animator.SetFloat("Nope", 1.0f);
    animator.SetFloat("Nope", 2.0f);
    EXPECT_EQ(animator.GetFloat("Nope"), 0.0f);
    animator.Play("Missing");
    animator.Play("Missing");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("From"));
    int warnings = 0;
    for (const auto& line : log.lines) warnings += line.type == LogType::Warning ? 1 : 0;
    // One for the unknown parameter and one for the unknown state. The repeated calls add nothing,
    // and neither does GetFloat, which returns 0 for a name it does not know.
    EXPECT_EQ(warnings, 2);
}

TEST_F(AnimatorTransition, GameClockStopsAtTimeScaleZeroButUnscaledAnimatorsRunOn) {
    Animator& paused = Run(TwoStates());
    Animator& menu = Run(TwoStates());
    menu.updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.0f);
    // Stepped through the world, not by Update, because the choice between scaled and unscaled
    // time is what is tested. Thirty frames at 60 a second are 0.5 s of unscaled time, summed in
    // small steps, hence the tolerance below.
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(paused.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    EXPECT_NEAR(menu.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}
