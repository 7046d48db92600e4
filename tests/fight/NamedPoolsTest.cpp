#include <gtest/gtest.h>

#include <string>

#include "FightTestSupport.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/ComponentRegistry.h"
#include "fight/pools/IPoolable.h"
#include "fight/pools/ObjectPoolManager.h"
#include "fight/pools/PooledObject.h"

using namespace fighttest;
using BaseCamp::ObjectPool;
using BaseCamp::ObjectPoolManager;
using engine::Quaternion;
using engine::Vector3;

namespace {

const char* const effect = "Vfx/Boom_effect_small";

class NamedPools : public FightTest {
protected:
    // The first manager of the world, with the "Expl" pool configured and made on its first frame.
    ObjectPoolManager* Manager(int initialSize = 10) {
        engine::GameObject* object = engine::GameObject::Create("Pools");
        object->SetActive(false);
        auto* manager = object->AddComponent<ObjectPoolManager>();
        manager->poolItems.push_back({"Expl", engine::AssetRef<engine::Template>(effect), initialSize, true});
        object->SetActive(true);
        Frame(kStep);
        return manager;
    }

    [[nodiscard]] static int Held(const ObjectPool& pool) { return pool.ActiveCount() + pool.InactiveCount(); }
};

// A root that counts the pool's calls.
class Counted : public engine::Behaviour, public BaseCamp::IPoolable {
public:
    ENGINE_COMPONENT(Counted)
    int made = 0;
    int returned = 0;
    void OnCreateFromPool() override { ++made; }
    void OnReturnToPool() override { ++returned; }
};

} // namespace

// The first Instance in a world without a manager makes "ObjectPoolManager" with its
// "Pools Container" and no pools; an unconfigured name is logged and gives none.
TEST_F(NamedPools, FirstInstanceMakesTheManagerAndAnUnknownNameGivesNone) {
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "ObjectPoolManager");
    ASSERT_TRUE(manager->poolsContainer);
    EXPECT_EQ(manager->poolsContainer->name(), "Pools Container");
    EXPECT_EQ(manager->poolsContainer->parent(), manager->transform());
    EXPECT_EQ(manager->PoolCount(), 0u);
    EXPECT_EQ(ObjectPoolManager::Instance(), manager);
    EXPECT_EQ(manager->GetFromPool("Expl", Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_EQ(log.Count("Pool 'Expl' doesn't exist and couldn't be created automatically!"), 1);
    manager->ReturnToPool("Expl", manager->gameObject());
    EXPECT_EQ(log.Count("Pool 'Expl' doesn't exist!"), 1);
}

// A pool of 10 asked for 11 without returns holds 11 afterwards; copies are made under
// "Pool-" + the template's name, each marked with the template, and handed out active at the pose.
TEST_F(NamedPools, AnEmptyPoolGrowsByOne) {
    ObjectPoolManager* manager = Manager();
    ObjectPool* pool = manager->FindPool("Expl");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Holder()->name(), "Pool-Boom_effect_small");
    EXPECT_EQ(pool->Holder()->parent(), manager->poolsContainer.Get());
    EXPECT_EQ(pool->InactiveCount(), 10);
    engine::GameObject* last = nullptr;
    for (int i = 0; i < 11; ++i) last = manager->GetFromPool("Expl", {1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Held(*pool), 11);
    EXPECT_EQ(pool->ActiveCount(), 11);
    EXPECT_TRUE(last->activeSelf());
    EXPECT_EQ(last->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(last->transform()->parent(), pool->Holder()) << "handing out does not re-parent";
    EXPECT_EQ(last->GetComponent<BaseCamp::PooledObject>()->OriginalPrefab().path(), effect);
    manager->CreatePool(engine::AssetRef<engine::Template>(effect), 3, "Expl");
    EXPECT_EQ(log.Count("Pool with name 'Expl' already exists!"), 1);
}

// The automatic return scales the copy and hands it back after its time; one handed back by hand
// before is not taken again, and neither is one handed out again since (its new user's).
TEST_F(NamedPools, AutomaticReturnTakesBackOnlyItsOwnHandOut) {
    ObjectPoolManager* manager = Manager(1);
    ObjectPool* pool = manager->FindPool("Expl");
    engine::GameObject* impact = manager->GetFromPoolWithAutoReturn("Expl", Vector3::zero, Quaternion::identity, 1.5f, 3.0f);
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    StepFor(3.0f + kStep);
    EXPECT_FALSE(impact->activeSelf());
    EXPECT_EQ(pool->InactiveCount(), 1);
    EXPECT_EQ(impact->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f)) << "the scale stays";

    engine::GameObject* early = manager->GetFromPoolWithAutoReturn("Expl", Vector3::zero, Quaternion::identity, 1.0f, 3.0f);
    StepFor(1.0f);
    manager->ReturnToPool("Expl", early);
    engine::GameObject* again = manager->GetFromPool("Expl", Vector3::zero, Quaternion::identity);
    EXPECT_EQ(again, early) << "the one copy, handed out again";
    StepFor(2.5f);
    EXPECT_TRUE(again->activeSelf()) << "the first hand-out's timer leaves the second alone";
    EXPECT_EQ(pool->ActiveCount(), 1);
}

// A copy handed back twice is queued once, so it can never be handed out to two users at once.
TEST_F(NamedPools, ASecondReturnChangesNothing) {
    ObjectPoolManager* manager = Manager(2);
    ObjectPool* pool = manager->FindPool("Expl");
    engine::GameObject* first = manager->GetFromPool("Expl", Vector3::zero, Quaternion::identity);
    manager->ReturnToPool("Expl", first);
    manager->ReturnToPool("Expl", first);
    EXPECT_EQ(pool->InactiveCount(), 2);
    EXPECT_EQ(log.Count("is not handed out"), 1);
    engine::GameObject* a = manager->GetFromPool("Expl", Vector3::zero, Quaternion::identity);
    engine::GameObject* b = manager->GetFromPool("Expl", Vector3::zero, Quaternion::identity);
    EXPECT_NE(a, b);
}

// A manager that a later scene brings destroys its own object; the first keeps its pools.
TEST_F(NamedPools, ASecondManagerDestroysItself) {
    ObjectPoolManager* first = Manager();
    const engine::Ref<engine::GameObject> second(engine::GameObject::Create("Other pools"));
    second->AddComponent<ObjectPoolManager>();
    Frame(kStep);
    EXPECT_FALSE(second);
    EXPECT_EQ(ObjectPoolManager::Instance(), first);
    ASSERT_NE(first->FindPool("Expl"), nullptr);
    EXPECT_EQ(first->FindPool("Expl")->InactiveCount(), 10);
}

// A root implementing IPoolable hears when the pool made it and when it came back.
TEST_F(NamedPools, PoolableRootsHearTheirMakingAndReturn) {
    engine::ComponentRegistry::Register<Counted>("Counted");
    auto root = engine::GameObject::CreateDetached("Counter");
    root->AddComponent<Counted>();
    engine::Resources::Register("Test/Counter", engine::Template::FromObject(*root));
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    manager->CreatePool(engine::AssetRef<engine::Template>("Test/Counter"), 2, "");
    ObjectPool* pool = manager->FindPool("Counter");
    ASSERT_NE(pool, nullptr) << "an empty name takes the template's";
    engine::GameObject* copy = manager->GetFromPool("Counter", Vector3::zero, Quaternion::identity);
    const Counted* counted = copy->GetComponent<Counted>();
    EXPECT_EQ(counted->made, 1);
    manager->ReturnToPool("Counter", copy);
    EXPECT_EQ(counted->returned, 1);
}
