/*
 * Drives rigid bodies by gravity, forces, set velocities, kinematic moves and direct transform
 * changes, then compares the result with hand-computed motion. Expected values follow from the
 * 0.02 s step, so changing kStep would invalidate many of them. Other tests cover sleep and
 * waking, which body a collider belongs to, and the centre of mass. The last one repeats a whole
 * simulation and demands identical bits.
 */
#include <cstring>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

class RigidbodyMotion : public PhysicsTest {
protected:
    // With gravity off, the velocity comes from the test's own pushes alone. The default 2 kg
    // makes force and impulse results differ from the modes that ignore mass.
    Rigidbody* Floating(Vector3 at, float mass = 2.0f) {
        Rigidbody* body = AddBody(MakeBox("crate", at));
        body->SetMass(mass);
        body->SetUseGravity(false);
        return body;
    }
};

TEST_F(RigidbodyMotion, FallsUnderSettableGravityAndWritesItsTransform) {
    Rigidbody* body = AddBody(MakeSphere("ball", Vector3(0.0f, 100.0f, 0.0f)));
    Rigidbody* floating = AddBody(MakeSphere("balloon", Vector3(5.0f, 100.0f, 0.0f)));
    floating->SetUseGravity(false);
    Steps(50);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f) << "one second of fall";
    // Velocity is updated before position in each step, so the drop is 9.81 * 0.0004 * (1 + 2 +
    // ... + 50) = 5.003 rather than the exact 4.905. The tolerance of 0.1 just covers that
    // difference.
    EXPECT_NEAR(body->transform()->position().y, 100.0f - 0.5f * 9.81f, 0.1f);
    EXPECT_TRUE(body->position() == body->transform()->position());
    EXPECT_TRUE(floating->transform()->position() == Vector3(5.0f, 100.0f, 0.0f));

    // A second of equal upward gravity cancels the -9.81 gained so far, which brings the velocity
    // back to zero.
    Physics::SetGravity(Vector3(0.0f, 9.81f, 0.0f));
    Steps(50);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
    EXPECT_TRUE(Physics::gravity() == Vector3(0.0f, 9.81f, 0.0f));
}

TEST_F(RigidbodyMotion, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        float expectedVx; // 4 units on a 2 kg body, one 20 ms step
    };
    // Force gives 4 / 2 * 0.02 = 0.04 and Acceleration 4 * 0.02 = 0.08, while Impulse gives 4 / 2
    // = 2 and VelocityChange 4, both without the time factor.
    const Case cases[] = {{ForceMode::Force, 0.04f}, {ForceMode::Acceleration, 0.08f}, {ForceMode::Impulse, 2.0f},
                          {ForceMode::VelocityChange, 4.0f}};
    for (const Case& c : cases) {
        Rigidbody* body = Floating(Vector3::zero);
        body->AddForce(Vector3(4.0f, 0.0f, 0.0f), c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-5f) << static_cast<int>(c.mode);
        // The next case starts at the same point, so this body must be gone or the two would
        // overlap and push each other.
        world.DestroyImmediate(body->gameObject());
    }
    Rigidbody* spun = Floating(Vector3::zero);
    spun->AddTorque(Vector3(0.0f, 3.0f, 0.0f), ForceMode::VelocityChange);
    // Read without a step in between: VelocityChange and Impulse show in the velocities straight
    // away.
    EXPECT_NEAR(spun->angularVelocity().y, 3.0f, 1e-3f);
    Rigidbody* pushed = Floating(Vector3(5.0f, 0.0f, 0.0f));
    // An impulse of 2 on 2 kg gives 1 m/s along z. Applied 0.5 to the right of the centre, it has
    // the moment (0.5, 0, 0) x (0, 0, 2) = (0, -1, 0), hence the negative turn about y.
    pushed->AddForceAtPosition(Vector3(0.0f, 0.0f, 2.0f), Vector3(5.5f, 0.0f, 0.0f), ForceMode::Impulse);
    EXPECT_NEAR(pushed->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(pushed->angularVelocity().y, 0.0f) << "a push on the right edge turns it";
}

TEST_F(RigidbodyMotion, ConstraintsFreezeAxes) {
    Rigidbody* body = AddBody(MakeBox("crate", Vector3(0.0f, 10.0f, 0.0f)));
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The frozen y axis must resist both gravity and the 5 m/s given here, while x stays free and
    // covers 1 m/s * 0.5 s = 0.5.
    body->SetVelocity(Vector3(1.0f, 5.0f, 0.0f));
    body->AddTorque(Vector3(0.0f, 10.0f, 0.0f), ForceMode::Impulse);
    Steps(25);
    EXPECT_NEAR(body->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().x, 0.5f, 1e-3f);
    EXPECT_TRUE(body->transform()->rotation() == Quaternion::identity);
    EXPECT_TRUE(body->freezeRotation());
}

TEST_F(RigidbodyMotion, KinematicMovesPushAndTransformMovesTeleport) {
    MakeGround();
    Rigidbody* dozer = AddBody(MakeBox("dozer", Vector3(-2.0f, 0.5f, 0.0f)), true);
    Rigidbody* crate = AddBody(MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f)));
    for (int i = 1; i <= 25; ++i) {
        // Moving 0.04 per 0.02 s step amounts to 2 m/s, the speed expected below, and 25 moves
        // carry the dozer from -2 to -1.
        dozer->MovePosition(Vector3(-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(dozer->transform()->position().x, -1.0f, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 0.0f) << "the dozer shoved the crate";
    EXPECT_NEAR(dozer->velocity().x, 2.0f, 0.01f) << "a kinematic body reports the speed of its moves";

    crate->SetVelocity(Vector3(0.0f, 0.0f, 1.0f));
    // The ground reaches x = 20, so the crate lands on support and only friction can slow it
    // during the one step.
    crate->transform()->SetPosition(Vector3(10.0f, 0.5f, 0.0f));
    Steps(1);
    EXPECT_NEAR(crate->transform()->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(crate->velocity().z, 1.0f, 0.05f) << "a teleport keeps the speed";
}

TEST_F(RigidbodyMotion, RestingBodiesSleepAndWakeWhenPushedOrUnsupported) {
    GameObject* platform = MakeBox("platform", Vector3(0.0f, -0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    Rigidbody* crate = AddBody(MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f)));
    ASSERT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 300, kStep));
    crate->AddForce(Vector3(0.0f, 1.0f, 0.0f), ForceMode::Impulse);
    EXPECT_FALSE(crate->IsSleeping());
    ASSERT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 300, kStep));

    // The top face drops from 0 to -2, so the crate settles at -1.5. The 2 m fall takes about 0.64
    // s of the 0.8 s allowed.
    platform->transform()->SetPosition(Vector3(0.0f, -2.5f, 0.0f));
    Steps(40);
    EXPECT_NEAR(crate->transform()->position().y, -1.5f, 0.05f) << "moving the static platform woke the crate";

    world.DestroyImmediate(platform);
    // Ten steps of free fall cover roughly 0.2 m, enough to pass -1.6 from -1.5 only if the crate
    // wakes at once.
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, -1.6f) << "a removed support wakes what rested on it";
}

TEST_F(RigidbodyMotion, CollidersBelongToTheNearestBodyAbove) {
    GameObject* tank = GameObject::Create("tank");
    tank->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    Rigidbody* hull = AddBody(tank, true);
    GameObject* tower = MakeBox("tower", Vector3(0.0f, 0.0f, 10.0f));
    tower->transform()->SetParent(tank->transform());
    auto* towerCollider = tower->GetComponent<BoxCollider>();
    EXPECT_EQ(towerCollider->attachedRigidbody(), hull);

    // The tower's own body now comes before the tank's. Disabling it hands the collider back to
    // the hull, and disabling the hull too leaves it with no body.
    Rigidbody* loose = AddBody(tower);
    EXPECT_EQ(towerCollider->attachedRigidbody(), loose);
    EXPECT_EQ(Physics::Raycast(Vector3::zero, Vector3::forward)->rigidbody(), loose);
    loose->SetEnabled(false);
    EXPECT_EQ(towerCollider->attachedRigidbody(), hull);
    hull->SetEnabled(false);
    EXPECT_EQ(towerCollider->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward)) << "a static collider now";
}

TEST_F(RigidbodyMotion, CenterOfMassFollowsTheColliders) {
    GameObject* cart = GameObject::Create("cart");
    cart->transform()->SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    Rigidbody* body = AddBody(cart);
    body->SetUseGravity(false);
    cart->AddComponent<BoxCollider>()->SetCenter(Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(body->centerOfMass() == Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(body->worldCenterOfMass() == Vector3(0.0f, 10.0f, 1.0f));
    // A centre set by hand replaces the one computed from the box, until ResetCenterOfMass brings
    // the computed one back.
    body->SetCenterOfMass(Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(body->centerOfMass() == Vector3(0.0f, -1.0f, 0.0f));
    Steps(5);
    EXPECT_TRUE(cart->transform()->position() == Vector3(0.0f, 10.0f, 0.0f)) << "the transform stays put";
    body->ResetCenterOfMass();
    EXPECT_TRUE(body->centerOfMass() == Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(RigidbodyMotion, SameInputsGiveTheSameRun) {
    const auto run = [] {
        // Each run gets a fresh World, declared before the scene is built. Only plain floats leave
        // the lambda, because the body pointers are no use once this World is destroyed.
        World world;
        MakeGround();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            // The boxes start 0.05 apart and 0.1 above the ground, each shifted and turned a
            // little more than the one below, so the run includes uneven contacts and not just
            // free fall.
            GameObject* box = MakeBox("box", Vector3(0.1f * static_cast<float>(i), 0.6f + 1.05f * static_cast<float>(i), 0.0f));
            box->transform()->SetRotation(Quaternion::Euler(0.0f, 10.0f * static_cast<float>(i), 0.0f));
            bodies.push_back(AddBody(box));
        }
        world.RunFrames(150, kStep);
        std::vector<float> state;
        for (const Rigidbody* body : bodies) {
            const Vector3 p = body->transform()->position();
            const Quaternion q = body->transform()->rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing with a tolerance: a difference in the last bit of
    // any of the 42 floats fails the test.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}
