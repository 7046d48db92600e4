#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/screens/MoneySpawn.h"

using levelflowtest::LevelFlowTest;
using Types = MoneySpawn::SpawnTypes;

namespace {

// A screen canvas with the fly-out filling it and two points on it: a start low on the left and
// an end high on the right.
class FlyOut : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* area = engine::GameObject::Create("Money Spawn", canvas->transform());
        engine::RectTransform* rect = area->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        spawn = area->AddComponent<MoneySpawn>();
        start = Point(canvas, {200, 300});
        end = Point(canvas, {900, 1600});
        Frame();
    }

    static engine::Transform* Point(engine::GameObject* canvas, engine::Vector2 at) {
        engine::GameObject* point = engine::GameObject::Create("Point", canvas->transform());
        engine::RectTransform* rect = point->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({10, 10});
        rect->SetAnchoredPosition(at);
        return point->transform();
    }

    MoneySpawn* spawn = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
};

} // namespace

// 20 icons of each kind are made at start; the pool grows when more fly at once and never shrinks.
TEST_F(FlyOut, ThePoolStartsAtTwentyPerKindAndOnlyGrows) {
    for (const Types type : {Types::Money, Types::Oil}) {
        EXPECT_EQ(spawn->CreatedCount(type), 20);
        EXPECT_EQ(spawn->PooledCount(type), 20);
    }
    spawn->SpawnMoney(start, end, 25, Types::Oil, {}, 0, {}, 1.0f, false);
    EXPECT_EQ(spawn->ActiveCount(), 25);
    EXPECT_EQ(spawn->CreatedCount(Types::Oil), 25);
    EXPECT_EQ(spawn->PooledCount(Types::Oil), 0);
    for (int i = 0; i < 60 * 20 && spawn->ActiveCount() > 0; ++i) Frame();
    EXPECT_EQ(spawn->ActiveCount(), 0) << "every icon lands";
    EXPECT_EQ(spawn->PooledCount(Types::Oil), 25);
    EXPECT_EQ(spawn->CreatedCount(Types::Money), 20);
}

// Every icon asked for reports once with the amount, also those past the 100 in flight (at once).
TEST_F(FlyOut, EveryIconAskedForPaysEvenPastTheCap) {
    std::vector<int> paid;
    const auto pay = [&paid](int amount) { paid.push_back(amount); };
    spawn->SpawnMoney(start, end, 90, Types::Money, pay, 1, {}, 1.0f, false);
    spawn->SpawnMoney(start, end, 30, Types::Oil, pay, 7, {}, 1.0f, false);
    EXPECT_EQ(spawn->ActiveCount(), 100);
    EXPECT_EQ(paid, std::vector<int>(20, 7)) << "the 20 without room pay at once";
    for (int i = 0; i < 60 * 20 && spawn->ActiveCount() > 0; ++i) Frame();
    int coins = 0, oil = 0;
    for (const int amount : paid) (amount == 1 ? coins : oil) += 1;
    EXPECT_EQ(coins, 90);
    EXPECT_EQ(oil, 30);
}

// An icon launched on its end point lands in its first frame.
TEST_F(FlyOut, AnIconOnItsEndLandsInItsFirstFrame) {
    int arrivals = 0;
    spawn->SpawnMoney(end, end, 1, Types::Money, [&arrivals](int) { ++arrivals; }, 0, {}, 1.0f, false);
    Frame();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(spawn->ActiveCount(), 0);
}

// For the first 0.4 s the launch direction holds, whatever the target; then the icon turns.
TEST_F(FlyOut, TheLaunchDirectionHoldsForTheFirstTimeOut) {
    spawn->SpawnMoney(start, end, 1, Types::Money, {}, 0, {}, 1.0f, false);
    const engine::Vector2 launch = spawn->Active(0).direction;
    while (spawn->Active(0).time + engine::Time::deltaTime() < spawn->dirChangeTimeOut) {
        Frame();
        ASSERT_EQ(spawn->ActiveCount(), 1);
        EXPECT_EQ(spawn->Active(0).direction, launch);
    }
    Frame();
    Frame();
    if (spawn->ActiveCount() == 1) EXPECT_NE(spawn->Active(0).direction, launch);
}

// A launch at 1.5 times the speed is held to the spawner's top speed from its first frame.
TEST_F(FlyOut, AFastLaunchIsHeldToTheTopSpeed) {
    engine::Random::InitState(7); // a draw above 200 / 1.5 of the range 150 … 300
    spawn->SpawnMoney(start, end, 1, Types::Money, {}, 0, {}, 1.5f, false);
    ASSERT_GT(spawn->Active(0).speed, spawn->speedMax);
    Frame();
    EXPECT_EQ(spawn->Active(0).speed, spawn->speedMax);
}

// The spawn sound climbs by 0.1 a tick (three ticks at most) to at most 1.75, and is back at 1
// within a second; a count of 0 plays no tick but still runs the closing step.
TEST_F(FlyOut, ThePitchClimbsAndFallsBack) {
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) Frame();
    };
    spawn->SpawnMoney(start, end, 5, Types::Money);
    frames(12); // the three ticks are 0.075 s apart; the closing step comes after the last interval
    EXPECT_NEAR(spawn->pitch, 1.3f, 1e-4f);
    frames(70);
    EXPECT_FLOAT_EQ(spawn->pitch, 1.0f);
    spawn->pitch = 1.7f;
    spawn->SpawnMoney(start, end, 3, Types::Money);
    frames(12);
    EXPECT_FLOAT_EQ(spawn->pitch, 1.75f);
    frames(70);
    spawn->pitch = 1.2f;
    spawn->SpawnMoney(start, end, 0, Types::Money);
    frames(70);
    EXPECT_FLOAT_EQ(spawn->pitch, 1.0f) << "count 0: no tick, and still the fall back to 1";
}

// Without icon art an icon is a rectangle of its kind's colour and size; a kind without a
// picture record keeps the plain white icon.
TEST_F(FlyOut, IconsTakeTheirKindsColourAndSize) {
    engine::GameObject* area = engine::GameObject::Create("Coins Only", spawn->transform()->parent());
    area->SetActive(false);
    area->AddComponent<engine::RectTransform>();
    auto* coins = area->AddComponent<MoneySpawn>();
    MoneySpawn::SpawnSprite gold;
    gold.color = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
    gold.size = {60, 60};
    coins->sprites.push_back(gold);
    area->SetActive(true);
    Frame();
    coins->SpawnMoney(start, end, 1, Types::Money);
    coins->SpawnMoney(start, end, 1, Types::Oil);
    ASSERT_EQ(coins->ActiveCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const MoneySpawn::SpawnObject& icon = coins->Active(i);
        const auto* image = icon.gameObject->GetComponent<engine::Image>();
        const bool coin = icon.spawnType == Types::Money;
        EXPECT_EQ(image->color, coin ? gold.color : engine::Color::white);
        if (coin) EXPECT_EQ(icon.rectTransform->sizeDelta(), gold.size);
    }
}
