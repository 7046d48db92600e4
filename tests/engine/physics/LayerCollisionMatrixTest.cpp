/*
 * Checks that the layer matrix decides which colliders meet, for solid ground and trigger zones
 * alike. Each test puts the ground on one layer and a falling or resting box on another, then
 * ignores that pair before contact, during contact, or ahead of moving the box to the ignored
 * layer. Heights after some steps tell whether the box was held or fell through.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

class LayerCollisionMatrix : public PhysicsTest {
protected:
    static constexpr int kParts = 12;
    static constexpr int kGround = 13;
};

TEST_F(LayerCollisionMatrix, IgnoredLayersPassThroughSilently) {
    std::vector<std::string> journal;
    GameObject* ground = MakeGround();
    ground->SetLayer(kGround);
    ground->AddComponent<ContactJournal>(&journal);
    GameObject* zone = MakeBox("Zone", Vector3(0.0f, -3.0f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->SetLayer(kGround);
    zone->AddComponent<ContactJournal>(&journal);
    Physics::IgnoreLayerCollision(kParts, kGround);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGround, kParts)) << "the matrix is symmetric";
    // The mask has one bit for each layer that still collides, so ignoring the pair clears bit 13
    // in the mask of layer 12.
    EXPECT_EQ(Physics::GetLayerCollisionMask(kParts) & (1 << kGround), 0);

    GameObject* part = MakeBox("Part", Vector3(0.0f, 1.0f, 0.0f), Vector3(0.5f, 0.5f, 0.5f));
    part->SetLayer(kParts);
    AddBody(part);
    GameObject* crate = MakeBox("Crate", Vector3(3.0f, 1.0f, 0.0f), Vector3(0.5f, 0.5f, 0.5f));
    AddBody(crate);
    // 60 steps are 1.2 s, a free fall of about 7 m: from y = 1 to about −6, past the zone at −3.
    Steps(60);
    EXPECT_LT(part->transform()->position().y, -5.0f) << "the part fell through the ground and the zone";
    // Half the crate's 0.5 m height above the ground's top at y = 0.
    EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.02f) << "other layers still land";
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.find("Part") != std::string::npos; }), 0);
}

TEST_F(LayerCollisionMatrix, ChangingTheMatrixAffectsPairsAlreadyTouching) {
    GameObject* ground = MakeGround();
    ground->SetLayer(kGround);
    GameObject* part = MakeBox("Part", Vector3(0.0f, 0.25f, 0.0f), Vector3(0.5f, 0.5f, 0.5f));
    part->SetLayer(kParts);
    AddBody(part);
    Steps(150);
    ASSERT_NEAR(part->transform()->position().y, 0.25f, 0.02f);
    Physics::IgnoreLayerCollision(kParts, kGround);
    // After 150 steps at rest the body may be asleep, and a sleeping body would hang in place
    // although its ground no longer counts.
    part->GetComponent<Rigidbody>()->WakeUp();
    Steps(30);
    EXPECT_LT(part->transform()->position().y, -0.5f);
    Physics::IgnoreLayerCollision(kParts, kGround, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kParts, kGround));
}

TEST_F(LayerCollisionMatrix, ALayerChangeIsTakenUpAtTheNextStep) {
    MakeGround()->SetLayer(kGround);
    Physics::IgnoreLayerCollision(kParts, kGround);
    GameObject* crate = MakeBox("Crate", Vector3(0.0f, 0.25f, 0.0f), Vector3(0.5f, 0.5f, 0.5f));
    AddBody(crate);
    Steps(10);
    // The pair is already ignored, yet the crate rests because it is not on the ignored layer yet.
    ASSERT_NEAR(crate->transform()->position().y, 0.25f, 0.02f);
    crate->SetLayer(kParts);
    Steps(30);
    EXPECT_LT(crate->transform()->position().y, -0.5f) << "as a broken part it no longer meets the ground";
}
