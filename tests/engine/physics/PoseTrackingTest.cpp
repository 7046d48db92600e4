/*
 * Changes a pose or a layer by one route at a time and checks that the simulation and the
 * transforms still agree afterwards. The scenes cover a sleeping body struck by another, a
 * collider carried by a turning parent, a static collider that only changes layer, and a static
 * one that moves and then halts. Where sleep matters, RunUntil waits up to 300 frames, six
 * seconds, for it before or after the change.
 */
#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

// The physics world hears of moved transforms and woken bodies instead of looking at every one
// each step; these are the moves it must not miss.
class PoseTracking : public PhysicsTest {};

TEST_F(PoseTracking, ABodyKnockedAwakeByAnotherIsWrittenBack) {
    MakeGround();
    Rigidbody* crate = AddBody(MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f)));
    ASSERT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 300, kStep));
    const Vector3 rest = crate->transform()->position();

    Rigidbody* ball = AddBody(MakeSphere("ball", Vector3(-3.0f, 0.5f, 0.0f), 0.5f));
    ball->SetMass(20.0f);
    ball->SetVelocity(Vector3(8.0f, 0.0f, 0.0f));
    // The ball's front is at x = -2.5 and the crate's near face at -0.5, so at about 8 m/s they
    // meet after some 13 of these 30 steps.
    Steps(30);

    EXPECT_GT(crate->transform()->position().x, rest.x + 0.5f) << "only Bullet woke the crate, and it moved";
    EXPECT_TRUE(crate->transform()->position() == crate->position()) << "the transform has the solver's pose";
}

TEST_F(PoseTracking, ColliderUnderATurningPartFollowsIt) {
    // A tank whose barrel hangs off a turret that has no collider of its own.
    GameObject* tank = MakeBox("tank", Vector3(0.0f, 0.0f, 10.0f));
    Rigidbody* hull = AddBody(tank);
    hull->SetUseGravity(false);
    hull->SetVelocity(Vector3(0.0f, 0.0f, 0.01f)); // awake: its pose is written back every step
    GameObject* turret = GameObject::Create("turret", tank->transform());
    GameObject* barrel = MakeBox("barrel", Vector3(0.0f, 0.0f, 12.0f), Vector3(0.2f, 0.2f, 3.0f));
    barrel->transform()->SetParent(turret->transform());
    Steps(2);
    // The barrel spans z = 10.5 to 13.5, beyond the tank's own box, which ends at 10.5, so a hit
    // at z = 13 can only be the barrel.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 13.0f), Vector3::down));

    turret->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Steps(2);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 5.0f, 13.0f), Vector3::down)) << "the barrel left the old place";
    // A quarter turn about y swings the barrel's 2 m offset from +z to +x, where it spans x = 0.5
    // to 3.5 at z = 10.
    const auto hit = Physics::Raycast(Vector3(2.0f, 5.0f, 10.0f), Vector3::down);
    ASSERT_TRUE(hit) << "and points to the side now";
    EXPECT_EQ(hit->collider->name(), "barrel");
}

TEST_F(PoseTracking, AStaticColliderChangingOnlyItsLayerIsTakenUp) {
    constexpr int kGround = 13;
    constexpr int kParts = 12;
    Physics::IgnoreLayerCollision(kParts, kGround);
    GameObject* ground = MakeGround();
    GameObject* crate = MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f));
    crate->SetLayer(kParts);
    Rigidbody* body = AddBody(crate);
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 300, kStep));

    // No transform is touched here, so the layer is the sole sign that the sleeping crate has lost
    // its support.
    ground->SetLayer(kGround);
    Steps(30);
    EXPECT_LT(crate->transform()->position().y, -0.5f) << "the ground stopped holding broken parts";
}

TEST_F(PoseTracking, AStaticColliderThatStopsMovingLetsWhatRestsOnItSleep) {
    GameObject* lift = MakeBox("lift", Vector3(0.0f, -0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    Rigidbody* crate = AddBody(MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f)));
    for (int i = 1; i <= 50; ++i) {
        // Fifty rises of 0.01 bring the top face from 0 to 0.5, which puts the centre of the unit
        // crate at 1.0.
        lift->transform()->SetPosition(Vector3(0.0f, -0.5f + 0.01f * static_cast<float>(i), 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f) << "the crate rode up with the lift";
    EXPECT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 300, kStep));
}
