/*
 * Runs small scene components for a few frames and checks the pose or physics state they leave
 * behind. Each test creates its own World before any object, because the objects live in it and
 * RunFrames drives their components. Angles are compared through AngleDifference with a tolerance
 * of 0.01 degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/behaviours/RagdollController.h"
#include "game/core/behaviours/RotateTo.h"
#include "game/core/behaviours/TwistObject.h"

namespace {

// Measures the shorter way round the circle, so 359.995 and 0 differ by 0.005 and not by almost a
// full turn. fabs makes the order of the arguments irrelevant.
float AngleDifference(float a, float b) { return std::fabs(engine::Mathf::DeltaAngle(a, b)); }

TEST(SceneUtilityMotion, RotateToKeepsFrozenAxesAtTheirStartingAngles) {
    engine::World world;
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({5.0f, 5.0f, 5.0f});
    // Built detached so that the angles, the target and the freeze flags are set before the object
    // enters the scene. The frozen axes must hold 10 and 30 degrees from the start.
    auto detached = engine::GameObject::CreateDetached("Turret");
    detached->transform()->SetEulerAngles({10.0f, 20.0f, 30.0f});
    auto* rotate = detached->AddComponent<RotateTo>();
    rotate->target = target->transform();
    rotate->freezeX = true;
    rotate->freezeZ = true;
    engine::GameObject* turret = engine::GameObject::AttachToScene(std::move(detached));
    world.RunFrames(2);

    // The turret stays at the origin, so the direction to the target equals the target's position.
    // That gives 45 degrees around y, the one axis left free.
    const engine::Vector3 free = engine::Quaternion::LookRotation({5.0f, 5.0f, 5.0f}).eulerAngles();
    const engine::Vector3 euler = turret->transform()->eulerAngles();
    EXPECT_LT(AngleDifference(euler.x, 10.0f), 0.01f);
    EXPECT_LT(AngleDifference(euler.y, free.y), 0.01f) << "the free axis follows the target";
    EXPECT_LT(AngleDifference(euler.z, 30.0f), 0.01f);
}

TEST(SceneUtilityMotion, RotateToWithoutTargetDisablesItself) {
    engine::World world;
    auto* rotate = engine::GameObject::Create("Turret")->AddComponent<RotateTo>();
    world.RunFrames(1);
    EXPECT_FALSE(rotate->enabled());
}

TEST(SceneUtilityMotion, TwistObjectTurnsAFixedAnglePerFrameWhateverTheFrameTime) {
    // One frame length is four times the other, yet both must give the same angles: three frames
    // left at 20 degrees make 60, and one frame right brings it back to 40. Scaling by frame time
    // would break both.
    for (const float frameSeconds : {1.0f / 120.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(frameSeconds);
        engine::World world;
        auto* twist = engine::GameObject::Create("Fan")->AddComponent<TwistObject>();
        twist->directionRotation = TwistObject::DirectionRotation::left;
        twist->axis = TwistObject::Axis::y;
        twist->speedRotation = 20.0f;
        world.RunFrames(3, frameSeconds);
        EXPECT_LT(AngleDifference(twist->transform()->eulerAngles().y, 60.0f), 0.01f);

        twist->directionRotation = TwistObject::DirectionRotation::right;
        world.RunFrames(1, frameSeconds);
        EXPECT_LT(AngleDifference(twist->transform()->eulerAngles().y, 40.0f), 0.01f);
    }
}

TEST(SceneUtilityMotion, RagdollHoldsStillUntilItsPhysicsIsEnabled) {
    engine::World world;
    engine::GameObject* soldier = engine::GameObject::Create("Soldier");
    auto* animator = soldier->AddComponent<engine::Animator>();
    auto* ragdoll = soldier->AddComponent<RagdollController>();
    // The body sits on a child, so the controller has to look below its own object to find it.
    engine::GameObject* arm = engine::GameObject::Create("Arm", soldier->transform());
    auto* body = arm->AddComponent<engine::Rigidbody>();
    arm->SetActive(false);
    world.RunFrames(1);
    EXPECT_TRUE(body->isKinematic()) << "bodies of inactive parts are held too";

    ragdoll->EnablePhysics();
    EXPECT_FALSE(body->isKinematic());
    // No frame runs after EnablePhysics, so the bodies are released and the animator is switched
    // off within the call.
    EXPECT_FALSE(animator->enabled());
}

} // namespace
