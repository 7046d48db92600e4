/*
 * Checks who receives a clip's root motion: the object, the bone named by the motion's path, or a
 * script that handles OnAnimatorMove. The robot is turned to face world +x, so motion authored
 * along the clip's z must be rotated into the world before it is added. Applying motion without
 * that rotation would move the robot along the wrong axis and fail the position checks.
 */
#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// The position is summed from many small frame steps, so an exact comparison would fail on
// rounding. Returning an AssertionResult lets a failed check print both vectors.
testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if ((actual - expected).magnitude() < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
                                       << ", " << expected.y << ", " << expected.z << ")";
}

class RootMotion : public animtest::AnimTest {
protected:
    // A robot placed at (5, 0, 0) facing world +x, whose looping one-second walk carries it 2
    // units forward per loop; its hips bob along with the same curves when root motion is off.
    Animator& Robot(bool applyRootMotion) {
        AnimationClip& walk = Clip("Walk", 1.0f, WrapMode::Loop);
        walk.rootMotion.position.z = animtest::Line(0.0f, 0.0f, 1.0f, 2.0f);
        // The path names the bone that shows the motion while root motion is off, so a child
        // called Hips has to exist under the robot.
        walk.rootMotion.path = "Hips";
        AnimatorController& controller = Controller();
        controller.AddState("Walk", &walk);
        robot = GameObject::Create("Robot");
        GameObject::Create("Hips", robot->transform());
        robot->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
        robot->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        Animator* animator = robot->AddComponent<Animator>();
        animator->SetController(&controller);
        animator->applyRootMotion = applyRootMotion;
        return *animator;
    }

    GameObject* robot = nullptr;
};

} // namespace

TEST_F(RootMotion, WalkMovesTheObjectForwardByTheClipsMotionAcrossLoops) {
    Robot(true);
    // 90 frames are one and a half loops at 2 units each, so the robot moves 3 units, from x = 5
    // to x = 8. The wrap at the loop's end must not pull it back.
    world.RunFrames(90);
    EXPECT_TRUE(Near(robot->transform()->position(), Vector3(8.0f, 0.0f, 0.0f)));
    EXPECT_EQ(robot->transform()->Find("Hips")->localPosition(), Vector3::zero) << "the motion went to the object, not the bone";
}

TEST_F(RootMotion, WithRootMotionOffTheObjectStaysAndTheBoneShowsTheMotion) {
    Robot(false);
    world.RunFrames(90);
    EXPECT_TRUE(Near(robot->transform()->position(), Vector3(5.0f, 0.0f, 0.0f)));
    // The bone shows the pose of the current loop, and 1.5 seconds is halfway through the second
    // one: 2 * 0.5 = 1. It does not add up over loops as the object's motion does.
    EXPECT_TRUE(Near(robot->transform()->Find("Hips")->localPosition(), Vector3(0.0f, 0.0f, 1.0f)));
}

TEST_F(RootMotion, TurningWalkTurnsTheObjectAndBendsItsPath) {
    Animator& animator = Robot(true);
    // The controller refers to the same clip that Robot built, so changing its curves here, before
    // the first update, changes what is played.
    AnimationClip& walk = *animator.runtimeAnimatorController()->FindClip("Walk");
    walk.rootMotion.position.z = animtest::Line(0.0f, 0.0f, 1.0f, 0.0f);
    walk.rootMotion.position.x = animtest::Line(0.0f, 0.0f, 1.0f, 1.0f);
    walk.rootMotion.rotation.y = animtest::Line(0.0f, 0.0f, 1.0f, 90.0f);
    // Each update covers exactly one loop. The position goes from (5, 0, 0) to (5, 0, -1) and then
    // to (4, 0, -1), and the heading from 90 degrees through 180 to 270, which is world -x.
    animator.Update(1.0f);
    animator.Update(1.0f);
    // First loop: one unit to the robot's right (world -z), then it faces world -z, so the
    // second loop's unit to its right is world -x.
    EXPECT_TRUE(Near(robot->transform()->position(), Vector3(4.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(Near(robot->transform()->forward(), Vector3(-1.0f, 0.0f, 0.0f)));
}

TEST_F(RootMotion, OnAnimatorMoveTakesOverApplyingIt) {
    Robot(true);
    auto* mover = robot->AddComponent<animtest::EventLog>();
    Vector3 collected = Vector3::zero;
    const Animator* animator = robot->GetComponent<Animator>();
    // deltaPosition covers one frame, so the handler adds the steps up. 30 frames are half a loop,
    // or 1 unit along world +x, while the object itself stays where it is.
    mover->RegisterOperation("OnAnimatorMove", [&] { collected += animator->deltaPosition(); });
    world.RunFrames(30);
    EXPECT_TRUE(Near(robot->transform()->position(), Vector3(5.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(collected, Vector3(1.0f, 0.0f, 0.0f))) << "the world-space move of half a loop";
}
