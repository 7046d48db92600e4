/*
 * Covers calls made by operation name: delayed, repeating, cancelled, and sent to all behaviours
 * on an object. Pending calls run on game time, so stopping the time scale holds them, and
 * destroying their owner drops them.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using namespace engine;

namespace {
struct Gun : Behaviour {
    int shots = 0;
    // Adding the component to an active object runs Awake at once, so "Fire" can be called by name
    // without waiting for a frame.
    void Awake() override { RegisterOperation("Fire", [this] { ++shots; }); }
};
} // namespace

TEST(Invoke, DelayedCallByNameRunsOnce) {
    World world;
    coretest::LogCapture log;
    auto* gun = GameObject::Create("gun")->AddComponent<Gun>();
    gun->Invoke("Fire", 0.5f);
    EXPECT_TRUE(gun->IsInvoking("Fire"));
    // 0.45 s stops short of the 0.5 s delay, and the next 0.1 s crosses it.
    world.RunSeconds(0.45f);
    EXPECT_EQ(gun->shots, 0);
    world.RunSeconds(0.1f);
    EXPECT_EQ(gun->shots, 1);
    world.RunSeconds(1.0f);
    EXPECT_EQ(gun->shots, 1);
    EXPECT_FALSE(gun->IsInvoking());

    // Nothing registered this name, so the call is logged and does not throw.
    gun->Invoke("Reload", 0.1f);
    EXPECT_TRUE(log.Contains("no operation named Reload"));
}

TEST(Invoke, RepeatingCallsHoldAtTimeScaleZeroAndCancel) {
    World world;
    auto* gun = GameObject::Create("gun")->AddComponent<Gun>();
    gun->InvokeRepeating("Fire", 1.0f, 1.0f);
    // Shots fall at 1, 2 and 3 s. The extra 0.05 s keeps the count from depending on frame
    // rounding, and one more second brings the fourth.
    world.RunSeconds(3.05f);
    EXPECT_EQ(gun->shots, 3);
    Time::SetTimeScale(0.0f);
    world.RunSeconds(5.0f);
    EXPECT_EQ(gun->shots, 3);
    Time::SetTimeScale(1.0f);
    world.RunSeconds(1.0f);
    EXPECT_EQ(gun->shots, 4);
    gun->CancelInvoke("Fire");
    world.RunSeconds(3.0f);
    EXPECT_EQ(gun->shots, 4);
}

TEST(Invoke, DestroyedOwnerDropsItsCalls) {
    World world;
    auto* gun = GameObject::Create("gun")->AddComponent<Gun>();
    gun->InvokeRepeating("Fire", 0.0f, 0.1f);
    Object::Destroy(gun->gameObject());
    world.RunSeconds(1.0f);
    EXPECT_EQ(world.invokes().Count(), 0u);
}

TEST(Invoke, SendMessageReachesEveryBehaviourWithTheOperation) {
    World world;
    GameObject* go = GameObject::Create("robot");
    auto* a = go->AddComponent<Gun>();
    auto* b = go->AddComponent<Gun>();
    // This behaviour has no "Fire" and is passed over. SendMessage succeeds if some behaviour has
    // the operation and fails if none does.
    go->AddComponent<Behaviour>();
    EXPECT_TRUE(go->SendMessage("Fire"));
    EXPECT_FALSE(go->SendMessage("Explode"));
    EXPECT_EQ(a->shots + b->shots, 2);
}
