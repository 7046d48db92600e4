#include "PhysicsTestSupport.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physicstest;

namespace {

// How far apart the two ends of a joint are: zero while it holds.
float Gap(const Joint& joint) {
    const Vector3 own = joint.transform()->TransformPoint(joint.anchor());
    const Rigidbody* other = joint.connectedBody();
    const Vector3 connected = other != nullptr ? other->transform()->TransformPoint(joint.connectedAnchor()) : joint.connectedAnchor();
    return Vector3::Distance(own, connected);
}

class RagdollJoints : public PhysicsTest {
protected:
    RagdollJoints() { RegisterPhysicsComponents(); }

    // A soldier falling flat: pelvis, chest and head side by side along x, a metre above the
    // ground, the chest joined to the pelvis and the head to the chest.
    void BuildRagdoll() {
        MakeGround();
        pelvis = AddBody(MakeBox("Pelvis", Vector3(0.0f, 1.0f, 0.0f), Vector3(0.6f, 0.3f, 0.3f)));
        chest = AddBody(MakeBox("Chest", Vector3(0.7f, 1.0f, 0.0f), Vector3(0.8f, 0.3f, 0.4f)));
        head = AddBody(MakeSphere("Head", Vector3(1.35f, 1.0f, 0.0f), 0.25f));
        waist = chest->gameObject()->AddComponent<CharacterJoint>();
        waist->SetConnectedBody(pelvis);
        waist->SetAnchor(Vector3(-0.4f, 0.0f, 0.0f));
        neck = head->gameObject()->AddComponent<CharacterJoint>();
        neck->SetConnectedBody(chest);
        neck->SetAnchor(Vector3(-0.25f, 0.0f, 0.0f));
        // Pushed unevenly, so the joints must bend to keep the parts together.
        head->SetVelocity(Vector3(0.0f, 2.0f, 3.0f));
        pelvis->SetAngularVelocity(Vector3(4.0f, 0.0f, 0.0f));
    }

    Rigidbody* pelvis = nullptr;
    Rigidbody* chest = nullptr;
    Rigidbody* head = nullptr;
    CharacterJoint* waist = nullptr;
    CharacterJoint* neck = nullptr;
};

} // namespace

TEST_F(RagdollJoints, ARagdollFallsAndStaysJoined) {
    BuildRagdoll();
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 2u);
    EXPECT_NEAR(waist->connectedAnchor().x, 0.3f, 1e-4f) << "taken where the anchor was when it joined";
    float widest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        widest = std::max({widest, Gap(*waist), Gap(*neck)});
    }
    EXPECT_LT(pelvis->position().y, 0.4f) << "it fell to the ground";
    EXPECT_LT(widest, 0.05f) << "the parts stay together all the way down";
    EXPECT_TRUE(waist->isJoined());
    EXPECT_TRUE(neck->isJoined());
}

TEST_F(RagdollJoints, AKinematicRagdollGoesLimpAndStaysJoined) {
    // A living soldier's ragdoll follows the animation; at death its parts turn dynamic, which
    // rebuilds every body under its joints.
    BuildRagdoll();
    for (Rigidbody* part : {pelvis, chest, head}) part->SetIsKinematic(true);
    Steps(20);
    EXPECT_NEAR(chest->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 2u);
    for (Rigidbody* part : {pelvis, chest, head}) part->SetIsKinematic(false);
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        widest = std::max({widest, Gap(*waist), Gap(*neck)});
    }
    EXPECT_LT(chest->position().y, 0.5f);
    EXPECT_LT(widest, 0.05f);
}

TEST_F(RagdollJoints, DestroyingTheMiddleBodyRemovesBothJoints) {
    BuildRagdoll();
    Steps(10);
    Object::Destroy(chest);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 0u);
    EXPECT_FALSE(waist->isJoined()) << "its own body is gone";
    EXPECT_FALSE(neck->isJoined()) << "its connected body is gone";
    EXPECT_TRUE(neck->lostConnectedBody());
    // A new body on the chest brings back the joint that sits there, not the broken one.
    Rigidbody* rebuilt = AddBody(waist->gameObject());
    Steps(60);
    EXPECT_TRUE(waist->isJoined());
    EXPECT_FALSE(neck->isJoined());
    EXPECT_LT(Gap(*waist), 0.05f);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 1u);
    // Destroying the whole object takes its joint along; nothing dangles for the next steps.
    Object::Destroy(rebuilt->gameObject());
    Steps(5);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 0u);
}

TEST_F(RagdollJoints, AJointWaitsForItsBodyAndLeavesWhenDisabled) {
    GameObject* lamp = MakeBox("Lamp", Vector3(0.0f, 5.0f, 0.0f), Vector3(0.2f, 0.2f, 0.2f));
    auto* weld = lamp->AddComponent<FixedJoint>();
    Steps(1);
    EXPECT_FALSE(weld->isJoined()) << "no body to hold yet";
    AddBody(lamp);
    Steps(50);
    EXPECT_TRUE(weld->isJoined());
    EXPECT_NEAR(lamp->transform()->position().y, 5.0f, 0.01f) << "held to the world where it was";

    weld->SetEnabled(false);
    Steps(25);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 0u);
    EXPECT_LT(lamp->transform()->position().y, 4.5f) << "let go, it falls";
}

TEST_F(RagdollJoints, AHingeHoldsItsLimits) {
    // A bar hinged at its left end about z, level at the start; gravity swings it down (negative
    // turns), a push the other way swings it up.
    struct Case {
        bool useLimits;
        JointLimits limits;
        float spin;   // rad/s about z at the start
        float lowest; // expected range of the angle over the run, degrees, with the few degrees
        float highest; // Bullet's soft limits give under a hard swing
    };
    const Case cases[] = {
        {true, {-30.0f, 45.0f}, 0.0f, -34.0f, 0.5f},
        {true, {-30.0f, 45.0f}, 20.0f, -34.0f, 49.0f},
        {false, {-30.0f, 45.0f}, 0.0f, -180.0f, 0.5f}, // free, it swings well past the limit
    };
    for (const Case& c : cases) {
        Rigidbody* bar = AddBody(MakeBox("Bar", Vector3(1.0f, 5.0f, 0.0f), Vector3(2.0f, 0.1f, 0.1f)));
        auto* hinge = bar->gameObject()->AddComponent<HingeJoint>();
        hinge->SetAnchor(Vector3(-1.0f, 0.0f, 0.0f));
        hinge->SetAxis(Vector3::forward);
        hinge->SetUseLimits(c.useLimits);
        hinge->SetLimits(c.limits);
        bar->SetAngularVelocity(Vector3(0.0f, 0.0f, c.spin));
        float low = 0.0f;
        float high = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            low = std::min(low, hinge->angle());
            high = std::max(high, hinge->angle());
            // The turn the hinge reports is the one the bar shows.
            const Vector3 along = bar->transform()->right();
            ASSERT_NEAR(Mathf::DeltaAngle(Mathf::Atan2(along.y, along.x) * Mathf::Rad2Deg, hinge->angle()), 0.0f, 0.5f) << i;
        }
        EXPECT_GE(low, c.lowest) << c.useLimits << " " << c.spin;
        EXPECT_LE(high, c.highest) << c.useLimits << " " << c.spin;
        if (!c.useLimits) {
            EXPECT_LT(low, -80.0f) << "without limits it hangs down";
        }
        if (c.spin > 0.0f) {
            EXPECT_GT(high, 40.0f) << "the push reaches the upper limit";
        }
        EXPECT_LT(Gap(*hinge), 0.02f);
        world.DestroyImmediate(bar->gameObject());
    }
}

TEST_F(RagdollJoints, ACharacterJointTwistsBetweenItsLowAndHighLimits) {
    // A forearm held to the world at its elbow, twisted about its length (x) with gravity off;
    // its twist is the turn of its up axis about x. Each way it stops at its own limit, with the
    // few degrees Bullet's soft limits give.
    struct Case {
        float spin;  // rad/s about x
        float bound; // the limit it stops at, degrees
    };
    for (const Case c : {Case{3.0f, 60.0f}, Case{-3.0f, -10.0f}}) {
        Rigidbody* arm = AddBody(MakeBox("Forearm", Vector3(0.5f, 3.0f, 0.0f), Vector3(1.0f, 0.2f, 0.2f)));
        arm->SetUseGravity(false);
        auto* elbow = arm->gameObject()->AddComponent<CharacterJoint>();
        elbow->SetAnchor(Vector3(-0.5f, 0.0f, 0.0f));
        elbow->SetLowTwistLimit({-10.0f});
        elbow->SetHighTwistLimit({60.0f});
        arm->SetAngularVelocity(Vector3(c.spin, 0.0f, 0.0f));
        float furthest = 0.0f;
        for (int i = 0; i < 50; ++i) {
            Steps(1);
            const Vector3 up = arm->transform()->up();
            const float twist = Mathf::Atan2(up.z, up.y) * Mathf::Rad2Deg;
            if (Mathf::Abs(twist) > Mathf::Abs(furthest)) furthest = twist;
        }
        EXPECT_NEAR(furthest, c.bound, 4.0f) << c.spin;
        EXPECT_LT(Gap(*elbow), 0.02f);
        world.DestroyImmediate(arm->gameObject());
    }
}

TEST_F(RagdollJoints, ACopyIsJoinedToItsOwnBodies) {
    BuildRagdoll();
    GameObject* soldier = GameObject::Create("Soldier");
    for (Rigidbody* part : {pelvis, chest, head}) part->transform()->SetParent(soldier->transform());
    GameObject* copy = Instantiate(*soldier, Vector3(0.0f, 0.0f, 5.0f), Quaternion::identity);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 4u);
    const auto* copiedNeck = copy->transform()->Find("Head")->GetComponent<CharacterJoint>();
    EXPECT_EQ(copiedNeck->connectedBody(), copy->transform()->Find("Chest")->GetComponent<Rigidbody>());
    Steps(50);
    EXPECT_LT(Gap(*copiedNeck), 0.05f);
}
