/*
 * Tests which enemy tank gets to fire on a turn. RunTurn asks the free ordinary tanks in a random
 * order until one fires, and returns whether one did. TestEnemy notes every tank that is asked,
 * even one that refuses, in the static shotOrder list, which the tests read and must clear between
 * runs. The later tests go through the manager's tick instead, called directly or by running
 * frames, to check game state, timing and the run's seed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/RandomGenerator.h"
#include "engine/core/Object.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/core/level/EnemyFireScheduler.h"
#include "game/core/level/RunSeed.h"

using levelflowtest::LevelFlowTest;
using levelflowtest::TestEnemy;
using State = GameManager::GameState;

namespace {

// The moment handed to RunTurn as the present; the tests set lastFire relative to it.
constexpr float kNow = 100.0f;

class EnemyFireSchedulerTurn : public LevelFlowTest {
protected:
    // Tanks "A", "B", ... that all fired long ago and fire when asked.
    std::vector<TestEnemy*> Tanks(int count) {
        std::vector<TestEnemy*> tanks;
        // Names are single letters in order of creation, and the tests use them to recognise tanks
        // in shotOrder.
        for (int i = 0; i < count; ++i) tanks.push_back(AddEnemy(GameManager::tanks(), std::string(1, static_cast<char>('A' + i))));
        return tanks;
    }

    bool Turn(int seed = 7) {
        // A new generator for each call makes a turn depend on its seed alone, not on earlier
        // turns.
        engine::RandomGenerator order(seed);
        return EnemyFireScheduler::RunTurn(GameManager::tanks(), kNow, order);
    }
};

} // namespace

TEST_F(EnemyFireSchedulerTurn, OnlyOneFreeOrdinaryTankFiresPerTurn) {
    const std::vector<TestEnemy*> tanks = Tanks(4);
    tanks[0]->boss = true;
    tanks[1]->lastFire = kNow - 2.5f; // not yet earlier than now by the full interval
    EXPECT_TRUE(Turn());
    ASSERT_EQ(TestEnemy::shotOrder.size(), 1u) << "the walk stops at the first tank that fires";
    // A is a boss and B fired too recently, which leaves C and D. The seed decides between them,
    // so either is accepted.
    EXPECT_TRUE(TestEnemy::shotOrder[0] == "C" || TestEnemy::shotOrder[0] == "D");
}

TEST_F(EnemyFireSchedulerTurn, NoTankIsAskedWhenNoneIsFree) {
    const std::vector<TestEnemy*> tanks = Tanks(3);
    // Four kinds of member must be passed over: a boss, a tank that fired a second ago, a
    // destroyed tank and an object with no enemy-tank gun.
    tanks[0]->boss = true;
    tanks[1]->lastFire = kNow - 1.0f;
    engine::Object::Destroy(tanks[2]->gameObject());
    Frame();
    engine::GameObject::Create("Mech"); // a registry member without an enemy-tank gun
    GameManager::tanks().emplace_back(engine::GameObject::Find("Mech"));
    EXPECT_FALSE(Turn());
    EXPECT_TRUE(TestEnemy::shotOrder.empty());
}

TEST_F(EnemyFireSchedulerTurn, ARefusingTankPassesTheTurnOnInTheSameRandomOrder) {
    const std::vector<TestEnemy*> tanks = Tanks(5);
    // When every tank refuses, the walk runs to its end and shotOrder shows the whole random
    // order.
    for (TestEnemy* tank : tanks) tank->firesWhenAsked = false;
    EXPECT_FALSE(Turn(11));
    const std::vector<std::string> firstOrder = TestEnemy::shotOrder;
    ASSERT_EQ(firstOrder.size(), 5u) << "every free tank is asked once";

    TestEnemy::shotOrder.clear();
    EXPECT_FALSE(Turn(11));
    EXPECT_EQ(TestEnemy::shotOrder, firstOrder) << "the same seed gives the same order";

    // The tank that came third is now willing. With the same seed the walk must ask the first two
    // again, reach it and stop, which leaves the first three names.
    const auto third = std::find_if(tanks.begin(), tanks.end(), [&](TestEnemy* t) { return t->gameObject()->name() == firstOrder[2]; });
    (*third)->firesWhenAsked = true;
    TestEnemy::shotOrder.clear();
    EXPECT_TRUE(Turn(11));
    EXPECT_EQ(TestEnemy::shotOrder, std::vector<std::string>(firstOrder.begin(), firstOrder.begin() + 3));
}

TEST_F(EnemyFireSchedulerTurn, TheTickAsksNobodyOutsideTheFight) {
    Tanks(3);
    for (const State state : {State::SlowMo, State::PreWin, State::Win, State::Lose, State::Lobby}) {
        GameManager::SetGameState(state);
        manager->TanksShootMashine();
    }
    EXPECT_TRUE(TestEnemy::shotOrder.empty());
    // The same tanks fire as soon as the fight is on, so the silence before came from the game
    // state and not from the tanks.
    GameManager::SetGameState(State::InGame);
    manager->TanksShootMashine();
    EXPECT_EQ(TestEnemy::shotOrder.size(), 1u);
}

TEST_F(EnemyFireSchedulerTurn, TheManagerTicksEverySecondOfGameTime) {
    Tanks(1)[0]->firesWhenAsked = false;
    GameManager::SetGameState(State::InGame);
    // 185 frames are a little over three seconds at 60 a second: enough for the third tick, too
    // few for a fourth.
    for (int i = 0; i < 60 * 3 + 5; ++i) Frame();
    EXPECT_EQ(TestEnemy::shotOrder.size(), 3u) << "at 1, 2 and 3 s after start";
}

// The fire order has a generator of its own; with the run's seed it repeats from run to run, so
// two headless runs with one --seed see the same tank fire every second.
TEST_F(EnemyFireSchedulerTurn, TheRunsSeedFixesTheOrderOfEveryTick) {
    // Each run gets a new world, seed, profile and manager. Its tanks refuse to fire so that every
    // tick records a full order, and shotOrder is cleared because a static list outlives the
    // world.
    const auto ordersOfARun = [this](int seed) {
        NewWorld();
        RunSeed::Set(seed);
        UseProfile();
        manager = engine::GameObject::Create("Core")->AddComponent<GameManager>();
        for (TestEnemy* tank : Tanks(6)) tank->firesWhenAsked = false;
        GameManager::SetGameState(State::InGame);
        TestEnemy::shotOrder.clear();
        for (int tick = 0; tick < 4; ++tick) manager->TanksShootMashine();
        return TestEnemy::shotOrder;
    };
    const std::vector<std::string> first = ordersOfARun(21);
    ASSERT_EQ(first.size(), 24u) << "four ticks ask all six tanks";
    EXPECT_EQ(ordersOfARun(21), first);
    EXPECT_NE(ordersOfARun(22), first) << "another seed, another order";
}
