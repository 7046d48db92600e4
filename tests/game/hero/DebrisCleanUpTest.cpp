/*
 * Runs a small world frame by frame to check how a level container lets broken pieces lie, shrink
 * and vanish, how long it remembers a push, and how it sets layers. Pieces and bodies are handed
 * over through static calls, so the records are shared by the whole class and can outlive one
 * container. Time moves only with the frames the tests run, which makes each wait countable.
 * Objects that may vanish are watched through engine::Ref, which reads as null once its object is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/contracts/IDebrisOwner.h"
#include "game/hero/level/LevelContainer.h"

namespace {

// Seconds of game time per frame. Tolerances are multiples of it, because an event shows only
// after a whole frame has run.
constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the soldier: a component whose whole object goes with any of its bones.
class RagdollOwner : public engine::Behaviour, public IDebrisOwner {};

class DebrisCleanUp : public ::testing::Test {
protected:
    void SetUp() override {
        container = engine::GameObject::Create("Level Container")->AddComponent<LevelContainer>();
        parts = engine::GameObject::Create("Parts", container->transform());
        container->partsContainer = parts;
        // The container goes through one frame before any test adds a piece to it.
        world.RunFrames(1, kFrame);
    }

    // Without a parent the piece hangs directly under the container's parts object.
    engine::GameObject* Piece(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent != nullptr ? parent : parts->transform());
    }

    // Runs frames until the piece starts shrinking; false if it never does within `maxFrames`.
    bool RunUntilShrinking(const engine::GameObject* piece, int maxFrames = 400) {
        const engine::Ref<const engine::GameObject> watched(piece);
        // The wait also ends when the piece is gone, so the scale of a destroyed object is never
        // read. True therefore does not by itself prove that the piece still exists.
        return world.RunUntil([&] { return !watched || watched->transform()->localScale().x < 1.0f; }, maxFrames, kFrame);
    }

    engine::World world;
    LevelContainer* container = nullptr;
    engine::GameObject* parts = nullptr;
};

TEST_F(DebrisCleanUp, PieceOfScaleOneLiesThreeSecondsThenVanishesOnItsThirtySecondShrinkingFrame) {
    engine::GameObject* piece = Piece("Track");
    const engine::Ref<engine::BoxCollider> collider(piece->AddComponent<engine::BoxCollider>());
    const engine::Ref<engine::GameObject> watched(piece);
    const float brokeAt = engine::Time::time();
    LevelContainer::AddBrokenPart(piece);

    ASSERT_TRUE(RunUntilShrinking(piece));
    // The first shrinking frame is the first one past 3 s, so it can come up to a frame late; the
    // other half frame leaves room for rounding.
    EXPECT_NEAR(engine::Time::time() - brokeAt, 3.0f, 1.5f * kFrame);
    EXPECT_NEAR(watched->transform()->localScale().x, 53.0f / 60.0f, 1e-4f) << "each frame keeps 53/60 of the scale";
    EXPECT_TRUE(collider.IsNull()) << "the box collider goes when the piece starts shrinking";

    // Starts at 1 because the frame that ended the wait has already shrunk the piece once.
    int shrinkingFrames = 1;
    float lastScale = watched->transform()->localScale().x;
    while (watched && shrinkingFrames < 100) {
        // Read before the frame runs, since the piece may be gone after it. At the end this is the
        // scale after 31 shrinking frames: (53/60)^31 is about 0.0214.
        lastScale = watched->transform()->localScale().x;
        world.RunFrames(1, kFrame);
        ++shrinkingFrames;
    }
    EXPECT_TRUE(watched.IsNull());
    EXPECT_EQ(shrinkingFrames, 32);
    EXPECT_NEAR(lastScale, 0.0214f, 0.0002f) << "its scale before the last frame";
    EXPECT_TRUE(LevelContainer::partsList.empty());
}

TEST_F(DebrisCleanUp, AtMostOnePieceIsDestroyedPerFrame) {
    const engine::Ref<engine::GameObject> first(Piece("First"));
    const engine::Ref<engine::GameObject> second(Piece("Second"));
    LevelContainer::AddBrokenPart(first.Get());
    LevelContainer::AddBrokenPart(second.Get());
    ASSERT_TRUE(RunUntilShrinking(first.Get()));
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, first->transform()->localScale().x) << "they shrink in step";

    ASSERT_TRUE(world.RunUntil([&] { return first.IsNull(); }, 100, kFrame));
    ASSERT_FALSE(second.IsNull()) << "the second waits for the next frame";
    // Both had the same scale until now. The frame that destroyed the first left the second at
    // about 0.0214; one more step takes it to about 0.0189, and it goes.
    EXPECT_GT(second->transform()->localScale().x, LevelContainer::vanishScale) << "not visited in that frame; it shrinks once more";
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(second.IsNull());
}

TEST_F(DebrisCleanUp, VanishingPieceTakesWhatItBelongsTo) {
    struct Case {
        const char* what;
        // Builds the owner below `root` and returns the piece that breaks off.
        engine::GameObject* (*build)(engine::GameObject& root);
        // Whether the owner is destroyed along with the piece.
        bool takesRoot;
    };
    const Case cases[] = {
        {"a bone of a soldier", [](engine::GameObject& root) {
             // The owner component sits two levels above the piece, so looking at the direct
             // parent alone would not find it.
             root.AddComponent<RagdollOwner>();
             return engine::GameObject::Create("Spine", engine::GameObject::Create("Hips", root.transform())->transform());
         }, true},
        {"a bone under a ragdoll root", [](engine::GameObject& root) {
             // No owner component here: the object named "SA_Character" between the root and the
             // arm is what makes the root go too.
             return engine::GameObject::Create("Arm", engine::GameObject::Create("SA_Character", root.transform())->transform());
         }, true},
        {"a plain piece", [](engine::GameObject& root) { return engine::GameObject::Create("Wheel", root.transform()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* root = Piece("Owner");
        const engine::Ref<engine::GameObject> owner(root);
        engine::GameObject* piece = c.build(*root);
        const engine::Ref<engine::GameObject> watched(piece);
        LevelContainer::AddBrokenPart(piece);
        ASSERT_TRUE(world.RunUntil([&] { return watched.IsNull(); }, 400, kFrame));
        EXPECT_EQ(owner.IsNull(), c.takesRoot);
        // A root that was taken is already destroyed, so only a surviving one is removed by hand,
        // to keep it out of the next case.
        if (!c.takesRoot) engine::Object::Destroy(root);
        world.RunFrames(1, kFrame);
    }
}

TEST_F(DebrisCleanUp, PushRecordIsForgottenHalfASecondLaterOnePerFrame) {
    auto* first = Piece("First")->AddComponent<engine::Rigidbody>();
    auto* second = Piece("Second")->AddComponent<engine::Rigidbody>();
    const float pushedAt = engine::Time::time();
    LevelContainer::AddLastForce(first);
    LevelContainer::AddLastForce(second);
    EXPECT_TRUE(LevelContainer::IsRecentlyPushed(first));

    // Both records have the same age, yet only the older entry goes in this frame.
    ASSERT_TRUE(world.RunUntil([&] { return !LevelContainer::IsRecentlyPushed(first); }, 100, kFrame));
    const float elapsed = engine::Time::time() - pushedAt;
    EXPECT_GT(elapsed, LevelContainer::pushMemorySeconds);
    EXPECT_LE(elapsed, LevelContainer::pushMemorySeconds + kFrame);
    EXPECT_TRUE(LevelContainer::IsRecentlyPushed(second)) << "the second record waits for the next frame";
    world.RunFrames(1, kFrame);
    EXPECT_FALSE(LevelContainer::IsRecentlyPushed(second));
}

TEST_F(DebrisCleanUp, BreakUpStepGathersThePieceAndRemembersItsPush) {
    // Created without a parent, so the parent check below shows that AddDebris moved it.
    engine::GameObject* piece = engine::GameObject::Create("Turret");
    engine::Rigidbody* body = container->AddDebris(piece);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(piece->transform()->parent(), parts->transform());
    EXPECT_EQ(body, piece->GetComponent<engine::Rigidbody>());
    EXPECT_FLOAT_EQ(body->mass(), LevelContainer::debrisMass);
    ASSERT_EQ(LevelContainer::partsList.size(), 1u);
    EXPECT_EQ(LevelContainer::partsList[0].part, piece);
    EXPECT_TRUE(LevelContainer::IsRecentlyPushed(body));
    EXPECT_EQ(container->AddDebris(piece), body) << "a piece keeps its own body";
}

TEST_F(DebrisCleanUp, RecordsOfGonePiecesAndOfTheLastLevelAreDropped) {
    engine::GameObject* piece = Piece("Fragment");
    engine::Rigidbody* body = Piece("Wreck")->AddComponent<engine::Rigidbody>();
    LevelContainer::AddBrokenPart(piece);
    LevelContainer::AddLastForce(body);
    engine::Object::Destroy(piece);
    engine::Object::Destroy(body->gameObject());
    // Two frames are about 0.03 s, far less than the 3 s a piece lies or the half second a push is
    // remembered, so the records cannot have gone by age.
    world.RunFrames(2, kFrame);
    EXPECT_TRUE(LevelContainer::partsList.empty()) << "destroyed by something else, it is dropped, not kept";
    EXPECT_TRUE(LevelContainer::lastAddForce.empty());

    LevelContainer::AddBrokenPart(Piece("Left behind"));
    LevelContainer::AddLastForce(Piece("Pushed")->AddComponent<engine::Rigidbody>());
    engine::Object::Destroy(container->gameObject());
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(LevelContainer::partsList.empty()) << "the level ended";
    EXPECT_TRUE(LevelContainer::lastAddForce.empty());
    EXPECT_EQ(LevelContainer::Instance(), nullptr);

    // No container exists at this point, so the record waits in the static list until the next
    // level's container is added. The list is checked before any frame runs: adding the container
    // must empty it at once.
    LevelContainer::AddBrokenPart(engine::GameObject::Create("Stray"));
    auto* next = engine::GameObject::Create("Next Level Container")->AddComponent<LevelContainer>();
    EXPECT_EQ(LevelContainer::Instance(), next);
    EXPECT_TRUE(LevelContainer::partsList.empty()) << "a new level starts clean";
}

TEST(LevelContainerSetLayer, SetsTheObjectOrItsWholeTreeInactivePartsIncluded) {
    engine::World world;
    engine::GameObject* wreck = engine::GameObject::Create("Wreck");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", wreck->transform());
    // An inactive object with a child of its own: the walk over the tree must neither skip it nor
    // stop at it.
    hidden->SetActive(false);
    engine::GameObject* deep = engine::GameObject::Create("Deep", hidden->transform());

    LevelContainer::SetLayer(wreck, 7, false);
    EXPECT_EQ(wreck->layer(), 7);
    EXPECT_EQ(hidden->layer(), 0);
    LevelContainer::SetLayer(wreck, 9, true);
    EXPECT_EQ(wreck->layer(), 9);
    EXPECT_EQ(hidden->layer(), 9);
    EXPECT_EQ(deep->layer(), 9);
    // A null object is accepted; the test only needs the call to return.
    LevelContainer::SetLayer(nullptr, 9, true);
}

} // namespace
