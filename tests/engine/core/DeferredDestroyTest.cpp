/*
 * Pins down when destroyed objects go away. Destroy only marks an object; the removal happens at
 * the end of a world step, after which each Ref to it reads as null. Many tests use a step of zero
 * seconds, which runs a full frame without advancing game time.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Transform.h"

using namespace engine;

TEST(DeferredDestroy, DestroyedObjectReadsAsNull) {
    World world;
    GameObject* enemy = GameObject::Create("enemy");
    // The turret is a child of the enemy and is never destroyed directly, so its component can
    // only go along with the parent.
    GameObject* turret = GameObject::Create("turret", enemy->transform());
    auto* behaviour = turret->AddComponent<Behaviour>();
    const Ref<GameObject> enemyRef(enemy);
    const Ref<Behaviour> behaviourRef(behaviour);

    Object::Destroy(enemy);
    EXPECT_TRUE(enemyRef) << "alive until the end of the frame";
    EXPECT_TRUE(enemy->IsPendingDestroy());
    world.Step(0.0f);
    EXPECT_FALSE(enemyRef);
    EXPECT_FALSE(behaviourRef) << "the subtree goes with its root";
    EXPECT_EQ(behaviourRef.Get(), nullptr);
}

TEST(DeferredDestroy, ReusedSlotDoesNotRevive) {
    World world;
    const Ref<GameObject> old(GameObject::Create("old"));
    Object::Destroy(old.Get());
    world.Step(0.0f);
    // The new object may take over the storage of the old one, so a Ref has to identify the object
    // and not just the place it occupied.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Ref<GameObject>(fresh).Get(), fresh);
}

TEST(DeferredDestroy, DelayedDestroyUsesGameTime) {
    World world;
    const Ref<GameObject> shell(GameObject::Create("shell"));
    Object::Destroy(shell.Get(), 0.5f);
    world.RunSeconds(0.4f);
    EXPECT_TRUE(shell);
    Time::SetTimeScale(0.0f);
    world.RunSeconds(1.0f);
    EXPECT_TRUE(shell) << "a stopped clock holds the delay";
    Time::SetTimeScale(1.0f);
    // The delay counts 0.4 s, nothing while the scale is zero, then 0.2 s more: 0.6 s in all, past
    // the 0.5 s limit.
    world.RunSeconds(0.2f);
    EXPECT_FALSE(shell);
}

TEST(DeferredDestroy, DestroyingOthersDuringUpdateIsSafe) {
    std::vector<std::string> journal;
    World world;
    // Dooms its victims and its own object from inside the update loop, while the world is still
    // going through the components.
    struct Killer : Behaviour {
        std::vector<Ref<GameObject>> victims;
        int updates = 0;
        void Update() override {
            ++updates;
            for (auto& v : victims) Object::Destroy(v.Get());
            Object::Destroy(gameObject());
        }
    };
    // The killer is created first and so updates first. The victims are therefore already doomed
    // when their own turn comes in that frame.
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    for (int i = 0; i < 3; ++i) {
        GameObject* v = GameObject::Create("v" + std::to_string(i));
        v->AddComponent<coretest::Recorder>(&journal);
        killer->victims.emplace_back(v);
    }
    const Ref<Killer> killerRef(killer);
    world.Step(0.0f);
    world.Step(0.0f);
    EXPECT_FALSE(killerRef);
    // Each victim still finishes the frame it was doomed in, then is told once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "v1.OnDestroy"), 1);
    // The second step would add another entry if a victim had stayed in the update list.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "v1.Update"), 1);
}

TEST(DeferredDestroy, OnDestroyMayDestroyMore) {
    World world;
    struct Chain : Behaviour {
        Ref<GameObject> next;
        // Runs while the world is already removing objects, so the removal has to pick up what is
        // doomed along the way. A single step must clear both a and b.
        void OnDestroy() override { Object::Destroy(next.Get()); }
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Chain>()->next = b;
    const Ref<GameObject> bRef(b);
    Object::Destroy(a);
    world.Step(0.0f);
    EXPECT_FALSE(bRef);
}

TEST(DeferredDestroy, ComponentAloneIsRemoved) {
    World world;
    GameObject* go = GameObject::Create("go");
    auto* b = go->AddComponent<Behaviour>();
    Object::Destroy(b);
    world.Step(0.0f);
    EXPECT_EQ(go->GetComponent<Behaviour>(), nullptr);
    // Destroying a component leaves its object and the other components in place.
    EXPECT_NE(go->transform(), nullptr);
}

TEST(DeferredDestroy, WorldTeardownTellsEveryComponent) {
    // Declared outside the inner scope because the world's destructor still makes the recorder
    // write to it.
    std::vector<std::string> journal;
    {
        World world;
        GameObject::Create("x")->AddComponent<coretest::Recorder>(&journal);
    }
    EXPECT_EQ(journal.back(), "x.OnDestroy");
    EXPECT_EQ(detail::LiveObjectCount(), 0u);
}
