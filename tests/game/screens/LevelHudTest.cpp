#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/LinkOpener.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/level/RateUsRule.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/catalogue/HeroTankTemplate.h"
#include "game/screens/ButtonToShotUI.h"
#include "game/screens/UIManager.h"

using levelflowtest::LevelFlowTest;
using State = GameManager::GameState;
using GameTypes = Hero::GameTypes;

namespace {

// A level canvas with every layer the state switches as a plain object, and a hero of a chosen mode.
class LevelHud : public LevelFlowTest {
protected:
    UIManager* AddLevelHud(GameTypes type = GameTypes::Tank) {
        engine::GameObject* level = engine::GameObject::Create("Level");
        level->SetActive(false);
        hero = level->AddComponent<Hero>();
        hero->gameType = type;
        canvas = engine::GameObject::Create("Canvas", level->transform());
        hud = canvas->AddComponent<UIManager>();
        for (auto* field : {&hud->lose, &hud->loseDrone, &hud->winStandart, &hud->lobby, &hud->moneyBar, &hud->helperLayer,
                            &hud->optionsButton, &hud->reloadButton, &hud->scopeLayer, &hud->shopButton, &hud->cross,
                            &hud->optionsLayer, &hud->reloadLayer, &hud->rateUs, &hud->attention})
            *field = Layer("Layer");
        engine::GameObject* header = Layer("Header");
        Layer("Enemies", header);
        Layer("Health", header);
        hud->shootHeader = header;
        hud->tanksLeftText = Layer("Count")->AddComponent<engine::Text>();
        engine::GameObject* window = Layer("Window", hud->rateUs.Get());
        engine::GameObject* stars = Layer("Star_buttons", window);
        for (int i = 1; i <= 5; ++i) Layer("Star_" + std::to_string(i), stars)->SetActive(false);
        hud->rateUs->SetActive(false);
        level->SetActive(true);
        Frame();
        return hud;
    }

    engine::GameObject* Layer(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, (parent != nullptr ? parent : canvas)->transform());
    }

    // Which of the state-switched layers are shown, as one text ("lobby helper options …").
    [[nodiscard]] std::string ShownLayers() const {
        std::string shown;
        const std::vector<std::pair<const char*, const engine::Ref<engine::GameObject>*>> layers{
            {"lose", &hud->lose},           {"loseDrone", &hud->loseDrone},   {"win", &hud->winStandart},
            {"lobby", &hud->lobby},         {"money", &hud->moneyBar},        {"helper", &hud->helperLayer},
            {"options", &hud->optionsButton}, {"reload", &hud->reloadButton}, {"scope", &hud->scopeLayer},
            {"shop", &hud->shopButton},     {"cross", &hud->cross},           {"header", &hud->shootHeader}};
        for (const auto& [name, layer] : layers)
            if ((*layer)->activeSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
        if (hud->shootHeader->transform()->GetChild(1)->gameObject()->activeSelf()) shown += " health";
        return shown;
    }

    // Every state-switched layer shown, so a state's switch shows what it hides.
    void ShowAll() const {
        for (const auto* layer : {&hud->lose, &hud->loseDrone, &hud->winStandart, &hud->lobby, &hud->moneyBar, &hud->helperLayer,
                                  &hud->optionsButton, &hud->reloadButton, &hud->scopeLayer, &hud->shopButton, &hud->cross,
                                  &hud->shootHeader})
            (*layer)->SetActive(true);
        hud->shootHeader->transform()->GetChild(1)->gameObject()->SetActive(true);
    }

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }

    Hero* hero = nullptr;
    engine::GameObject* canvas = nullptr;
    UIManager* hud = nullptr;
};

} // namespace

// The counter reads the hero's kills, plus a last robot that is down but still listed, of the
// level's maximum.
TEST_F(LevelHud, TheCounterReadsTheKillsAndALastRobotThatIsDown) {
    AddLevelHud();
    EXPECT_EQ(ILevelHud::Current(), hud);
    manager->maxEnemysOnLevel = 7;
    for (int i = 0; i < 4; ++i) AddEnemy(GameManager::tanks());
    levelflowtest::TestEnemy* robot = AddEnemy(GameManager::robot(), "Robot");
    hero->killedEnemys = 3;
    hud->UpdateLeftTanksText();
    EXPECT_EQ(hud->tanksLeftText->text, "3/7") << "a robot standing is not counted";
    robot->health = 0.0f;
    hud->UpdateLeftTanksText();
    EXPECT_EQ(hud->tanksLeftText->text, "4/7");
    AddEnemy(GameManager::robot(), "Robot 2");
    hud->UpdateLeftTanksText();
    EXPECT_EQ(hud->tanksLeftText->text, "3/7") << "only a lone last robot counts";
}

// Each state shows its layers, and the fight's layout follows the hero's mode.
TEST_F(LevelHud, LayersFollowTheStateAndTheHerosMode) {
    struct Case {
        GameTypes type;
        State state;
        const char* shown;
    };
    const std::vector<Case> cases{
        {GameTypes::Tank, State::InGame, "win helper options reload scope shop cross header health"},
        {GameTypes::Helicopter, State::InGame, "win options reload scope shop header health"},
        {GameTypes::Plane, State::InGame, "win options reload scope shop header health"},
        {GameTypes::FPVDrone, State::InGame, "win options reload scope shop cross header"},
        {GameTypes::Tank, State::Win, "lose loseDrone win lobby money shop cross health"},
        {GameTypes::Tank, State::Lobby, "lose loseDrone win lobby money helper options scope cross health"},
        {GameTypes::Tank, State::Lose, "lose loseDrone win lobby shop cross health"},
        {GameTypes::FPVDrone, State::Lose, "lose loseDrone win lobby shop cross health"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.state));
        AddLevelHud(c.type);
        GameManager::SetGameState(c.state);
        ShowAll();
        if (c.state == State::Lose) (c.type == GameTypes::FPVDrone ? hud->lose : hud->loseDrone)->SetActive(true);
        hud->UpdateUIForGameState();
        EXPECT_EQ(ShownLayers(), c.shown);
        engine::Object::Destroy(hud->gameObject()->transform()->parent()->gameObject());
        GameManager::SetGameState(State::Lobby);
        Frame();
    }
}

// SlowMo, PreWin, Merge and GetMergeNewTank leave every layer as it was.
TEST_F(LevelHud, TheInBetweenStatesChangeNoLayer) {
    AddLevelHud();
    GameManager::SetGameState(State::InGame);
    ShowAll();
    hud->lobby->SetActive(false);
    const std::string fight = ShownLayers();
    for (const State state : {State::SlowMo, State::PreWin, State::Merge, State::GetMergeNewTank}) {
        GameManager::SetGameState(state);
        hud->UpdateUIForGameState();
        EXPECT_EQ(ShownLayers(), fight) << static_cast<int>(state);
    }
}

// The defeat: the cease-fire and state Lose at once, the defeat layer of the mode 2 s of game
// time later; a drone is never destroyed and shows the drone's layer.
TEST_F(LevelHud, TheDefeatOpensTheModesLayerTwoSecondsLater) {
    for (const GameTypes type : {GameTypes::Tank, GameTypes::FPVDrone}) {
        SCOPED_TRACE(static_cast<int>(type));
        AddLevelHud(type);
        GameManager::SetGameState(State::InGame);
        int ceaseFires = 0;
        const engine::ScopedSubscription stop(GameManager::StopShoot(), [&ceaseFires] { ++ceaseFires; });
        hud->ShowLose();
        EXPECT_EQ(ceaseFires, 1);
        EXPECT_EQ(GameManager::gameState(), State::Lose);
        Seconds(1.9f);
        EXPECT_FALSE(hud->lose->activeSelf() || hud->loseDrone->activeSelf()) << "not before 2 s";
        Seconds(0.2f);
        EXPECT_EQ(hud->lose->activeSelf(), type != GameTypes::FPVDrone);
        EXPECT_EQ(hud->loseDrone->activeSelf(), type == GameTypes::FPVDrone);
        engine::Object::Destroy(hud->gameObject()->transform()->parent()->gameObject());
        GameManager::SetGameState(State::Lobby);
        Frame();
    }
}

// The options stop time and block input; the pause stops time only; closing gives both back.
TEST_F(LevelHud, PopUpsPauseTheGame) {
    AddLevelHud();
    GameManager::SetGameState(State::InGame);
    hud->ShowOptions();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(hud->isOptionsOn);
    EXPECT_TRUE(hud->optionsLayer->activeSelf());
    EXPECT_FALSE(hud->reloadButton->activeSelf() || hud->optionsButton->activeSelf());
    hud->CloseOptionsNPause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud->isOptionsOn);
    EXPECT_TRUE(hud->reloadButton->activeSelf() && hud->optionsButton->activeSelf());
    hud->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(hud->isOptionsOn);
    hud->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The switches write the profile.
TEST_F(LevelHud, TheSwitchesWriteTheProfile) {
    AddLevelHud();
    hud->SetMusicState(false);
    hud->SetVibroState(false);
    EXPECT_FALSE(profile->isAudioIsOn);
    EXPECT_FALSE(profile->IsVibroOn);
    hud->SetMusicState(true);
    EXPECT_TRUE(profile->isAudioIsOn);
}

// "main_window" goes out once per level screen: at its start in the lobby, not when the lobby
// comes back on the same screen, and again from the next screen's HUD.
TEST_F(LevelHud, EachLevelScreenReportsItsMainWindowOnce) {
    UIManager* first = AddLevelHud();
    ASSERT_EQ(GameManager::gameState(), State::Lobby);
    first->HideLobby();
    EXPECT_EQ(GameManager::gameState(), State::InGame) << "the first aim begins the fight";
    GameManager::SetGameState(State::Lobby);
    Frame();
    EXPECT_EQ(Events("main_window").size(), 1u);

    engine::Object::Destroy(first->gameObject()->transform()->parent()->gameObject());
    Frame();
    AddLevelHud();
    EXPECT_EQ(Events("main_window").size(), 2u);
}

// The window opens at the level start by the day of the month it last opened and the levels
// played since launch; "IsRated" stops it opening by itself.
TEST_F(LevelHud, TheRateUsWindowOpensByItsRule) {
    using engine::PlayerPrefs;
    struct Case {
        int globalLevel;
        const char* shownDate; // null: never shown
        int levelsBefore;      // lvlCountForRateUs before this level screen
        bool rated;
        bool opens;
    };
    const std::string today = RateUsRule::TodayDayOfMonth();
    const std::string otherDay = today == "01" ? "02" : "01";
    const std::vector<Case> cases{
        {10, nullptr, 0, false, true},         {11, today.c_str(), 1, false, false}, {11, otherDay.c_str(), 1, false, true},
        {11, otherDay.c_str(), 0, false, false}, {9, nullptr, 5, false, false},       {10, nullptr, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.globalLevel) + " " + (c.shownDate ? c.shownDate : "-"));
        PlayerPrefs::DeleteAll();
        if (c.shownDate != nullptr) PlayerPrefs::SetString(RateUsRule::shownDateKey, c.shownDate);
        if (c.rated) PlayerPrefs::SetInt(RateUsRule::isRatedKey, 1);
        profile->globalLevel = c.globalLevel;
        manager->lvlCountForRateUs = c.levelsBefore;
        AddLevelHud();
        EXPECT_EQ(hud->rateUs->activeSelf(), c.opens);
        EXPECT_EQ(hud->isOptionsOn, c.opens);
        if (c.opens) EXPECT_EQ(PlayerPrefs::GetString(RateUsRule::shownDateKey), today);
        engine::Object::Destroy(hud->gameObject()->transform()->parent()->gameObject());
        Frame();
    }
    PlayerPrefs::SetInt(RateUsRule::isRatedKey, 1);
    AddLevelHud();
    hud->ShowRateUs(true);
    EXPECT_TRUE(hud->rateUs->activeSelf()) << "the player may still open it";
}

// Rating sends its stars; five open the store page; closing unrated sends 0 and leaves it unrated.
TEST_F(LevelHud, RatingReportsTheStarsAndFiveOpenTheStore) {
    using engine::PlayerPrefs;
    std::vector<std::string> opened;
    engine::LinkOpener::SetHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    profile->globalLevel = 12;
    AddLevelHud();
    struct Case {
        int stars; // 0: closed without rating
        bool store;
    };
    for (const Case c : {Case{4, false}, Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(c.stars);
        PlayerPrefs::DeleteKey(RateUsRule::isRatedKey);
        opened.clear();
        hud->ShowRateUs(true);
        if (c.stars > 0) {
            hud->ClickStarRate(c.stars);
            hud->RateClick();
        } else {
            hud->CloseRateUs();
        }
        const auto events = Events("rate_us");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(Text(*events.back(), "rate_result"), std::to_string(c.stars));
        EXPECT_EQ(Text(*events.back(), "show_reason"), "open_by_user");
        EXPECT_EQ(PlayerPrefs::HasKey(RateUsRule::isRatedKey), c.stars > 0);
        EXPECT_EQ(opened.size(), c.store ? 1u : 0u);
        if (c.store) EXPECT_EQ(opened.front().rfind("market://details?id=", 0), 0u);
        EXPECT_FALSE(hud->rateUs->activeSelf());
        EXPECT_FALSE(hud->isOptionsOn);
    }
    engine::LinkOpener::SetHandler({});
}

// The consent button's key is written -1 at the first level start, and 1 at the first start
// after the consent screen was shown with consents to change; from then on it stays 1.
TEST_F(LevelHud, TheConsentButtonKeyStartsAtMinusOneAndTurnsOneOnceTheConsentScreenWasShown) {
    engine::PlayerPrefs::DeleteAll();
    const auto levelStart = [this] {
        if (hud != nullptr) engine::Object::Destroy(hud->gameObject()->transform()->parent()->gameObject());
        AddLevelHud();
        return engine::PlayerPrefs::GetInt(UIManager::needShowCmpButtonKey, 0);
    };
    EXPECT_EQ(levelStart(), -1);
    Orvane::UserConsentContext& consent = Orvane::UserConsentManager::Instance().Context();
    consent.CmpReadyStatus = CmpReadyStatus{true, {{"t1", "Ad mediation", true}}, true, "DE", ""};
    EXPECT_EQ(levelStart(), -1) << "consents to change, but the consent screen was never shown";
    consent.MarkCmpShown();
    EXPECT_EQ(levelStart(), 1);
    consent.CmpReadyStatus.reset();
    EXPECT_EQ(levelStart(), 1) << "a start before the consent manager is ready keeps it";
}

// Scope in and out (or out and in) quicker than a fade: the newer fade replaces the older, and
// only the newer one's end counts.
TEST_F(LevelHud, AQuickScopeInAndOutLeavesOneFadeRunning) {
    AddLevelHud();
    GameManager::SetGameState(State::InGame);
    engine::CanvasGroup* scope = hud->scopeLayer->AddComponent<engine::CanvasGroup>();
    scope->alpha = 0.0f;
    const auto fadesStarted = [](const auto& call) {
        const int before = engine::Tweens::TotalActiveTweens();
        call();
        return engine::Tweens::TotalActiveTweens() - before;
    };
    EXPECT_EQ(fadesStarted([this] { hud->MoveToShootPosUI(); }), 1);
    Frame();
    EXPECT_EQ(fadesStarted([this] { hud->MoveToCoverUI(); }), 0) << "the fade out replaced the fade in";
    Seconds(UIManager::scopeFadeSeconds + 0.1f);
    EXPECT_FLOAT_EQ(scope->alpha, 0.0f);
    EXPECT_FALSE(hud->scopeLayer->activeSelf()) << "the fade out ended";

    hud->MoveToShootPosUI();
    Seconds(UIManager::scopeFadeSeconds + 0.1f);
    hud->MoveToCoverUI();
    Frame();
    EXPECT_EQ(fadesStarted([this] { hud->MoveToShootPosUI(); }), 0) << "the fade in replaced the fade out";
    Seconds(UIManager::scopeFadeSeconds + 0.1f);
    EXPECT_FLOAT_EQ(scope->alpha, 1.0f);
    EXPECT_TRUE(hud->scopeLayer->activeSelf()) << "the dropped fade out's end does not hide the scope";
}

// The corner flashed for an attacker at a viewport point: sides by x, the centre column by y.
TEST(DamageCorner, ByViewportPoint) {
    struct Case {
        float x, y;
        int corner;
    };
    for (const Case c : {Case{0.5f, 0.5f, 0}, Case{0.5f, 0.3f, 4}, Case{0.45f, 0.8f, 1}, Case{0.2f, 0.55f, 1}, Case{0.8f, 0.2f, 4},
                         Case{0.6f, 0.5f, 2}, Case{0.4f, 0.49f, 3}, Case{0.45f, 0.3f, 3}, Case{0.55f, 0.6f, 2}})
        EXPECT_EQ(UIManager::DamageCorner(c.x, c.y), c.corner) << c.x << ", " << c.y;
}

// The charge bar: cells below the charge white, the rest black, cells past the tank's charge size hidden.
TEST_F(LevelHud, TheChargeBarShowsTheTanksCells) {
    AddLevelHud();
    profile->currentTank = HeroSavedTanks{};
    profile->currentTank->id = 2;
    engine::GameObject* bar = Layer("Charge Bar");
    std::vector<engine::Image*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Layer("Cell", bar)->AddComponent<engine::Image>());
    hud->specialScopeBar = bar;
    hud->UpdateCharge(2, 3);
    EXPECT_EQ(cells[0]->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(cells[1]->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(cells[2]->color, engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(cells[2]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[3]->gameObject()->activeSelf());
    profile->currentTank->id = 0;
    hud->UpdateCharge(2, 3);
    EXPECT_FALSE(bar->activeSelf()) << "the first tank has no special weapon";
}

// The shoot button counts in the fight, and in the lobby while no pop-up is open.
TEST(ShootButton, CountsInTheFightAndTheFreeLobby) {
    struct Case {
        State state;
        bool optionsOn;
        bool counts;
    };
    for (const Case c : {Case{State::InGame, false, true}, Case{State::InGame, true, true}, Case{State::Lobby, false, true},
                         Case{State::Lobby, true, false}, Case{State::Win, false, false}, Case{State::Lose, false, false},
                         Case{State::SlowMo, false, false}, Case{State::PreWin, false, false}, Case{State::Merge, false, false}})
        EXPECT_EQ(ButtonToShotUI::PressCounts(c.state, c.optionsOn), c.counts) << static_cast<int>(c.state) << " " << c.optionsOn;
}

// The warning shows from just above 0 to exactly a quarter of the health, its frame following
// the health across that quarter; at 0 and above the quarter it is hidden.
TEST_F(LevelHud, TheLowHealthWarningTracksTheLastQuarter) {
    AddLevelHud();
    engine::GameObject* warning = Layer("Last HP");
    auto* animation = Layer("Picture", warning)->AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.length = 2.0f;
    animation->AddClip(&clip, UIManager::lastHpClip);
    warning->SetActive(false);
    hud->lastHP = warning;
    hero->heroTankMaxHealth = 400.0f;
    struct Case {
        float health;
        bool shown;
        float clipTime; // seconds into the 2 s clip
    };
    for (const Case c : {Case{4.0f, true, 0.08f}, Case{100.0f, true, 2.0f}, Case{0.0f, false, 0.0f}, Case{101.0f, false, 0.0f}}) {
        SCOPED_TRACE(c.health);
        hero->health = c.health;
        hud->UpdateLastHpUi();
        EXPECT_EQ(warning->activeSelf(), c.shown);
        if (!c.shown) continue;
        const engine::AnimationState* state = animation->GetState(UIManager::lastHpClip);
        ASSERT_NE(state, nullptr);
        EXPECT_NEAR(state->time, c.clipTime, 1e-4f);
        EXPECT_EQ(state->speed, 0.0f) << "held at that frame";
    }
}

// The attention dot: on for any unopened decal (decal 0 too) or pattern other than pattern 0,
// and off for the rest of the scene once the shop was opened.
TEST_F(LevelHud, TheAttentionDotCountsDecalZeroButNotPatternZero) {
    auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<HeroTankTemplate>();
    catalogue->patternsTexture.resize(3);
    catalogue->decalsTexture.resize(2);
    AddLevelHud();
    struct Case {
        bool pattern0, pattern1, pattern2, decal0, decal1;
        bool dot;
    };
    for (const Case c : {Case{false, true, true, true, true, false}, Case{true, true, false, true, true, true},
                         Case{true, true, true, false, true, true}, Case{true, true, true, true, true, false}}) {
        profile->patternsOpen = {};
        profile->decalsOpen = {};
        profile->patternsOpen[0] = c.pattern0;
        profile->patternsOpen[1] = c.pattern1;
        profile->patternsOpen[2] = c.pattern2;
        profile->decalsOpen[0] = c.decal0;
        profile->decalsOpen[1] = c.decal1;
        hud->UpdateAttention();
        EXPECT_EQ(hud->attention->activeSelf(), c.dot) << c.pattern0 << c.pattern1 << c.pattern2 << c.decal0 << c.decal1;
    }
    profile->decalsOpen[0] = false;
    hud->shopWasOpen = true;
    hud->UpdateAttention();
    EXPECT_FALSE(hud->attention->activeSelf());
}
