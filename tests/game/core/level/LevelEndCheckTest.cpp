/*
 * Checks how a level ends: CheckLeftEnemys turns a fight with no living enemy into PreWin, the win
 * pause runs over the following frames to Win, and NextLevel goes there directly. Tests fill
 * GameManager's static registries, set the state, call a manager method, then read the state, the
 * time scale or what a LevelWatch recorded. State and registries last as long as the world, so
 * loops that run several cases in one world reset what the previous case left. The alarm, the
 * continue call and the win zoom are covered too, with small components posing as the hero and the
 * aiming camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/core/level/IAimingCamera.h"
#include "game/core/level/ILevelHero.h"

using levelflowtest::LevelFlowTest;
using levelflowtest::TestEnemy;
using State = GameManager::GameState;

namespace {

// Ends the way every enemy does: it leaves its registry, then asks for the level end.
class DyingEnemy final : public engine::Behaviour {
public:
    // Compares by object, so it drops every entry for this object, but from the tank list only.
    void LeaveRegistry() {
        std::erase_if(GameManager::tanks(), [this](const auto& entry) { return entry == gameObject(); });
    }
    // Call it after LeaveRegistry; otherwise this enemy still counts as one left and holds up the
    // win.
    void AskForLevelEnd() { GameManager::Instance()->CheckLeftEnemys(); }
};

// The level's aiming camera and its hero, as the game core sees them.
class AimingRig final : public engine::Behaviour, public IAimingCamera {
public:
    // The claim makes the rig reachable through the interface alone, and the release in OnDestroy
    // ends that with the object. The result of the claim is dropped on purpose.
    void Awake() override { (void)engine::Singleton<IAimingCamera>::ClaimForScene(*this); }
    void OnDestroy() override { engine::Singleton<IAimingCamera>::Release(*this); }
    [[nodiscard]] engine::Camera* MainCamera() const override { return mainCamera.Get(); }
    engine::Ref<engine::Camera> mainCamera;
};

class LevelHero final : public engine::Behaviour, public ILevelHero {
public:
    void Awake() override { (void)engine::Singleton<ILevelHero>::ClaimForScene(*this); }
    // The zoom test makes a new hero per round and ends with a round that has none, so a destroyed
    // hero must give up its claim.
    void OnDestroy() override { engine::Singleton<ILevelHero>::Release(*this); }
    [[nodiscard]] bool IsTankMode() const override { return tank; }
    bool tank = true;
};

} // namespace

using LevelEndCheck = LevelFlowTest;

// Each row fills the registries, sets the state and calls CheckLeftEnemys once. Only InGame and
// SlowMo can turn into PreWin; the other states listed stay as they are even with no enemy left.
TEST_F(LevelEndCheck, TheLevelIsWonOnlyWhenNoLivingEnemyIsLeftWhileItIsFought) {
    struct Case {
        const char* what;
        State state;
        int tanks, soldiers, jeeps, air;
        std::vector<float> robots; // health of each registered robot
        bool goneTank;             // a tank entry whose object was destroyed
        State expected;
    };
    // Health matters only for a single robot: alone at 0 or -5 it counts as dead and the level is
    // won, at 0.5 it holds the level. Two robots at 0 still hold it, because then the entries
    // themselves count.
    const std::vector<Case> cases{
        {"last enemy gone in the fight", State::InGame, 0, 0, 0, 0, {}, false, State::PreWin},
        {"last enemy gone during a finishing shot", State::SlowMo, 0, 0, 0, 0, {}, false, State::PreWin},
        {"after the defeat", State::Lose, 0, 0, 0, 0, {}, false, State::Lose},
        {"in the lobby", State::Lobby, 0, 0, 0, 0, {}, false, State::Lobby},
        {"already won", State::Win, 0, 0, 0, 0, {}, false, State::Win},
        {"a tank left", State::InGame, 1, 0, 0, 0, {}, false, State::InGame},
        {"a soldier left", State::InGame, 0, 1, 0, 0, {}, false, State::InGame},
        {"a jeep left", State::InGame, 0, 0, 1, 0, {}, false, State::InGame},
        {"an aircraft left", State::InGame, 0, 0, 0, 1, {}, false, State::InGame},
        {"a lone robot with no health left", State::InGame, 0, 0, 0, 0, {0.0f}, false, State::PreWin},
        {"a lone robot below zero", State::InGame, 0, 0, 0, 0, {-5.0f}, false, State::PreWin},
        {"a lone robot still standing", State::InGame, 0, 0, 0, 0, {0.5f}, false, State::InGame},
        {"two robots, both dying", State::InGame, 0, 0, 0, 0, {0.0f, 0.0f}, false, State::InGame},
        {"a registered tank whose object is gone", State::InGame, 0, 0, 0, 0, {}, true, State::PreWin},
    };
    for (const Case& c : cases) {
        // The rows share one world. Enemies from an earlier row would block a win, and tweens from
        // an earlier win could run on into this one.
        GameManager::ClearRegistries();
        engine::Tweens::KillAll();
        for (int i = 0; i < c.tanks; ++i) AddEnemy(GameManager::tanks());
        for (int i = 0; i < c.soldiers; ++i) AddEnemy(GameManager::soldiers());
        for (int i = 0; i < c.jeeps; ++i) AddEnemy(GameManager::jeeps());
        for (int i = 0; i < c.air; ++i) AddEnemy(GameManager::airEnemies());
        for (const float health : c.robots) AddEnemy(GameManager::robot(), "Robot")->health = health;
        if (c.goneTank) {
            // The frame lets the destruction take effect while the entry stays in the tank list,
            // so the check has to see past an entry with no object.
            engine::Object::Destroy(AddEnemy(GameManager::tanks())->gameObject());
            Frame();
        }
        GameManager::SetGameState(c.state);
        manager->CheckLeftEnemys();
        EXPECT_EQ(GameManager::gameState(), c.expected) << c.what;
    }
}

TEST_F(LevelEndCheck, TwoDeathsInOneFrameStartOneWin) {
    // Created before the state changes, so that it sees the whole win.
    const levelflowtest::LevelWatch watch;
    std::vector<DyingEnemy*> enemies;
    // Built by hand because AddEnemy attaches a TestEnemy, while this test needs to time the
    // leaving and the asking separately.
    for (int i = 0; i < 2; ++i) {
        auto* object = engine::GameObject::Create("Tank");
        GameManager::tanks().emplace_back(object);
        enemies.push_back(object->AddComponent<DyingEnemy>());
    }
    GameManager::SetGameState(State::InGame);
    Frame();
    // One blast takes both: each leaves its list before either asks.
    enemies[0]->LeaveRegistry();
    enemies[1]->LeaveRegistry();
    // Both calls now find empty registries. Had the second tank still been listed, the first call
    // would have found an enemy left and the double start would never be tried.
    enemies[0]->AskForLevelEnd();
    enemies[1]->AskForLevelEnd();
    EXPECT_EQ(GameManager::gameState(), State::PreWin);
    EXPECT_EQ(watch.winPauses, 1) << "the second death finds the win begun";
    EXPECT_EQ(watch.enemyCountChanges, 1) << "only a check in the fight refreshes the counter";
    // The fade starts with the pause, while the state is still PreWin, not when Win is reached.
    EXPECT_TRUE(manager->music().isMusicFade);
}

// The win pause slows the game to 0.2 and back on the game clock it slows, keeping the physics
// step at 0.02 s times the time scale on every frame, and ends in Win at normal speed.
TEST_F(LevelEndCheck, WinPauseTraceOfTimeScaleAndPhysicsStep) {
    const levelflowtest::LevelWatch watch;
    GameManager::SetGameState(State::InGame);
    manager->CheckLeftEnemys();
    ASSERT_EQ(GameManager::gameState(), State::PreWin);
    const float pauseStart = engine::Time::time();
    float lowest = 1.0f;
    float scaleAtLowest = 0.0f;
    bool roseAgain = false;
    int frames = 0;
    float previous = engine::Time::timeScale();
    // The cap of 600 frames turns a pause that never ends into a failed assertion below instead of
    // a hang.
    while (GameManager::gameState() == State::PreWin && frames < 600) {
        Frame();
        ++frames;
        const float scale = engine::Time::timeScale();
        // An exact comparison, so the game has to form the step as this same float product: at a
        // scale of 0.2 it is 0.004.
        EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f * scale) << "frame " << frames;
        // A new minimum after any rise means the scale dipped twice, which the inner check
        // reports.
        if (scale < lowest) {
            lowest = scale;
            scaleAtLowest = engine::Time::time() - pauseStart;
            EXPECT_FALSE(roseAgain) << "the scale falls once, then rises";
        }
        // Updated after the minimum check, so that check looks only at rises in earlier frames.
        roseAgain = roseAgain || scale > previous;
        previous = scale;
    }
    ASSERT_EQ(GameManager::gameState(), State::Win);
    EXPECT_NEAR(lowest, 0.2f, 0.01f);
    EXPECT_NEAR(scaleAtLowest, 0.2f, 0.02f) << "the slow-down takes 0.2 s of game time";
    EXPECT_NEAR(engine::Time::time() - pauseStart, 1.0f, 0.02f) << "0.2 + 0.3 + 0.5 s of game time";
    // Game time per frame shrinks with the scale, to a fifth at 0.2, so one second of it takes
    // more frames than at full speed.
    EXPECT_GT(frames, 70) << "the slow motion stretches the pause in real time";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    ASSERT_FALSE(watch.states.empty());
    EXPECT_EQ(watch.states.back(), State::Win) << "the win window opens";
}

TEST_F(LevelEndCheck, TheAlarmSoundsOnlyInTheFightAndOnlyToListeners) {
    int alarms = 0;
    // Besides raising no alarm, a shot in these states must leave the state alone.
    for (const State state : {State::Lobby, State::Win, State::Lose, State::SlowMo, State::PreWin, State::Merge, State::GetMergeNewTank}) {
        GameManager::SetGameState(state);
        manager->FirstPlayerShoot();
        EXPECT_EQ(GameManager::gameState(), state);
    }
    GameManager::SetGameState(State::InGame);
    manager->FirstPlayerShoot();
    EXPECT_FALSE(manager->IsFirst()) << "no enemy listens: no music either";

    // Declared after alarms, so it is destroyed first and the lambda never outlives the counter it
    // refers to.
    engine::ScopedSubscription listener(GameManager::FirstShoot(), [&alarms] { ++alarms; });
    GameManager::SetGameState(State::Lobby);
    manager->FirstPlayerShoot();
    EXPECT_EQ(alarms, 0);
    EXPECT_FALSE(manager->IsFirst());
    // The two Lobby and InGame halves differ only in the state, so the state alone decides. Two
    // shots give two alarms, while IsFirst simply stays true.
    GameManager::SetGameState(State::InGame);
    manager->FirstPlayerShoot();
    manager->FirstPlayerShoot();
    EXPECT_EQ(alarms, 2) << "every shot raises the alarm again";
    EXPECT_TRUE(manager->IsFirst());
}

// FirstPlayerShootContinue walks the registries entry by entry and calls every enemy component on
// each object, without remembering which objects it has already reached.
TEST_F(LevelEndCheck, ContinueReachesEveryEnemyComponentOfEveryRegistry) {
    TestEnemy* tank = AddEnemy(GameManager::tanks());
    TestEnemy* second = tank->gameObject()->AddComponent<TestEnemy>();
    TestEnemy* soldier = AddEnemy(GameManager::soldiers());
    TestEnemy* jeep = AddEnemy(GameManager::jeeps());
    TestEnemy* aircraft = AddEnemy(GameManager::airEnemies());
    TestEnemy* robot = AddEnemy(GameManager::robot());
    GameManager::soldiers().emplace_back(robot->gameObject()); // a robot walks in both lists
    // Leaves a tank entry whose object is gone; the walk must step over it and still reach the
    // others.
    engine::Object::Destroy(AddEnemy(GameManager::tanks())->gameObject());
    Frame();
    manager->FirstPlayerShootContinue();
    EXPECT_EQ(tank->continues, 1);
    EXPECT_EQ(second->continues, 1) << "every enemy component of an object";
    EXPECT_EQ(soldier->continues, 1);
    EXPECT_EQ(jeep->continues, 1);
    EXPECT_EQ(aircraft->continues, 1);
    EXPECT_EQ(robot->continues, 2) << "once per list it is in";
}

// NextLevel skips PreWin and its pause: Win is there when the call returns, with no Frame in
// between.
TEST_F(LevelEndCheck, NextLevelWinsAtOnce) {
    RecordingLevelHud* hud = AddHud();
    const levelflowtest::LevelWatch watch;
    engine::PlayerPrefs::SetInt("IsNeedSendEventOnStart", 1);
    // Starts from a slowed game, so the 1.0 and 0.02 below show that the speed is put back rather
    // than never changed.
    engine::Time::SetTimeScale(0.4f);
    GameManager::SetGameState(State::InGame);
    manager->NextLevel();
    EXPECT_EQ(GameManager::gameState(), State::Win);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"HideAll"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsNeedSendEventOnStart"), 0) << "the pending finish is cleared";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    ASSERT_FALSE(watch.states.empty());
    EXPECT_EQ(watch.states.back(), State::Win);
}

// The state changes in one place: every new state is announced once, with its value, and a
// state set again is no change.
TEST_F(LevelEndCheck, EveryNewStateIsAnnouncedOnce) {
    // Four calls give three entries: the repeated InGame is dropped, but the return from SlowMo
    // counts, since a new state is compared only with the current one.
    const levelflowtest::LevelWatch watch;
    GameManager::SetGameState(State::InGame);
    GameManager::SetGameState(State::InGame);
    GameManager::SetGameState(State::SlowMo);
    GameManager::SetGameState(State::InGame);
    EXPECT_EQ(watch.states, (std::vector<State>{State::InGame, State::SlowMo, State::InGame}));
}

// The state of the game belongs to its world: the next world starts in the lobby, with empty
// registries and no profile, whatever the last one left.
TEST_F(LevelEndCheck, EveryWorldStartsInTheLobbyWithNoEnemyAndNoProfile) {
    AddEnemy(GameManager::tanks());
    AddEnemy(GameManager::robot());
    GameManager::SetGameState(State::Win);
    // The profile has to exist here, or the null check after NewWorld would prove nothing.
    ASSERT_NE(MainValues::mv(), nullptr);
    // From here on only static accessors are read, because manager belonged to the world just
    // left.
    NewWorld();
    EXPECT_EQ(GameManager::gameState(), State::Lobby);
    EXPECT_EQ(GameManager::RegisteredEnemyCount(), 0);
    EXPECT_EQ(MainValues::mv(), nullptr);
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

// Only the tank zooms out at the win; the helicopter, plane and drone keep their view, and so does
// a level without a hero.
TEST_F(LevelEndCheck, OnlyTheTankZoomsOutWhenTheLastEnemyDies) {
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<AimingRig>();
    rig->mainCamera = rig->gameObject()->AddComponent<engine::Camera>();
    // Each row gives whether a hero exists, whether it is a tank, and whether the view should
    // zoom; the tank flag is ignored without a hero.
    for (const auto& [hero, tank, zooms] : {std::tuple{true, true, true}, {true, false, false}, {false, false, false}}) {
        SCOPED_TRACE(hero ? (tank ? "tank" : "helicopter") : "no hero");
        // Kill the tweens first: a zoom still running from the previous round could overwrite the
        // 60 set next.
        engine::Tweens::KillAll();
        rig->mainCamera->fieldOfView = 60.0f;
        engine::GameObject* heroObject = nullptr;
        if (hero) {
            heroObject = engine::GameObject::Create("Hero");
            heroObject->AddComponent<LevelHero>()->tank = tank;
        }
        GameManager::SetGameState(State::InGame);
        manager->CheckLeftEnemys();
        ASSERT_EQ(GameManager::gameState(), State::PreWin);
        for (int frame = 0; frame < 120; ++frame) Frame();
        // One comparison covers both outcomes: the tank must end exactly on winFieldOfView and the
        // others must not. It relies on the starting 60 being a different value.
        EXPECT_EQ(rig->mainCamera->fieldOfView == GameManager::winFieldOfView, zooms) << rig->mainCamera->fieldOfView;
        // The frame after this lets OnDestroy release the claim before the next round starts,
        // which the round without a hero depends on.
        if (heroObject != nullptr) engine::Object::Destroy(heroObject);
        Frame();
    }
}
