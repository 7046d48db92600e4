/*
 * Checks that the engine knows which per-frame and contact callbacks a component class overrides,
 * and that it calls them on the right object. The small classes below each override a different
 * set, and the first test compares the reported bits exactly, so an extra bit fails as much as a
 * missing one.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/OverriddenCallbacks.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace engine::detail;

namespace {

struct Mover : Behaviour {
    void Update() override {}
};
// Overrides only LateUpdate itself, but the Update inherited from Mover counts too, so both bits
// are expected.
struct Steered : Mover {
    void LateUpdate() override {}
};
struct Extended : Steered {
    void Update() override { Steered::Update(); } // still an override, though it calls the base
};
// One contact callback is enough to report the whole contact group.
struct Bumper : Behaviour {
    void OnCollisionStay(const Collision&) override {}
};
// Derives straight from Component, so detection must not depend on Behaviour.
struct Sensor : Component {
    void OnTriggerExit(Collider*) override {}
    void FixedUpdate() override {}
};
// Awake has no bit of its own, so this class reports 0 although it overrides something.
struct Quiet : Behaviour {
    void Awake() override {}
};

} // namespace

TEST(OverriddenCallbacks, EachClassReportsWhatItOverrides) {
    std::vector<std::string> journal;
    World world;
    struct Case {
        Component* component;
        std::uint32_t bits;
    };
    GameObject* go = GameObject::Create("probe");
    const Case cases[] = {
        {go->AddComponent<Mover>(), kUpdateBit},
        {go->AddComponent<Steered>(), kUpdateBit | kLateUpdateBit},
        {go->AddComponent<Extended>(), kUpdateBit | kLateUpdateBit},
        {go->AddComponent<Bumper>(), kContactBits},
        {go->AddComponent<Sensor>(), kFixedUpdateBit | kContactBits},
        {go->AddComponent<Quiet>(), 0},
        {go->AddComponent<coretest::Recorder>(&journal), kFixedUpdateBit | kUpdateBit | kLateUpdateBit},
        {go->transform(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.component->overriddenCallbacks(), c.bits) << typeid(*c.component).name();
        EXPECT_EQ(c.component->ListensToContacts(), (c.bits & kContactBits) != 0) << typeid(*c.component).name();
    }
}

namespace {

// Its virtual functions and its field take up room, so a class that lists it first has its
// Behaviour part at a different address from the whole object.
struct Targetable {
    virtual ~Targetable() = default;
    virtual int Priority() const { return 1; }
    int marker = 7;
};

// A behaviour that is not the first base of its class: its callbacks need `this` moved.
struct Turret : Targetable, Behaviour {
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
    void FixedUpdate() override { ++fixedUpdates; }
    // Adds the other base's field instead of 1, so a misplaced `this` would show up as a wrong
    // sum.
    void Update() override { updates += marker; }
    void LateUpdate() override { ++lateUpdates; }
};

} // namespace

TEST(OverriddenCallbacks, CallbacksReachBehavioursBehindAnotherBase) {
    World world;
    auto* turret = GameObject::Create("turret")->AddComponent<Turret>();
    // Each 0.02 s frame holds one fixed step, so three frames give 3 fixed updates, 3 late updates
    // and an update sum of 21.
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(turret->fixedUpdates, 3);
    EXPECT_EQ(turret->updates, 3 * 7);
    EXPECT_EQ(turret->lateUpdates, 3);
}
