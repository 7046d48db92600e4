/*
 * Checks who holds a Singleton slot as components wake, scenes change and worlds end. Components
 * claim the slot in Awake and give it up in OnDestroy. A persistent claim favours the first
 * instance and removes later copies, while a scene claim favours the newest. Removal takes effect
 * when the world steps, so the tests step before they look for what is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"

using namespace engine;

namespace {

// A first-scene manager: the first one that wakes serves for the whole run.
class Manager : public Behaviour {
public:
    // The result is dropped on purpose: a copy has nothing else to set up, and the claim itself
    // arranges for its removal.
    void Awake() override { (void)Singleton<Manager>::ClaimPersistent(*this); }
    void OnDestroy() override { Singleton<Manager>::Release(*this); }
};

// A manager whose copies leave only themselves, not their object.
class Catalogue : public Behaviour {
public:
    void Awake() override { (void)Singleton<Catalogue>::ClaimPersistent(*this, DuplicateRemoval::Component); }
    void OnDestroy() override { Singleton<Catalogue>::Release(*this); }
};

// A contract a lower layer reaches a level's component through.
class IHud {
public:
    virtual ~IHud() = default;
    [[nodiscard]] virtual int Shown() const = 0;
};

// The slot is keyed by the interface, not by Hud, so callers need to know only IHud. Claim and
// release must name the same type, or the slot would not be given up.
class Hud : public Behaviour, public IHud {
public:
    explicit Hud(int shown) : shown_(shown) {}
    void Awake() override { Singleton<IHud>::ClaimForScene(*this); }
    void OnDestroy() override { Singleton<IHud>::Release(*this); }
    [[nodiscard]] int Shown() const override { return shown_; }

private:
    int shown_;
};

void RegisterLevels() {
    SceneManager::RegisterScene({"Start", 0, "", [](Scene) { return true; }});
    SceneManager::RegisterScene({"Level", 1, "", [](Scene) {
                                     GameObject::Create("HUD")->AddComponent<Hud>(1);
                                     return true;
                                 }});
}

} // namespace

TEST(SingletonLifetime, TheFirstManagerServesAcrossSceneLoadsAndACopyRemovesItsObject) {
    World world;
    RegisterLevels();
    ASSERT_TRUE(SceneManager::LoadScene(0));
    world.Step(0.0f);
    Manager* first = GameObject::Create("Core")->AddComponent<Manager>();
    GameObject* copyObject = GameObject::Create("CoreCopy");
    copyObject->AddComponent<Manager>();
    // The Ref is taken while the copy still exists, since its removal waits for a step; afterwards
    // the Ref tells whether the whole object went.
    const Ref<GameObject> copy(copyObject);
    EXPECT_EQ(Singleton<Manager>::Get(), first);

    ASSERT_TRUE(SceneManager::LoadScene(1));
    world.Step(0.0f);
    EXPECT_EQ(Singleton<Manager>::Get(), first) << "the first one survives the scene load";
    EXPECT_FALSE(copy) << "the copy's whole object went";

    Object::Destroy(first->gameObject());
    world.Step(0.0f);
    EXPECT_EQ(Singleton<Manager>::Get(), nullptr);
}

TEST(SingletonLifetime, ACopyThatRemovesOnlyItselfLeavesTheRestOfItsObject) {
    World world;
    Catalogue* first = GameObject::Create("Catalogue")->AddComponent<Catalogue>();
    GameObject* other = GameObject::Create("Shared");
    other->AddComponent<Catalogue>();
    const Ref<GameObject> shared(other);
    world.Step(0.0f);
    EXPECT_EQ(Singleton<Catalogue>::Get(), first);
    // The object must still be alive before its component is looked up; only the Catalogue on it
    // is gone.
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->GetComponent<Catalogue>(), nullptr);
}

TEST(SingletonLifetime, AContractServesTheNewestLevelComponentUntilItsSceneEnds) {
    World world;
    RegisterLevels();
    EXPECT_EQ(Singleton<IHud>::Get(), nullptr);
    ASSERT_TRUE(SceneManager::LoadScene(1));
    world.Step(0.0f);
    ASSERT_NE(Singleton<IHud>::Get(), nullptr);
    EXPECT_EQ(Singleton<IHud>::Get()->Shown(), 1);
    // AddComponent wakes the second Hud at once, so the slot changes hands without a step,
    // although the first Hud still exists.
    GameObject::Create("SecondHUD")->AddComponent<Hud>(2);
    EXPECT_EQ(Singleton<IHud>::Get()->Shown(), 2) << "a per-scene singleton is the newest one";

    // The replacing load destroys the objects of the previous scene, and with them the Huds that
    // held or had held the slot.
    ASSERT_TRUE(SceneManager::LoadScene(0));
    world.Step(0.0f);
    EXPECT_EQ(Singleton<IHud>::Get(), nullptr) << "it ends with its scene";
}

TEST(SingletonLifetime, EveryWorldStartsWithoutInstancesOrState) {
    {
        World world;
        GameObject::Create("Core")->AddComponent<Manager>();
        // WorldLocal returns a reference to a value kept per type and per world. The write goes
        // into this world's copy and ends with it at the closing brace, so the next world starts
        // with a fresh one.
        WorldLocal<std::string>() = "left over";
        ASSERT_NE(Singleton<Manager>::Get(), nullptr);
    }
    World next;
    EXPECT_EQ(Singleton<Manager>::Get(), nullptr);
    EXPECT_EQ(WorldLocal<std::string>(), "");
}
