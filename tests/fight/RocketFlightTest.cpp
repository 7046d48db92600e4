#include <gtest/gtest.h>

#include <cmath>

#include "FightTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fight/bullets/RocketTV.h"

using namespace fighttest;
using engine::Vector3;
using Side = BaseCamp::Fight::Types;

namespace {

const char* const missile = "Missile";

class RocketFlight : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Checks();
        ground = Box("Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    }

    BaseCamp::RocketTV* Launch(Vector3 from, IBulletTopView::BulletData data) {
        data.damage = 40.0f;
        return Fire<BaseCamp::RocketTV>(missile, from, data);
    }

    engine::GameObject* ground = nullptr;
};

} // namespace

// The arc covers 20 units of ground per second of the rocket's own clock, which runs 1.7 times
// the game's: 40 units on the flat take 2 s of its clock, about 1.18 s of game time.
TEST_F(RocketFlight, FortyUnitsOnTheFlatTakeTwoSecondsOfItsClock) {
    IBulletTopView::BulletData data;
    data.shootPoint = {0.0f, 0.0f, 40.0f};
    BaseCamp::RocketTV* rocket = Launch({0.0f, 0.0f, 0.0f}, data);
    ASSERT_NE(rocket, nullptr);
    const engine::Ref<BaseCamp::RocketTV> flying(rocket);
    float peak = 0.0f;
    const float landed = StepUntil([&] {
        if (flying) peak = std::max(peak, flying->transform()->position().y);
        return !flying;
    }, 3.0f);
    EXPECT_NEAR(landed, 2.0f / 1.7f, 2 * kStep);
    EXPECT_NEAR(peak, 0.125f * std::fabs(engine::Physics::gravity().y) * 4.0f, 0.3f) << "the top of a 2 s arc: g T² / 8";
    ASSERT_EQ(checks->Directs().size(), 1u);
    EXPECT_EQ(checks->Directs()[0].struck, "Ground");
    EXPECT_NEAR(checks->Directs()[0].point.z, 40.0f, 0.6f);
    EXPECT_EQ(Count("Boom_effect_hit"), 2) << "the burst along the surface and the one where it ends";
}

// A rocket carries no side: it passes only the unit that fired it and bursts on the first
// other thing, a friendly unit included. Fired from behind its shooter, its arc crosses the
// shooter's hull.
TEST_F(RocketFlight, PassesItsOwnShooterAndStrikesAFriend) {
    engine::GameObject* shooter = Unit("Shooter", {0.0f, 0.0f, 0.0f}, Side::Green);
    engine::GameObject* target = Unit("Target", {0.0f, 0.0f, 16.0f}, Side::Red);
    struct Case {
        const char* what;
        bool ownShooter; // the record names the shooter
        bool friendInPath;
        const char* struck;
    };
    for (const Case& c : {Case{"its own shooter named", true, false, "Target hull"},
                          Case{"no shooter named", false, false, "Shooter hull"},
                          Case{"a friend in the arc", true, true, "Friend hull"}}) {
        SCOPED_TRACE(c.what);
        checks->calls.clear();
        engine::GameObject* friendly = nullptr;
        if (c.friendInPath) {
            friendly = Unit("Friend", {0.0f, 0.0f, 8.0f}, Side::Green);
            friendly->transform()->Find("Friend hull")->SetLocalScale({1.0f, 4.0f, 1.0f}); // tall enough for the arc
            Frame(kStep);
        }
        IBulletTopView::BulletData data;
        data.enemyTarget = target;
        if (c.ownShooter) data.fightData = shooter->GetComponent<BaseCamp::Fight>();
        (void)Launch({0.0f, 1.0f, -2.0f}, data);
        StepFor(1.2f);
        ASSERT_EQ(checks->Directs().size(), 1u);
        EXPECT_EQ(checks->Directs()[0].struck, c.struck);
        if (friendly != nullptr) engine::Object::Destroy(friendly);
        StepFor(1.5f);
    }
}

// With neither target nor aim point the rocket is gone before it moves.
TEST_F(RocketFlight, NoAimIsGoneBeforeMoving) {
    const engine::Ref<BaseCamp::RocketTV> rocket(Launch({3.0f, 2.0f, 1.0f}, {}));
    Frame(kStep);
    EXPECT_FALSE(rocket);
    StepFor(0.2f);
    EXPECT_TRUE(checks->calls.empty());
    EXPECT_EQ(Count("Boom_effect_hit"), 0);
}

// An aim straight below the launch point has no arc to fly: the first step goes straight to it
// and the rocket ends there, striking what lies between.
TEST_F(RocketFlight, ZeroHorizontalDistanceLandsAtOnce) {
    IBulletTopView::BulletData data;
    data.shootPoint = {2.0f, -0.1f, 5.0f};
    const engine::Ref<BaseCamp::RocketTV> rocket(Launch({2.0f, 6.0f, 5.0f}, data));
    const float ended = StepUntil([&] { return !rocket; }, 1.0f);
    EXPECT_GT(ended, 0.0f);
    EXPECT_LE(ended, 2 * kStep);
    ASSERT_EQ(checks->Directs().size(), 1u);
    EXPECT_EQ(checks->Directs()[0].struck, "Ground");
    EXPECT_NEAR(checks->Directs()[0].point.y, 0.0f, 0.01f);

    data.shootPoint = {2.0f, 9.0f, 5.0f}; // straight above: nothing in the way, it ends at its aim
    checks->calls.clear();
    const engine::Ref<BaseCamp::RocketTV> upward(Launch({2.0f, 6.0f, 5.0f}, data));
    EXPECT_GT(StepUntil([&] { return !upward; }, 1.0f), 0.0f);
    EXPECT_TRUE(checks->calls.empty());
}
