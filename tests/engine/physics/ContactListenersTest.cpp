/*
 * Checks that the physics world tracks a touching pair only when a ContactJournal listens on it,
 * and what happens when listeners come and go. Each test steps the world, then looks at the number
 * of tracked pairs and at the lines the journals wrote. The journals write to a vector owned by
 * the test through a pointer.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physicstest;

// Contacts are followed only for pairs that someone listens to, and only while a side is awake.
class ContactListeners : public PhysicsTest {
protected:
    [[nodiscard]] static std::size_t TrackedPairs() { return PhysicsWorld::Current()->touchingPairCount(); }
};

TEST_F(ContactListeners, OnlyPairsWithAListenerAreFollowed) {
    MakeGround();
    std::vector<Rigidbody*> crates;
    // The crates stand 2 apart so that they touch the ground but not each other.
    for (int i = 0; i < 5; ++i) crates.push_back(AddBody(MakeBox("crate" + std::to_string(i), Vector3(2.0f * i, 0.5f, 0.0f))));
    Steps(5);
    EXPECT_EQ(TrackedPairs(), 0u) << "nobody listens";

    std::vector<std::string> journal;
    // The crate has been resting for five steps by now, yet its new listener still gets exactly
    // one enter.
    crates[2]->gameObject()->AddComponent<ContactJournal>(&journal);
    Steps(2);
    EXPECT_EQ(TrackedPairs(), 1u) << "the listening crate and the ground";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "crate2.OnCollisionEnter(Ground)"), 1);
}

TEST_F(ContactListeners, AListenerAddedToASleepingBodyHearsTheContactWhenItWakes) {
    MakeGround();
    Rigidbody* crate = AddBody(MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f)));
    // Asserted, since the rest of the test means nothing if the crate never falls asleep.
    ASSERT_TRUE(world.RunUntil([&] { return crate->IsSleeping(); }, 300, kStep));
    std::vector<std::string> journal;
    crate->gameObject()->AddComponent<ContactJournal>(&journal);
    Steps(5);
    EXPECT_TRUE(journal.empty()) << "a sleeping pair is quiet";

    // A sideways push wakes the crate while it stays on the ground, so no exit comes between enter
    // and stay.
    crate->AddForce(Vector3(1.0f, 0.0f, 0.0f), ForceMode::Impulse);
    ASSERT_TRUE(world.RunUntil([&] { return journal.size() >= 2; }, 20, kStep));
    EXPECT_EQ(journal[0], "crate.OnCollisionEnter(Ground)") << "new to the listener, so it enters";
    EXPECT_EQ(journal[1], "crate.OnCollisionStay(Ground)");
}

TEST_F(ContactListeners, ASleepingPairWhoseListenerGoesEndsQuietly) {
    std::vector<std::string> journal;
    MakeGround()->AddComponent<ContactJournal>(&journal);
    GameObject* crate = MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f));
    Rigidbody* body = AddBody(crate);
    // Both sides listen, so after this listener is destroyed the ground's remains and would record
    // an exit if one were sent.
    auto* ears = crate->AddComponent<ContactJournal>(&journal);
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 300, kStep));
    ASSERT_EQ(TrackedPairs(), 1u) << "the pair is kept while it sleeps";

    Object::Destroy(ears);
    Object::Destroy(crate);
    Steps(3);
    EXPECT_EQ(TrackedPairs(), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Ground.OnCollisionExit(crate)"), 0)
        << "a collider that is gone sends no exit";
}
