/*
 * Checks that a demolition piece stays put until it is activated and that a connected cluster
 * gives up just the shards it is told were struck. Pieces are built on an inactive object,
 * configured, and then switched on, so the settings are in place when the component first becomes
 * active. The cluster test takes its struck colliders from an overlap query and hands them to
 * DemolishCluster, then follows which body each shard belongs to.
 */
#include "PhysicsTestSupport.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

class DemolitionRigidTest : public PhysicsTest {
protected:
    DemolitionRigid* Piece(const char* name, Vector3 at, DemolitionRigid::SimulationType type) {
        GameObject* object = GameObject::Create(name);
        // Inactive while the parts go on: with the object active, the component would start under
        // its default type before the wanted one is set.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        object->AddComponent<BoxCollider>();
        auto* piece = object->AddComponent<DemolitionRigid>();
        piece->simulationType = type;
        object->SetActive(true);
        return piece;
    }
};

TEST_F(DemolitionRigidTest, HeldPiecesStayUntilActivated) {
    using Type = DemolitionRigid::SimulationType;
    for (const Type type : {Type::Inactive, Type::Kinematic}) {
        DemolitionRigid* piece = Piece("wall", Vector3(0.0f, 10.0f, 0.0f), type);
        ASSERT_NE(piece->body(), nullptr) << "a piece brings its own body";
        EXPECT_TRUE(piece->IsInactiveOrKinematic());
        Steps(10);
        EXPECT_NEAR(piece->transform()->position().y, 10.0f, 1e-5f);
        EXPECT_TRUE(piece->Activate());
        EXPECT_FALSE(piece->Activate()) << "only once";
        EXPECT_EQ(piece->state(), Type::Dynamic);
        Steps(10);
        // Ten steps of 0.02 s are 0.2 s, a fall of roughly 0.2 m, so 9.9 leaves a margin.
        EXPECT_LT(piece->transform()->position().y, 9.9f);
        // The next pass puts its piece at the same spot, which must be empty again.
        world.DestroyImmediate(piece->gameObject());
    }
    DemolitionRigid* resting = Piece("rubble", Vector3(5.0f, 10.0f, 0.0f), Type::Sleeping);
    Steps(2);
    EXPECT_TRUE(resting->body()->IsSleeping());
    // A sleeping piece is already simulated, so there is nothing to release and the call reports
    // false.
    EXPECT_FALSE(resting->Activate());
    resting->body()->AddForce(Vector3(0.0f, 1.0f, 0.0f), ForceMode::Impulse);
    // Five steps catch the body on its way up; gravity still acts, so a long wait would find it
    // below its start.
    Steps(5);
    EXPECT_GT(resting->transform()->position().y, 10.0f);
}

TEST_F(DemolitionRigidTest, DemolishingAClusterBreaksOffTheTouchedShards) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetActive(false);
    std::vector<Collider*> shards;
    for (int i = 0; i < 3; ++i) {
        GameObject* shard = MakeBox("Shard" + std::to_string(i), Vector3(static_cast<float>(i), 5.0f, 0.0f));
        shard->transform()->SetParent(wall->transform());
        shards.push_back(shard->GetComponent<BoxCollider>());
    }
    auto* cluster = wall->AddComponent<DemolitionRigid>();
    cluster->objectType = DemolitionRigid::ObjectType::ConnectedCluster;
    cluster->simulationType = DemolitionRigid::SimulationType::Kinematic;
    wall->SetActive(true);
    for (Collider* shard : shards) EXPECT_EQ(shard->attachedRigidbody(), cluster->body());

    // The sphere spans x from 1.8 to 2.6. Shard1 ends at 1.5, so Shard2 alone is struck.
    const std::vector<Collider*> struck = Physics::OverlapSphere(Vector3(2.2f, 5.0f, 0.0f), 0.4f);
    const std::vector<DemolitionRigid*> pieces = cluster->DemolishCluster(struck);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front()->gameObject()->name(), "Shard2");
    EXPECT_EQ(pieces.front()->gameObject()->parent(), nullptr) << "beside the cluster, no longer in it";
    EXPECT_EQ(shards[2]->attachedRigidbody(), pieces.front()->body());
    EXPECT_EQ(shards[0]->attachedRigidbody(), cluster->body());
    Steps(20);
    EXPECT_LT(shards[2]->transform()->position().y, 4.9f) << "the broken shard falls";
    EXPECT_NEAR(shards[0]->transform()->position().y, 5.0f, 1e-5f) << "the rest hold";

    auto* plain = MakeBox("Brick", Vector3(10.0f, 0.0f, 0.0f))->AddComponent<DemolitionRigid>();
    EXPECT_TRUE(plain->DemolishCluster(struck).empty());
}
