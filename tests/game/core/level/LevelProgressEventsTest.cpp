/*
 * Checks which analytics events a level's start, finish and abandonment send, with which texts in
 * which order, and what stays behind for the next launch. The fixture puts a profile in use, boots
 * a sender and a game manager on one object, and records what reaches the app-event service. Tests
 * act on the manager, then read the recording back as tables of key and text. NewWorld followed by
 * PlayerPrefs::Reload plays the part of a new process, so a pending finish seen afterwards came
 * from the disk. The manager pointer has to be taken again from BootCore after each NewWorld.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/DataFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/LevelReport.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelEvents.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameSettings.h"

using servicestest::ServicesTest;
using engine::PlayerPrefs;
using Texts = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr float kFrame = 0.25f; // exact in binary, so game-clock differences are exact too

// The first scene's analytics sender and game manager, with the app-event service ready, on a
// profile at campaign level 18 (scene-table entry 18) driving tank 4.
class LevelProgressEvents : public ServicesTest {
protected:
    // ASSERT_TRUE stops the set-up at a missing settings file, before the recorder is installed.
    // Ownership of the recorder passes to the services through the unique_ptr; appEvents only
    // borrows it.
    void SetUpWorld() override {
        ServicesTest::SetUpWorld();
        ASSERT_TRUE(GameSettings::Load(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json"));
        appEvents = GameServices::Install(std::make_unique<RecordingAppEventService>());
    }

    // Level count 3 and tank id 4 come back in the expected texts: the first level start raises
    // the count to 4, and the id becomes the skin name tank_4.
    void SetUp() override {
        ServicesTest::SetUp();
        MainValues& profile = UseProfile(18, 18);
        profile.level_count = 3;
        profile.currentTank->id = 4;
        manager = BootCore();
    }

    // The frame runs before FinishInit, so the components have already started while the service
    // is not ready yet. Whatever they send that early has to wait in the sender's queue, which is
    // the order a real launch has too.
    GameManager* BootCore() {
        auto* core = engine::GameObject::Create("Core");
        core->AddComponent<AnalyticsSend>();
        GameManager* created = core->AddComponent<GameManager>();
        Frame(kFrame);
        appEvents->FinishInit(true);
        return created;
    }

    // The tables of the events sent under that name, with their texts, in sending order.
    [[nodiscard]] std::vector<Texts> Sent(const std::string& name) const {
        // Returns copies, so a result taken before NewWorld can still be compared after it.
        std::vector<Texts> tables;
        for (const auto& e : appEvents->events) {
            if (e.name == name) tables.push_back(e.parameters.ToTexts());
        }
        return tables;
    }

    // Sent parameters without the four common ones the sender appends.
    [[nodiscard]] static Texts Own(Texts texts) {
        // The pairs that remain keep their order, so comparing with the result also checks the
        // order in which the parameters were added.
        std::erase_if(texts, [](const auto& p) { return p.first == "soft_balance" || p.first == "payer" || p.first == "playtime"; });
        return texts;
    }

    // The enemy count is set by hand after the start event, since no real level spawns tanks here.
    // Progress follows from the two numbers: 4 started and 1 left means 3 of 4 destroyed, so 75.
    // The tanks are appended to a static list that is not emptied first, so a second call in the
    // same world adds to the enemies of the first.
    void StartLevelWithEnemies(int started, int left) {
        manager->SendLevelStartEvent();
        manager->maxEnemysOnLevel = started;
        for (int i = 0; i < left; ++i) GameManager::tanks().emplace_back(engine::GameObject::Create("Enemy"));
    }

    RecordingAppEventService* appEvents = nullptr;
    GameManager* manager = nullptr;
};

} // namespace

TEST(LevelMeasures, ProgressRoundsHalvesToEven) {
    struct Case {
        int started, left, progress;
    };
    // 8 started and 7 left is 12.5 percent and goes down to 12, while 8 and 5 is 37.5 and goes up
    // to 38: a half goes to the even neighbour. 3 and 1 is 66.67 and rounds to 67 as usual. With 0
    // started there is nothing to divide by, so the result is 0 whatever is left.
    for (const Case c : {Case{4, 1, 75}, Case{3, 1, 67}, Case{8, 7, 12}, Case{8, 5, 38}, Case{3, 0, 100}, Case{0, 0, 0}, Case{0, 2, 0}}) {
        EXPECT_EQ(LevelEvents::Progress(c.started, c.left), c.progress) << c.started << " started, " << c.left << " left";
    }
}

TEST_F(LevelProgressEvents, LevelStartCopiesTheIdentitySendsAndSaves) {
    manager->SendLevelStartEvent();
    // The profile's count goes from 3 to 4 before the event is built, so the event and the report
    // copy both carry the new value.
    EXPECT_EQ(MainValues::mv()->level_count, 4);
    EXPECT_EQ(LevelReport::Current().levelToSend, 18);
    EXPECT_EQ(LevelReport::Current().levelGlobalToSend, 18);
    EXPECT_EQ(LevelReport::Current().levelNameGlobalToSend, "level_18");
    EXPECT_EQ(LevelReport::Current().loopGlobalToSend, 1);
    EXPECT_EQ(LevelReport::Current().levelcount, 4);
    EXPECT_TRUE(manager->levelEvents().sendFinish);
    // Exact equality holds because no frame has run since the start event.
    EXPECT_EQ(manager->gameStartTime, engine::Time::time());
    EXPECT_TRUE(engine::DataFolder::Exists(ProfileFile::saveFileName));
    const std::vector<Texts> sent = Sent("level_start");
    ASSERT_EQ(sent.size(), 1u);
    // The whole table is compared without Own, so this is also where the place of the common
    // parameters at the end is fixed. The balance of 210 is the coin count a new profile starts
    // with.
    EXPECT_EQ(sent[0], (Texts{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "4"}, {"level_loop", "1"},
                              {"level_type", "normal"}, {"skin_name", "tank_4"}, {"soft_balance", "210"}, {"payer", "False"},
                              {"playtime", "0"}}));
}

TEST_F(LevelProgressEvents, LevelCountAtTheLargestIntStaysThere) {
    // One more than this value would overflow a signed int, so the count has to stop here instead
    // of wrapping to a negative number.
    MainValues::mv()->level_count = std::numeric_limits<int>::max();
    manager->SendLevelStartEvent();
    EXPECT_EQ(MainValues::mv()->level_count, std::numeric_limits<int>::max());
    EXPECT_EQ(Sent("level_start").at(0).at(2), (std::pair<std::string, std::string>{"level_count", "2147483647"}));
}

TEST_F(LevelProgressEvents, FinishingEventsCarryTheirMeasures) {
    // The three reports share one started level, and their order matters: the defeat is sent while
    // 4 started and 1 left are still known, the restart after that count was cleared.
    StartLevelWithEnemies(4, 1);
    MainValues::mv()->rewardsWathToContinue = 1;
    MainValues::mv()->globalTimer = 59.9f;
    // Moving the start time back stands in for playing. The 2.5 seconds are reported as 2 and the
    // 3.5 seconds below as 4, so halves go to the even neighbour here too.
    manager->gameStartTime = engine::Time::time() - 2.5f;
    manager->Lose();
    manager->gameStartTime = engine::Time::time() - 3.5f;
    manager->SendRestartEvent();
    manager->SendWinEvent();
    const std::vector<Texts> sent = Sent("level_finish");
    ASSERT_EQ(sent.size(), 3u);
    const Texts identity{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "4"}, {"level_loop", "1"}, {"level_type", "normal"}};
    Texts lose = identity;
    // A defeat carries neither level_reward nor skin_name, unlike the restart and the win below.
    lose.insert(lose.end(), {{"result", "lose"}, {"time", "2"}, {"progress", "75"}, {"continue", "1"}});
    EXPECT_EQ(Own(sent[0]), lose);
    Texts restart = identity;
    restart.insert(restart.end(), {{"result", "restart"}, {"time", "4"}, {"progress", "0"}, {"continue", "1"}, {"level_reward", "0"}, {"skin_name", "tank_4"}});
    EXPECT_EQ(Own(sent[1]), restart) << "the defeat report cleared the level's enemy count";
    Texts win = identity;
    // A win reports 100 although the enemy count was cleared by then, so its progress does not
    // come from counting tanks.
    win.insert(win.end(), {{"result", "win"}, {"time", "4"}, {"progress", "100"}, {"continue", "1"}, {"level_reward", "3100"}, {"skin_name", "tank_4"}});
    EXPECT_EQ(Own(sent[2]), win);
    // The play time drops its fraction, 59.9 becoming 59, where the level time is rounded.
    EXPECT_EQ(sent[2].back(), (std::pair<std::string, std::string>{"playtime", "59"}));
    EXPECT_EQ(manager->maxEnemysOnLevel, 0);
    EXPECT_FALSE(manager->levelEvents().sendFinish);
}

// An entry whose enemy is gone holds no level, so it counts in no measure either: the progress
// (and the HUD counter, which reads the same count) agrees with the level-end check.
TEST_F(LevelProgressEvents, AnEnemyWhoseObjectIsGoneCountsAsGone) {
    // Of 4 started and 2 left, one more goes away below, so 1 is left and progress is 75. Counting
    // the stale list entry as an enemy would give 50.
    StartLevelWithEnemies(4, 2);
    engine::Object::Destroy(GameManager::tanks().front().Get());
    // The frame lets the destruction take effect; the list entry stays behind with nothing to
    // point at.
    Frame(kFrame);
    EXPECT_EQ(GameManager::tanks().size(), 2u) << "still listed";
    EXPECT_EQ(GameManager::RegisteredEnemyCount(), 1);
    manager->Lose();
    // Index 7 is progress: five identity pairs come first, then result and time.
    EXPECT_EQ(Own(Sent("level_finish").at(0)).at(7), (std::pair<std::string, std::string>{"progress", "75"}));
}

TEST_F(LevelProgressEvents, MainWindowNamesTheProfilesLevelUntilALevelStarts) {
    // A count of 0 is what a profile has before its first level start, and the two window events
    // treat it differently.
    MainValues::mv()->level_count = 0;
    manager->EventMainWindow();
    manager->EventResultWindow(3, 900);
    EXPECT_EQ(Own(Sent("main_window").at(0)),
              (Texts{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "1"}, {"level_loop", "1"}, {"level_type", "normal"}}));
    EXPECT_EQ(Own(Sent("result_window").at(0)),
              (Texts{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "0"}, {"level_loop", "1"}, {"level_type", "normal"},
                     {"level_reward", "900"}, {"result", "claim_x3"}, {"multiplier", "3"}}))
        << "only main_window turns a level count of 0 into 1";

    // The start raises the count from 0 to 1 and copies the level's identity. The profile is then
    // moved on to level 19, so an event that read the profile directly would name the wrong level.
    manager->SendLevelStartEvent();
    MainValues::mv()->globalLevel = 19;
    MainValues::mv()->level = 19;
    manager->EventMainWindow();
    EXPECT_EQ(Own(Sent("main_window").at(1)),
              (Texts{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "1"}, {"level_loop", "1"}, {"level_type", "normal"}}))
        << "after a start, the started level's copies";
}

TEST_F(LevelProgressEvents, SmallEventsCarryWhatTheScreensPass) {
    // No level has been started here, so the level count of 3 comes from the profile. The
    // arguments do not follow the order of the parameters: the unlock call takes the type before
    // the item, while the event lists the item first.
    manager->EventSoftCurrencyWindow("buy", "pattern_3", -250.0f);
    manager->EventFreeBundleWindow("tank_man_2", "close");
    manager->SendUnlockEvent("specific_ads", "decal_5");
    EXPECT_EQ(Own(Sent("soft_currency").at(0)), (Texts{{"category", "buy"}, {"item_id", "pattern_3"}, {"value", "-250"}, {"level_count", "3"}}));
    EXPECT_EQ(Own(Sent("free_bundle_window").at(0)),
              (Texts{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "3"}, {"level_loop", "1"}, {"level_type", "normal"},
                     {"skin_name", "tank_man_2"}, {"result", "close"}}));
    EXPECT_EQ(Own(Sent("skin_unlock").at(0)), (Texts{{"skin_name", "decal_5"}, {"unlock_type", "specific_ads"}, {"level_count", "3"}}));
}

TEST_F(LevelProgressEvents, AnAbandonedLevelIsReportedOnceAtTheNextLaunch) {
    StartLevelWithEnemies(4, 1);
    manager->gameStartTime = engine::Time::time() - 40.0f;
    // Pausing is what writes the pending finish, with time and progress as they stand now: 40
    // seconds, and 3 of 4 enemies gone.
    engine::Application::SetPaused(true);
    EXPECT_EQ(log.Count("save state"), 1);

    // The process ends in the background; the next launch reads the settings from disk.
    NewWorld();
    PlayerPrefs::Reload();
    engine::SceneManager::RegisterScene(engine::SceneInfo{"Level", 1, "", {}});
    manager = BootCore();
    manager->ListenToSceneLoads();
    // Two loads of the same scene show that the first one uses up the pending finish and the
    // second finds nothing.
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    Frame(kFrame);
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    Frame(kFrame);

    const std::vector<Texts> finishes = Sent("level_finish");
    ASSERT_EQ(finishes.size(), 1u) << "sent at the first scene load only";
    // The level, its count and its progress all come from the stored finish; no level was started
    // and no enemy registered in this world.
    EXPECT_EQ(Own(finishes[0]), (Texts{{"level_number", "18"}, {"level_name", "level_18"}, {"level_count", "4"}, {"level_loop", "1"},
                                       {"level_type", "normal"}, {"result", "game_closed"}, {"time", "40"}, {"progress", "75"},
                                       {"continue", "0"}, {"level_reward", "0"}, {"skin_name", "tank_4"}}));
    for (const auto& e : appEvents->events) {
        if (e.name != "level_finish") continue;
        for (const auto& [key, value] : e.parameters) {
            // Own returns an empty table exactly when the key is one of the common parameters,
            // which makes it usable as a test on a single key.
            if (Own({{key, ""}}).empty()) continue; // the sender's common parameters keep their types
            EXPECT_TRUE(std::holds_alternative<std::string>(value)) << key << ": stored values are sent as texts";
        }
    }
    // The default of -1 tells a flag that was written as 0 from one that is missing.
    EXPECT_EQ(PlayerPrefs::GetInt(LevelEvents::pendingFinishKey, -1), 0);
}

TEST_F(LevelProgressEvents, AWinAfterComingBackLeavesNothingPending) {
    StartLevelWithEnemies(2, 1);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(log.Count("save state"), 2) << "every pause change rewrites the pending finish";
    manager->SendWinEvent();
    // The level is already reported, so this pause has no finish to store and the count stays at
    // 2.
    engine::Application::SetPaused(true);
    EXPECT_EQ(log.Count("save state"), 2);
    // Calling the handler directly plays the first scene load of this process, the moment at which
    // a pending finish would go out as game_closed.
    manager->OnSceneFinishedLoading(engine::Scene(), engine::LoadSceneMode::Single);
    EXPECT_EQ(Sent("level_finish").size(), 1u) << "only the win; no game_closed follows";
}

// A process may end without another pause (a crash, the system killing it): whatever cleared
// the pending finish, the next launch must not report the level as closed.
TEST_F(LevelProgressEvents, AClearedFinishStaysClearedAfterACrash) {
    struct Case {
        const char* clearedBy;
        // The lambdas below capture nothing, so they convert to plain function pointers and have
        // to get the manager as an argument.
        void (*clear)(GameManager& manager);
        int finishesBeforeTheCrash;
    };
    // An immediate win clears the pending finish without sending a level_finish, hence its 0. The
    // scene load clears it by sending game_closed, hence its 1.
    const Case cases[] = {
        {"the win report", [](GameManager& m) { m.SendWinEvent(); }, 1},
        {"the defeat report", [](GameManager& m) { m.Lose(); }, 1},
        {"the restart report", [](GameManager& m) { m.SendRestartEvent(); }, 1},
        {"an immediate win", [](GameManager& m) { m.NextLevel(); }, 0},
        {"the next scene load, which reports it", [](GameManager& m) { m.OnSceneFinishedLoading({}, engine::LoadSceneMode::Single); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clearedBy);
        // Each case starts from its own world, so the events of the case before are not counted
        // again.
        NewWorld();
        PlayerPrefs::Reload();
        UseProfile(18, 18);
        manager = BootCore();
        StartLevelWithEnemies(2, 1);
        // The pause puts a pending finish on disk and the return leaves it there, so the clearing
        // step really has something to remove.
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
        c.clear(*manager);
        EXPECT_EQ(Sent("level_finish").size(), static_cast<std::size_t>(c.finishesBeforeTheCrash));

        NewWorld(); // no pause, no flush: only what is on disk is left
        PlayerPrefs::Reload();
        UseProfile(18, 18);
        manager = BootCore();
        manager->OnSceneFinishedLoading(engine::Scene(), engine::LoadSceneMode::Single);
        EXPECT_TRUE(Sent("level_finish").empty()) << "no game_closed at the next launch";
    }
}

TEST_F(LevelProgressEvents, TechnicalStepsReportTheFirstStartUntilItsSecondStep) {
    // The first call reports step 02, the second adds nothing, which is why two entries are
    // expected for this launch.
    manager->OnSceneFinishedLoading(engine::Scene(), engine::LoadSceneMode::Single);
    manager->OnSceneFinishedLoading(engine::Scene(), engine::LoadSceneMode::Single);
    const std::vector<Texts> firstLaunch = Sent("technical");
    NewWorld();
    BootCore();
    Frame(kFrame); // the new launch's app-event service starts with the first frame: the queue goes out
    const std::vector<Texts> nextLaunch = Sent("technical");
    ASSERT_EQ(firstLaunch.size(), 2u);
    EXPECT_EQ(firstLaunch[0], (Texts{{"step_name", "01_start_load_game"}, {"first_start", "1"}})) << "no common parameters";
    EXPECT_EQ(firstLaunch[1], (Texts{{"step_name", "02_finish_load_game"}, {"first_start", "1"}}));
    // No scene is loaded in the second launch, so it gets as far as step 01.
    ASSERT_EQ(nextLaunch.size(), 1u);
    EXPECT_EQ(nextLaunch[0], (Texts{{"step_name", "01_start_load_game"}, {"first_start", "0"}})) << "the next launch";
}
