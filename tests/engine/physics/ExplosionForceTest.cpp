/*
 * Checks the push an explosion gives a body. It shrinks linearly with the distance from the centre
 * to the nearest face, a zero radius turns the fall-off off, and the upwards modifier changes the
 * direction but not the strength. Velocities are read straight after the call, so an impulse has
 * to show without a step in between.
 */
#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

class ExplosionForce : public PhysicsTest {
protected:
    // A floating 1 m box of 2 kg centred at `at`.
    Rigidbody* Crate(Vector3 at) {
        Rigidbody* body = AddBody(MakeBox("crate", at));
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        return body;
    }
};

TEST_F(ExplosionForce, FallsOffLinearlyToNothingAtTheRadius) {
    struct Case {
        float centreX;    // the nearest face is half a metre closer
        float expectedVx; // 10 N·s × (1 − distance / 2 m) / 2 kg
    };
    // For a centre at 1.0 the face is at 0.5: 10 × (1 − 0.25) / 2 = 3.75. At 2.5 the face lies
    // exactly on the radius and gets nothing.
    const Case cases[] = {{0.5f, 5.0f}, {1.0f, 3.75f}, {2.0f, 1.25f}, {2.5f, 0.0f}, {3.0f, 0.0f}};
    for (const Case& c : cases) {
        Rigidbody* body = Crate(Vector3(c.centreX, 0.0f, 0.0f));
        body->AddExplosionForce(10.0f, Vector3::zero, 2.0f, 0.0f, ForceMode::Impulse);
        EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-4f) << "crate at " << c.centreX;
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
        EXPECT_NEAR(body->angularVelocity().magnitude(), 0.0f, 1e-4f) << "a push through the centre does not spin";
        // Otherwise the crates of successive cases would overlap.
        world.DestroyImmediate(body->gameObject());
    }
}

TEST_F(ExplosionForce, ZeroRadiusPushesFullyAndUpwardsModifierLifts) {
    Rigidbody* far = Crate(Vector3(20.5f, 0.0f, 0.0f));
    far->AddExplosionForce(10.0f, Vector3::zero, 0.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(far->velocity().x, 5.0f, 1e-4f);

    Rigidbody* lifted = Crate(Vector3(0.0f, 0.0f, 1.5f));
    // The face is 1 m from the true centre, half the radius: 10 × 0.5 / 2 = 2.5 m/s, split into
    // about 1.77 up and 1.77 along z.
    lifted->AddExplosionForce(10.0f, Vector3::zero, 2.0f, 1.0f, ForceMode::Impulse);
    const Vector3 v = lifted->velocity();
    // From one metre below the centre to the nearest face at z = 1: up and out alike.
    EXPECT_GT(v.y, 0.0f);
    EXPECT_NEAR(v.y, v.z, 1e-3f);
    EXPECT_NEAR(v.magnitude(), 2.5f, 1e-3f) << "the fall-off uses the true centre";
}

TEST_F(ExplosionForce, WakesASleepingBodyAndSparesKinematicOnes) {
    Rigidbody* body = Crate(Vector3(1.0f, 0.0f, 0.0f));
    body->Sleep();
    ASSERT_TRUE(body->IsSleeping());
    body->AddExplosionForce(10.0f, Vector3::zero, 2.0f, 0.0f, ForceMode::Impulse);
    EXPECT_FALSE(body->IsSleeping());
    Steps(5);
    // 3.75 m/s over five steps of 0.02 s is 0.375 m, so the crate should be near 1.375.
    EXPECT_GT(body->transform()->position().x, 1.3f);

    Rigidbody* wall = AddBody(MakeBox("wall", Vector3(-1.0f, 0.0f, 0.0f)), true);
    wall->AddExplosionForce(10.0f, Vector3::zero, 2.0f, 0.0f, ForceMode::Impulse);
    Steps(5);
    EXPECT_TRUE(wall->transform()->position() == Vector3(-1.0f, 0.0f, 0.0f));
}
