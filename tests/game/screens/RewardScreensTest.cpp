#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/hero/vehicles/Hero.h"
#include "game/screens/DefeatUI.h"
#include "game/screens/MoneyMove.h"
#include "game/screens/MoneySpawn.h"
#include "game/screens/ScreensComponents.h"
#include "game/screens/UIManager.h"
#include "game/screens/VictoryUITank.h"
#include "game/screens/WinStandart.h"

using State = GameManager::GameState;
using GameTypes = Hero::GameTypes;
using WinScreen = UIManager::WinScreen;

namespace {

// A level with the first scene's game manager and the ads started, a hero of a chosen mode and
// one enemy still fighting.
class RewardScreens : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Launch();
    }

    void Launch() {
        loadedScenes.clear();
        profile = &UseProfile(5, 5);
        profile->rewardBarrels = {7, 10, 15, 17, 15, 18, 15, 16, 14, 15, 17, 14, 18, 15, 16, 12, 15, 17, 14, 18, 15};
        profile->baseCampLevels = 1;
        profile->coins = 100;
        for (const auto& [name, index] : {std::pair<const char*, int>{"Level_1", 1}, {"BaseCamp", MainValues::baseCampSceneID}})
            engine::SceneManager::RegisterScene(engine::SceneInfo{name, index, "", [this, index](engine::Scene) {
                                                                     loadedScenes.push_back(index);
                                                                     return true;
                                                                 }});
        ads = &StartedAds();
        manager = engine::GameObject::Create("Core")->AddComponent<GameManager>();
        Frame();
    }

    void AddHero(GameTypes type) {
        engine::GameObject* level = engine::GameObject::Create("Level");
        level->SetActive(false);
        hero = level->AddComponent<Hero>();
        hero->gameType = type;
        level->SetActive(true);
        auto* enemy = engine::GameObject::Create("Enemy");
        GameManager::tanks().emplace_back(enemy);
        enemy->AddComponent<levelflowtest::TestEnemy>();
        Frame();
    }

    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform());
    }
    engine::Text* TextChild(const std::string& name, engine::GameObject* parent) {
        return Child(name, parent)->AddComponent<engine::Text>();
    }
    engine::GameObject* ButtonChild(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = Child(name, parent);
        object->AddComponent<engine::Button>();
        return object;
    }
    static bool Interactable(const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<engine::Button>()->interactable;
    }

    // The plain reward screen, shown.
    WinStandart* AddWinStandart() {
        engine::GameObject* window = engine::GameObject::Create("Win");
        window->SetActive(false);
        auto* win = window->AddComponent<WinStandart>();
        win->levelText = TextChild("Level", window);
        win->rewardText = TextChild("Reward", window);
        oilRow = Child("Oil Row", window);
        oilRow->SetActive(false);
        win->rewardOilText = TextChild("Oil", oilRow);
        win->nextButton = ButtonChild("Next", window)->GetComponent<engine::Button>();
        window->SetActive(true);
        Frame();
        return win;
    }

    // A defeat screen of the mode's kind, shown; the restart button and the continue buttons are
    // plain buttons.
    template <typename Screen>
    Screen* AddDefeat() {
        engine::GameObject* window = engine::GameObject::Create("Lose");
        window->SetActive(false);
        auto* screen = window->AddComponent<Screen>();
        screen->contButton = ButtonChild("Continue", window);
        screen->resetSmallButton = ButtonChild("Restart", window);
        screen->rewardMoney = Child("Reward", window);
        screen->moneyText = TextChild("Amount", screen->rewardMoney.Get());
        screen->mainMoneyText = TextChild("Coins", window);
        if constexpr (std::is_same_v<Screen, DefeatUI>) {
            screen->contButtonBig = ButtonChild("Continue Big", window);
            engine::GameObject* timer = Child("Timer", window);
            Child("Ring", timer)->AddComponent<engine::Image>();
            screen->countDownText = TextChild("Count", timer);
        }
        window->SetActive(true);
        Frame();
        return screen;
    }

    // The multiplier screen, shown: the ad button with its four children (child 3 the "ad not
    // ready" mark) and the "IS ENOUGH" button with its text.
    VictoryUITank* AddWheel() {
        engine::GameObject* window = engine::GameObject::Create("Win Bonus");
        window->SetActive(false);
        auto* wheel = window->AddComponent<VictoryUITank>();
        wheel->winText = Child("Title", window);
        wheel->winText->AddComponent<engine::Text>();
        wheel->rewardText = wheel->moneyText = TextChild("Coins", window);
        engine::GameObject* ads = ButtonChild("Ads", window);
        wheel->moneyOnAdsButton = TextChild("Amount", ads);
        for (const char* name : {"Label", "Icon", "Not Ready"}) Child(name, ads);
        wheel->adsButton = ads;
        engine::GameObject* enough = ButtonChild("Enough", window);
        TextChild("Text", enough);
        wheel->enoughButton = enough;
        wheel->arrowContainer = Child("Arrow", window)->AddComponent<engine::RectTransform>();
        oilRow = Child("Oil Row", window);
        oilRow->SetActive(false);
        wheel->rewardOilText = TextChild("Oil", oilRow);
        window->SetActive(true);
        Frame();
        return wheel;
    }

    // A level canvas with the fly-out and the wheel's fly-out points: the coin start, the ad
    // start and the coin counter, far apart.
    MoneySpawn* AddFlyOut(VictoryUITank* wheel) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform* area = Child("Money Spawn", canvas)->AddComponent<engine::RectTransform>();
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        auto* spawn = area->gameObject()->AddComponent<MoneySpawn>();
        canvas->AddComponent<UIManager>()->moneySpawn = spawn;
        const auto point = [&](const char* name, engine::Vector2 at) {
            auto* rect = Child(name, canvas)->AddComponent<engine::RectTransform>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetSizeDelta({10, 10});
            rect->SetAnchoredPosition(at);
            return rect;
        };
        wheel->coinStartPoint = point("Coin Start", {200, 700});
        wheel->coinStartPointAds = point("Ad Start", {800, 900});
        wheel->coinCollectPoint = point("Counter", {100, 1800});
        wheel->moneyLayer = Child("Money Layer", canvas);
        canvas->SetActive(true);
        Frame();
        return spawn;
    }

    [[nodiscard]] int Count(const std::string& event) const { return static_cast<int>(Events(event).size()); }

    MainValues* profile = nullptr;
    AdsUnit* ads = nullptr;
    GameManager* manager = nullptr;
    Hero* hero = nullptr;
    engine::GameObject* oilRow = nullptr;
    std::vector<int> loadedScenes;
};

} // namespace

// Three tables up to level 27, then a cycle of ten.
TEST(WinScreenChoice, TablesThenACycleOfTen) {
    const std::vector<std::pair<int, WinScreen>> cases{
        {1, WinScreen::Standart},  {3, WinScreen::DecalLayer}, {4, WinScreen::Bonus},      {5, WinScreen::Standart},
        {6, WinScreen::Hero},      {9, WinScreen::DecalLayer}, {13, WinScreen::Hero},      {21, WinScreen::Bonus},
        {22, WinScreen::Hero},     {26, WinScreen::Standart},  {27, WinScreen::DecalLayer}, {28, WinScreen::Bonus},
        {32, WinScreen::Hero},     {37, WinScreen::DecalLayer}, {40, WinScreen::Standart}};
    for (const auto& [level, screen] : cases) EXPECT_EQ(UIManager::ChooseWinScreen(level), screen) << "level " << level;
    const WinScreen cycle[10] = {WinScreen::Bonus,    WinScreen::Standart, WinScreen::Standart, WinScreen::Bonus,
                                 WinScreen::Hero,     WinScreen::Standart, WinScreen::Bonus,    WinScreen::Standart,
                                 WinScreen::Standart, WinScreen::DecalLayer};
    for (int level = 28; level < 128; ++level)
        EXPECT_EQ(UIManager::ChooseWinScreen(level), cycle[(level - 28) % 10]) << "level " << level;
}

// The plain screen shows the level and its rewards; next pays the coins and the level oil once,
// storing the expected balance first, and goes on to the next level once.
TEST_F(RewardScreens, NextPaysTheLevelsCoinsAndOilOnce) {
    profile->oilBarrels = 3;
    WinStandart* win = AddWinStandart();
    const int reward = GameManager::GetRewardAmountForLevel();
    EXPECT_EQ(win->levelText->text, "LEVEL 5");
    EXPECT_EQ(win->barrelsReward, 7) << "the first entry of the table";
    EXPECT_EQ(win->rewardOilText->text, "7");
    EXPECT_TRUE(oilRow->activeSelf());
    const engine::Ref<engine::GameObject> window(win->gameObject());
    win->NextButton();
    EXPECT_EQ(profile->coinsCheck, 100 + reward) << "stored before the count-up";
    EXPECT_EQ(profile->coins, 100);
    EXPECT_FALSE(win->nextButton->interactable);
    win->NextButton();
    RunGameSeconds(0.3f);
    EXPECT_GT(profile->coins, 100) << "counting up";
    EXPECT_LT(profile->coins, 100 + reward);
    RunGameSeconds(1.5f);
    EXPECT_EQ(profile->coins, 100 + reward);
    EXPECT_EQ(profile->oilBarrels, 10);
    EXPECT_EQ(Count("level_finish"), 1);
    EXPECT_EQ(Count("result_window"), 1);
    EXPECT_TRUE(manager->IsLevelChangePending() || !loadedScenes.empty());
    EXPECT_TRUE(window.Get() == nullptr || !window->activeSelf()) << "the window is gone";
}

// The oil is held to the storage and an amount of 0 pays 1; coins and oil alike.
TEST_F(RewardScreens, TheOilIsHeldToTheStorageAndNothingCountsAsOne) {
    struct Case {
        int baseCampLevels, entry, maxStorage, barrels, coinsPaid, oilAfter;
    };
    const Case cases[] = {{3, 15, 100, 95, -1, 100}, {3, 15, 0, 95, -1, 110}, {2, 0, 0, 5, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseCampLevels * 1000 + c.maxStorage);
        NewWorld();
        Launch();
        profile->baseCampLevels = c.baseCampLevels;
        profile->rewardBarrels[static_cast<size_t>(c.baseCampLevels - 1)] = c.entry;
        profile->maxStorage = c.maxStorage;
        profile->oilBarrels = c.barrels;
        WinStandart* win = AddWinStandart();
        if (c.coinsPaid < 0) win->NextButton();
        else win->SendMoney(c.coinsPaid);
        RunGameSeconds(1.5f);
        EXPECT_EQ(profile->oilBarrels, c.oilAfter);
        if (c.coinsPaid == 0) {
            EXPECT_EQ(profile->coins, 101);
        }
    }
}

// The close control leaves for the next level without paying and without the win report, and
// a later next pays nothing.
TEST_F(RewardScreens, CloseLeavesWithoutPaying) {
    WinStandart* win = AddWinStandart();
    win->CloseVictoryUI();
    win->NextButton();
    RunGameSeconds(1.5f);
    EXPECT_EQ(profile->coins, 100);
    EXPECT_EQ(profile->oilBarrels, 0);
    EXPECT_EQ(Count("level_finish"), 0);
    EXPECT_TRUE(manager->IsLevelChangePending() || !loadedScenes.empty());
}

// The share of the level's coins for the enemies destroyed, halves to even.
TEST(DefeatConsolation, IsTheKilledShareOfTheReward) {
    struct Case {
        int reward, enemies, killed, paid;
    };
    const Case cases[] = {{1000, 10, 3, 300}, {1000, 10, 0, 0}, {1000, 0, 0, 0}, {1150, 4, 1, 288}, {1050, 4, 1, 262}};
    for (const Case& c : cases)
        EXPECT_EQ(DefeatScreen::Consolation(c.reward, c.enemies, c.killed), c.paid) << c.reward << " " << c.enemies << " " << c.killed;
}

// The restart button comes in once the countdown reads 3 and stays; a long frame that jumps
// straight to 0 still brings it; the countdown stops at 0 and starts nothing.
TEST_F(RewardScreens, TheRestartComesInLateAndStaysReachable) {
    AddHero(GameTypes::Tank);
    struct Step {
        float seconds;
        const char* number;
        bool restartShown;
    };
    auto* screen = AddDefeat<DefeatUI>();
    const Step steps[] = {{2.3f, "4", false}, {0.3f, "3", true}, {5.0f, "0", true}};
    for (const Step& step : steps) {
        RunGameSeconds(step.seconds);
        EXPECT_EQ(screen->countDownText->text, step.number);
        EXPECT_EQ(screen->resetSmallButton->activeSelf(), step.restartShown);
    }
    EXPECT_TRUE(Interactable(screen->resetSmallButton));
    EXPECT_TRUE(loadedScenes.empty());

    for (bool drone : {false, true}) {
        SCOPED_TRACE(drone ? "drone" : "tank");
        engine::GameObject* restart = nullptr;
        DefeatScreen* flow = nullptr;
        if (drone) {
            auto* droneScreen = AddDefeat<LoseDroneUI>();
            restart = droneScreen->resetSmallButton.Get();
            flow = &droneScreen->Screen();
        } else {
            screen->gameObject()->SetActive(false);
            screen->gameObject()->SetActive(true);
            restart = screen->resetSmallButton.Get();
            flow = &screen->Screen();
        }
        Frame();
        EXPECT_FALSE(restart->activeSelf()) << "each opening starts over";
        flow->startTime -= 10.0f; // a long frame: from above 3 straight to 0
        Frame();
        EXPECT_TRUE(restart->activeSelf());
    }
}

// The restart counts the share in once, however often it is tapped; below level 4 the tank
// screen marks a lost first level, the drone screen never does.
TEST_F(RewardScreens, TheRestartPaysOnceAndMarksALostFirstLevel) {
    struct Case {
        int globalLevel;
        bool drone;
        bool marked;
    };
    const Case cases[] = {{3, false, true}, {4, false, false}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.globalLevel) + (c.drone ? " drone" : " tank"));
        NewWorld();
        Launch();
        profile->globalLevel = c.globalLevel;
        AddHero(c.drone ? GameTypes::FPVDrone : GameTypes::Tank);
        manager->maxEnemysOnLevel = 4;
        hero->killedEnemys = 1;
        const int share = DefeatScreen::Consolation(GameManager::GetRewardAmountForLevel(), 4, 1);
        if (c.drone) {
            auto* screen = AddDefeat<LoseDroneUI>();
            EXPECT_EQ(screen->Screen().rewardValue, share);
            screen->Restart();
            screen->Restart();
        } else {
            auto* screen = AddDefeat<DefeatUI>();
            EXPECT_EQ(screen->moneyText->text, std::to_string(share));
            screen->Restart();
            screen->Restart();
            EXPECT_FALSE(Interactable(screen->resetSmallButton));
        }
        RunGameSeconds(1.0f);
        EXPECT_EQ(profile->coins, 100 + share);
        EXPECT_EQ(profile->loseFirstLevel, c.marked);
        EXPECT_EQ(Count("level_finish"), 1) << "one restart";
    }
}

// A watched continue ad resumes the fight; a refused one leaves the restart usable and the
// continue buttons follow the ad readiness again. Without an ad ready a press does nothing.
TEST_F(RewardScreens, AContinueForAnAdResumesTheFight) {
    AddHero(GameTypes::Plane);
    GameManager::SetGameState(State::Lose);
    auto* screen = AddDefeat<DefeatUI>();
    EXPECT_FALSE(Interactable(screen->contButton)) << "no ad ready";
    screen->WatchAdsAndContinue();
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).shows, 0);

    mediation->Loaded(AdFormat::Rewarded);
    RunGameSeconds(0.1f);
    screen->WatchAdsAndContinue();
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).shows, 1);
    EXPECT_FALSE(Interactable(screen->contButtonBig));
    mediation->Hidden(AdFormat::Rewarded);
    RunGameSeconds(0.1f);
    EXPECT_TRUE(Interactable(screen->resetSmallButton)) << "the restart is usable after a refused ad";
    EXPECT_EQ(GameManager::gameState(), State::Lose);
    EXPECT_EQ(profile->rewardsWathToContinue, 0);
    mediation->Loaded(AdFormat::Rewarded);
    RunGameSeconds(0.1f);
    EXPECT_TRUE(Interactable(screen->contButton)) << "another try once an ad is ready";

    auto* enemy = GameManager::tanks().front()->GetComponent<levelflowtest::TestEnemy>();
    screen->WatchAdsAndContinue();
    mediation->Reward();
    mediation->Hidden(AdFormat::Rewarded);
    RunGameSeconds(0.1f);
    EXPECT_EQ(profile->rewardsWathToContinue, 1);
    EXPECT_EQ(GameManager::gameState(), State::InGame);
    EXPECT_EQ(enemy->continues, 1) << "the enemies resume fire";
}

// The zone under the arrow at the press multiplies the level coins of a watched ad; a bound
// belongs to no zone and pays the plain coins with multiplier 1; the oil is never multiplied.
TEST_F(RewardScreens, TheWheelPaysTheZoneUnderTheArrow) {
    struct Case {
        float angle;
        int multiplier;
    };
    const Case cases[] = {{70.0f, 2}, {0.0f, 3}, {-30.0f, 4}, {-80.0f, 5}, {51.0f, 1}, {-5.0f, 1}, {-52.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        NewWorld();
        Launch();
        mediation->Loaded(AdFormat::Rewarded);
        VictoryUITank* wheel = AddWheel();
        EXPECT_TRUE(wheel->ArrowTurning());
        EXPECT_TRUE(Interactable(wheel->adsButton));
        EXPECT_TRUE(oilRow->activeSelf());
        const int coins = GameManager::GetRewardAmountForLevel();
        wheel->arrowAngle = c.angle;
        wheel->GetMoreMoneyAds();
        EXPECT_FALSE(wheel->ArrowTurning()) << "the press stops the arrow";
        mediation->Reward();
        mediation->Hidden(AdFormat::Rewarded);
        RunGameSeconds(1.5f);
        EXPECT_EQ(profile->coinsCheck, 100 + coins * c.multiplier);
        EXPECT_EQ(profile->coins, 100 + coins * c.multiplier);
        EXPECT_EQ(profile->oilBarrels, 7);
        const auto results = Events("result_window");
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(Text(*results[0], "multiplier"), std::to_string(c.multiplier));
        EXPECT_EQ(Count("level_finish"), 1);
        EXPECT_TRUE(manager->IsLevelChangePending() || !loadedScenes.empty());
    }
}

// An ad not watched pays nothing and restores the multiplier; the wheel turns again once an ad
// is ready. Without an ad ready the press only stops the wheel.
TEST_F(RewardScreens, TheWheelTurnsAgainAfterAnAdNotWatched) {
    VictoryUITank* wheel = AddWheel();
    EXPECT_FALSE(Interactable(wheel->adsButton));
    EXPECT_TRUE(wheel->adsButton->transform()->GetChild(3)->gameObject()->activeSelf());
    wheel->arrowAngle = 70.0f;
    wheel->GetMoreMoneyAds();
    EXPECT_EQ(wheel->multipliyer, 1);
    EXPECT_TRUE(Interactable(wheel->enoughButton));
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).shows, 0);

    mediation->Loaded(AdFormat::Rewarded);
    wheel->GetMoreMoneyAds();
    mediation->Hidden(AdFormat::Rewarded);
    RunGameSeconds(0.1f);
    EXPECT_EQ(wheel->multipliyer, 1);
    EXPECT_TRUE(Interactable(wheel->enoughButton));
    EXPECT_TRUE(wheel->checkAds);
    mediation->Loaded(AdFormat::Rewarded);
    RunGameSeconds(0.1f);
    EXPECT_TRUE(wheel->ArrowTurning());
    EXPECT_TRUE(Interactable(wheel->adsButton));
    EXPECT_EQ(profile->coins, 100);
}

// "IS ENOUGH" pops in after 2 s (at once for the developer flag); pressed while a long ad runs
// it pays the plain coins once, and the ad's late reward changes nothing.
TEST_F(RewardScreens, EnoughDuringALongAdPaysOnceAndMovesOnOnce) {
    for (bool autoWin : {false, true}) {
        SCOPED_TRACE(autoWin);
        NewWorld();
        Launch();
        profile->autoWinDev = autoWin;
        mediation->Loaded(AdFormat::Rewarded);
        VictoryUITank* wheel = AddWheel();
        RunGameSeconds(0.5f);
        EXPECT_EQ(wheel->enoughButton->transform()->localScale().x > 0.5f, autoWin);
        RunGameSeconds(2.0f);
        EXPECT_FLOAT_EQ(wheel->enoughButton->transform()->localScale().x, 1.0f);
    }
    const int coins = GameManager::GetRewardAmountForLevel();
    VictoryUITank* wheel = AddWheel();
    wheel->arrowAngle = -80.0f;
    wheel->GetMoreMoneyAds();
    EXPECT_FALSE(Interactable(wheel->enoughButton));
    RunGameSeconds(1.2f);
    EXPECT_TRUE(Interactable(wheel->enoughButton)) << "unblocked while the ad runs";
    wheel->ClaimMoney();
    wheel->ClaimMoney();
    mediation->Reward();
    mediation->Hidden(AdFormat::Rewarded);
    RunGameSeconds(1.5f);
    EXPECT_EQ(profile->coins, 100 + coins);
    EXPECT_EQ(profile->oilBarrels, 7);
    EXPECT_EQ(Count("result_window"), 1);
}

// A watched ad flies 10 coin icons from the ad's start point, the plain claim 5 from the coin
// row; the oil pays the same either way.
TEST_F(RewardScreens, TheWheelsCoinsFlyFromTheClaimTheyPay) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched ad" : "IS ENOUGH");
        NewWorld();
        Launch();
        mediation->Loaded(AdFormat::Rewarded);
        VictoryUITank* wheel = AddWheel();
        MoneySpawn* spawn = AddFlyOut(wheel);
        if (watched) {
            wheel->GetMoreMoneyAds();
            mediation->Reward();
            mediation->Hidden(AdFormat::Rewarded);
            RunGameSeconds(0.05f);
        } else {
            wheel->ClaimMoney();
        }
        const engine::Vector2 from =
            MoneySpawn::ConvertPoint((watched ? wheel->coinStartPointAds : wheel->coinStartPoint)->transform(),
                                     spawn->GetComponent<engine::RectTransform>());
        int coins = 0;
        for (int i = 0; i < spawn->ActiveCount(); ++i) {
            const MoneySpawn::SpawnObject& icon = spawn->Active(i);
            if (icon.spawnType != MoneySpawn::SpawnTypes::Money) continue;
            ++coins;
            EXPECT_EQ(icon.startPoint, from);
        }
        EXPECT_EQ(coins, watched ? 10 : 5);
        RunGameSeconds(1.5f);
        EXPECT_EQ(profile->oilBarrels, 7);
    }
}

// A single coin leaves the start point of the claim (the ad's after a watched ad), flies to the
// coin counter and pays its weight there, once.
TEST_F(RewardScreens, ASingleCoinFliesToTheCounterAndPaysItsWeight) {
    RegisterScreensComponents(); // the coin's mover is copied from its template
    std::unique_ptr<engine::GameObject> source = engine::GameObject::CreateDetached("Money");
    source->AddComponent<engine::RectTransform>();
    auto* mover = source->AddComponent<MoneyMove>();
    mover->speed = 3000.0f;
    mover->speedChange = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    mover->directionChange = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);
    engine::Resources::Register(VictoryUITank::coinTemplate, std::make_unique<engine::Template>(std::move(source)));
    VictoryUITank* wheel = AddWheel();
    AddFlyOut(wheel);
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "after a watched ad" : "plain");
        wheel->adsWatch = watched;
        const int before = profile->coins;
        MoneyMove* coin = wheel->InstantiateCoin(25);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->transform()->parent(), wheel->moneyLayer->transform());
        EXPECT_EQ(coin->CoinWeight(), 25);
        EXPECT_EQ(coin->CollectPoint(), wheel->coinCollectPoint->transform()->position());
        const engine::Vector3 start = (watched ? wheel->coinStartPointAds : wheel->coinStartPoint)->transform()->position();
        EXPECT_LT(engine::Vector3::Distance(coin->transform()->position(), start), 100.0f) << "a step at most from its start";
        const engine::Ref<MoneyMove> flying(coin);
        RunGameSeconds(3.0f);
        EXPECT_EQ(flying.Get(), nullptr) << "it landed";
        EXPECT_EQ(profile->coins, before + 25);
    }
}
