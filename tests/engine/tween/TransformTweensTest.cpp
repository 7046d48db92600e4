/*
 * Checks the transform shortcuts for moving, scaling, turning, punching, shaking and jumping by
 * stepping a World and reading the transform back. Tests that look at values part-way set
 * Ease.Linear, so the expected number is a plain fraction of the path; those without it check
 * ends, bounds or mere change. The World is declared first in each scope because the objects and
 * tweens made after it are stepped by it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

Transform* MakeTransform(const char* name, Vector3 position = Vector3::zero) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetPosition(position);
    return t;
}

} // namespace

TEST(TransformTweens, MovesAndScalesReachTheirEnds) {
    World world;
    Transform* parent = MakeTransform("parent", Vector3(1.0f, 0.0f, 0.0f));
    Transform* child = GameObject::Create("child", parent)->transform();
    DOMove(parent, Vector3(5.0f, 0.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
    DOLocalMove(child, Vector3(0.0f, 2.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
    // No ease is set here, so this scale is checked only at its end. The single number applies to
    // all three axes.
    DOScale(child, 3.0f, 0.5f);
    world.Step(0.25f);
    EXPECT_EQ(parent->position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(child->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
    world.Step(0.25f);
    // The child's world position joins both tweens: the parent's (5, 0, 0) plus the local (0, 2,
    // 0).
    EXPECT_EQ(child->position(), Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(child->localScale(), Vector3(3.0f, 3.0f, 3.0f));
}

TEST(TransformTweens, SingleAxisMovesLeaveTheOtherAxesToOtherCode) {
    World world;
    Transform* t = MakeTransform("t", Vector3(0.0f, 0.0f, 0.0f));
    DOMoveY(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveZ(t, -2.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25f);
    // Other code moves x in the middle of both tweens. A tween that wrote back a whole stored
    // vector would undo the 7; instead each writes its own axis, giving y = 4 * 0.5 and z = -2 *
    // 0.5.
    t->SetPosition(t->position() + Vector3(7.0f, 0.0f, 0.0f));
    world.Step(0.25f);
    EXPECT_EQ(t->position(), Vector3(7.0f, 2.0f, -1.0f));
}

TEST(TransformTweens, RotationsTakeTheShortWayUnlessToldOtherwise) {
    World world;
    Transform* fast = MakeTransform("fast");
    Transform* spin = MakeTransform("spin");
    Transform* quat = MakeTransform("quat");
    fast->SetEulerAngles(Vector3(0.0f, 350.0f, 0.0f));
    // From 350 to 10 is a sweep of 20 degrees through 0, so half-way is no rotation at all.
    DORotate(fast, Vector3(0.0f, 10.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    DOLocalRotate(spin, Vector3(0.0f, 720.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    DORotateQuaternion(quat, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(fast->rotation(), Quaternion::identity) << "350 -> 10 passes through 0, not 180";
    EXPECT_EQ(spin->localRotation(), Quaternion::identity) << "a full turn by half-way";
    EXPECT_EQ(quat->rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    world.Step(0.25f);
    // The half-way check alone would also pass if spin never turned, since 720 degrees ends where
    // it began. At three quarters it must be at 540, which is 180.
    EXPECT_EQ(spin->localRotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    world.Step(0.25f);
    EXPECT_EQ(fast->rotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f));
}

TEST(TransformTweens, LookAtAimsFromWhereTheObjectIsWhenItStarts) {
    World world;
    Transform* turret = MakeTransform("turret");
    DOLookAt(turret, Vector3(10.0f, 0.0f, 5.0f), 0.5f).SetDelay(0.25f);
    // From here the target lies straight ahead at +z. Aiming from the origin, where the turret
    // stood when the tween was made, would leave it turned towards x.
    turret->SetPosition(Vector3(10.0f, 0.0f, 0.0f)); // moved before the tween starts
    // One second covers the 0.25 s delay and the 0.5 s turn.
    world.RunFrames(4, 0.25f);
    EXPECT_EQ(turret->forward(), Vector3::forward);
}

TEST(TransformTweens, PunchSwingsAndSettlesWhereItStarted) {
    World world;
    Transform* t = MakeTransform("coin");
    DOPunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 1.0f, 4, 0.5f).SetEase(Ease::Linear);
    float largest = 0.0f;
    // Starts at the resting scale, so it drops only when the swing really passes below the start.
    float smallest = 1.0f;
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60.0f);
        largest = Mathf::Max(largest, t->localScale().x);
        smallest = Mathf::Min(smallest, t->localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_LT(largest, 1.5f);
    EXPECT_LT(smallest, 1.0f) << "it swings back past the start";
    // The bound is the punch of 0.5 times the elasticity of 0.5, so the scale stays above 0.75.
    EXPECT_GT(smallest, 1.0f - 0.5f * 0.5f) << "but by half the punch at most";
    EXPECT_EQ(t->localScale(), Vector3::one);
}

TEST(TransformTweens, ShakeStaysWithinItsStrengthRepeatsWithTheSeedAndReturns) {
    // Each call builds its own World and seeds the shared Random before the shake is made, so two
    // calls draw the same numbers and their trails can be compared exactly.
    auto shakeTrail = [] {
        World world;
        Random::InitState(7);
        Transform* t = MakeTransform("cam", Vector3(1.0f, 2.0f, 3.0f));
        DOShakePosition(t, 0.5f, Vector3(0.2f, 0.4f, 0.0f), 20, 90.0f, true);
        std::vector<Vector3> trail;
        // Thirty frames of 1/60 s are the whole 0.5 s, so the last entry is the resting place.
        for (int i = 0; i < 30; ++i) {
            world.Step(1.0f / 60.0f);
            trail.push_back(t->localPosition());
        }
        return trail;
    };
    const std::vector<Vector3> first = shakeTrail();
    const std::vector<Vector3> second = shakeTrail();
    bool moved = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vector3 offset = first[i] - Vector3(1.0f, 2.0f, 3.0f);
        EXPECT_LE(Mathf::Abs(offset.x), 0.2f + 1e-5f);
        EXPECT_LE(Mathf::Abs(offset.y), 0.4f + 1e-5f);
        // An axis with zero strength must not move at all, hence no tolerance.
        EXPECT_EQ(offset.z, 0.0f);
        // Guards against a shake that does nothing, which would pass all the bounds above. The
        // limit is squared, about 0.03 units.
        moved = moved || offset.sqrMagnitude() > 0.001f;
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(first.back(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(TransformTweens, ShakeRotationReturnsToTheStartRotation) {
    World world;
    Transform* t = MakeTransform("rig");
    t->SetLocalRotation(Quaternion::Euler(10.0f, 20.0f, 0.0f));
    DOShakeRotation(t, 0.5f, 5.0f);
    world.Step(0.25f);
    EXPECT_NE(t->localRotation(), Quaternion::Euler(10.0f, 20.0f, 0.0f));
    world.Step(0.25f);
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(10.0f, 20.0f, 0.0f));
}

TEST(TransformTweens, ShakeScaleWobblesWithinItsStrengthAndReturns) {
    World world;
    Transform* t = MakeTransform("storage");
    t->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    DOShakeScale(t, 0.3f, 0.1f, 20);
    bool wobbled = false;
    // Seventeen frames are about 0.283 s, just short of the 0.3 s duration, so all samples fall
    // inside the shake. The 0.05 s step after the loop carries it past the end.
    for (int i = 0; i < 17; ++i) {
        world.Step(1.0f / 60.0f);
        const Vector3 offset = t->localScale() - Vector3(2.0f, 2.0f, 2.0f);
        EXPECT_LE(Mathf::Abs(offset.x), 0.1f + 1e-5f);
        wobbled = wobbled || offset.sqrMagnitude() > 1e-4f;
    }
    EXPECT_TRUE(wobbled);
    world.Step(0.05f);
    EXPECT_EQ(t->localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST(TransformTweens, JumpHopsAndLands) {
    World world;
    Transform* t = MakeTransform("robot");
    DOJump(t, Vector3(8.0f, 0.0f, 0.0f), 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25f);
    // Two hops share the second, 0.5 s each. At 0.25 s the first is at its full height of 2 while
    // x has gone a quarter of 8.
    EXPECT_EQ(t->position(), Vector3(2.0f, 2.0f, 0.0f)) << "top of the first hop";
    world.Step(0.25f);
    EXPECT_EQ(t->position(), Vector3(4.0f, 0.0f, 0.0f)) << "touching down between hops";
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(t->position(), Vector3(8.0f, 0.0f, 0.0f));
}

TEST(TransformTweens, AShortcutDiesWithItsObject) {
    World world;
    GameObject* shell = GameObject::Create("shell");
    Transform* t = shell->transform();
    const Tween tween = DOMove(t, Vector3(0.0f, 0.0f, 50.0f), 1.0f);
    world.Step(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    Object::Destroy(shell);
    // Destroy takes effect at the end of a frame, so the tween is checked only after some frames
    // have run.
    world.RunFrames(3, 0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    coretest::LogCapture log;
    // A missing transform yields a null handle and a log message, not a crash. The capture must
    // exist before the call to see it.
    EXPECT_TRUE(DOMove(nullptr, Vector3::one, 1.0f).IsNull());
    EXPECT_TRUE(log.Contains("DOMove needs a transform"));
}
