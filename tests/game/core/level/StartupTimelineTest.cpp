/*
 * Follows the launch from the first scene's singletons to the first playable scene, and checks
 * which scene that is and which devices play without shadows. The fixture registers the scenes and
 * creates the singletons; the tests then move game time in small steps and look at the state
 * between them. The profile load comes first, then a scene load that is held back, then the
 * consent flow, and the scene opens once the platform has answered. Analytics steps and settings
 * are checked along the way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/base/DataFolder.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelList.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/ProfileFile.h"

using State = GameManager::GameState;

namespace {

constexpr int kLevelOneScene = 5; // the scene table may put level 1 anywhere

// The first scene's singletons on a fresh data folder, with the consent platform answering when
// the test says, and the level and base scenes registered.
class StartupTimeline : public adstest::AdsTest {
protected:
    // The scenes have no file and no content, so loading them changes just the active build index,
    // which is what the tests look at.
    void SetUp() override {
        AdsTest::SetUp();
        for (const auto& [name, index] : {std::pair{"Level_1", kLevelOneScene}, {"BaseCamp", MainValues::baseCampSceneID}}) {
            engine::SceneManager::RegisterScene(engine::SceneInfo{name, index, "", {}});
        }
        // An earlier version's consent layer was accepted, so the flow waits only for the platform.
        engine::PlayerPrefs::SetInt("IsGDPRShown", 1);
    }

    // The scene table is filled before the loader is created, because the loader picks its first
    // scene from it. The service finishes its start-up after the first frame, so the first step is
    // queued and goes out with the second one.
    void BootFirstScene() {
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine::GameObject::Create("AnalyticsSend")->AddComponent<AnalyticsSend>();
        auto* table = engine::GameObject::Create("LevelList")->AddComponent<LevelList>();
        table->scenesList = {{"Startup", 0}, {"Level_1", kLevelOneScene}};
        engine::GameObject::Create("AdsUnit")->AddComponent<AdsUnit>();
        loader = engine::GameObject::Create("LoadSave")->AddComponent<LoadSave>();
        Frame();
        appEvents->FinishInit(true);
        Frame(); // the sender hands its queue over on its next update
    }

    // Joins the step and its first-start flag, for example "01_start_load_game 1", so one
    // comparison covers the order, the number and the flags of the steps.
    [[nodiscard]] std::vector<std::string> TechnicalSteps() const {
        std::vector<std::string> steps;
        for (const auto* e : Events("technical")) steps.push_back(Text(*e, "step_name") + " " + Text(*e, "first_start"));
        return steps;
    }

    // The index tells the scenes apart, and it changes only when a held load is let through.
    [[nodiscard]] static int ActiveBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

    LoadSave* loader = nullptr;
};

} // namespace

TEST_F(StartupTimeline, AFreshInstallLoadsLevelOneBehindTheConsentFlow) {
    BootFirstScene();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(GameManager::gameState(), State::Lobby);
    EXPECT_EQ(TechnicalSteps(), std::vector<std::string>{"01_start_load_game 1"});
    EXPECT_TRUE(GameManager::Instance()->IsInvoking("TanksShootMashine"));

    // The two runs stop on either side of the 0.2 second wait: no profile at 0.15, a profile at
    // 0.25.
    RunGameSeconds(0.15f);
    EXPECT_EQ(MainValues::mv(), nullptr) << "the profile waits 0.2 s for every singleton to start";
    RunGameSeconds(0.1f);
    ASSERT_NE(MainValues::mv(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(root / ProfileFile::saveFileName)) << "a new game is saved";
    // The scene load already exists at this point, begun together with the profile, but it may not
    // finish yet.
    ASSERT_TRUE(loader->loadGame.IsValid());

    // The same kind of bracket around 2 seconds: nothing at 1.9, the platform started at 2.1.
    RunGameSeconds(1.9f);
    EXPECT_EQ(platform->initializeCount, 0) << "the consent flow starts 2 s after the held load";
    // A load that may not activate its scene stops at 0.9; the last tenth is the activation.
    EXPECT_FLOAT_EQ(loader->loadGame.progress(), 0.9f) << "held";
    RunGameSeconds(0.2f);
    EXPECT_EQ(platform->initializeCount, 1);
    EXPECT_TRUE(loader->PauseLoad());
    // A whole further second without an answer shows that the load waits for the platform and not
    // for a timer.
    RunGameSeconds(1.0f);
    EXPECT_NE(ActiveBuildIndex(), kLevelOneScene) << "no scene before the consent flow ends";

    // The platform's answer ends the consent flow, and the scene opens within the next 0.2
    // seconds.
    platform->Ready(CmpReadyStatus{false, {}, false, "US", ""});
    RunGameSeconds(0.2f);
    EXPECT_EQ(ActiveBuildIndex(), kLevelOneScene) << "a fresh install starts in level 1, not in the base";
    EXPECT_EQ(TechnicalSteps(), (std::vector<std::string>{"01_start_load_game 1", "02_finish_load_game 1"}));
    // This flag is what makes the steps of later launches report 0 as first start.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstTechnicalEnd"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsNeedSendEventOnStart", -1), 0);
}

// The start-up saves as every later save does, behind the frame: on a disk that takes its time
// the new game is loaded and the scene load begins before a byte of the save is on disk.
TEST_F(StartupTimeline, AFreshInstallStartsWithoutWaitingForTheDisk) {
    // Writes go to the background and take 400 ms each, so a frame that waited for one would find
    // the file already there.
    engine::DataFolder::SetWriteBehind(true);
    engine::DataFolder::SetWriteDelay(std::chrono::milliseconds(400));
    BootFirstScene();
    // 0.3 seconds of game time pass the 0.2 second wait for the profile.
    RunGameSeconds(0.3f);
    ASSERT_NE(MainValues::mv(), nullptr);
    EXPECT_EQ(MainValues::mv()->coins, 210) << "a new game";
    EXPECT_TRUE(loader->loadGame.IsValid());
    EXPECT_FALSE(std::filesystem::exists(root / ProfileFile::saveFileName)) << "the frames waited for the new game to reach the disk";
    EXPECT_FALSE(std::filesystem::exists(root / engine::PlayerPrefs::FileName)) << "the frames waited for the settings to reach the disk";

    // The flush waits for the pending writes. Delay and write-behind are settings of the whole
    // data folder, so they are put back before the load below and for the tests that follow.
    EXPECT_TRUE(engine::DataFolder::FlushWrites());
    engine::DataFolder::SetWriteDelay(std::chrono::milliseconds(0));
    engine::DataFolder::SetWriteBehind(false);
    // A second loader reads the file itself, which shows that the delayed save is complete and not
    // just present.
    LoadSave next;
    EXPECT_EQ(next.Load(), LoadSave::LoadResult::Loaded) << "the new game reached the disk behind the frames";
}

TEST_F(StartupTimeline, FromTheSecondLaunchOnTheStepsAreNoFirstStart) {
    // Set before the boot, because step 01 reads the flag while the singletons start.
    engine::PlayerPrefs::SetInt("FirstTechnicalEnd", 1);
    BootFirstScene();
    EXPECT_EQ(TechnicalSteps(), std::vector<std::string>{"01_start_load_game 0"});
    GameManager::Instance()->OnSceneFinishedLoading(engine::Scene(), engine::LoadSceneMode::Single);
    GameManager::Instance()->OnSceneFinishedLoading(engine::Scene(), engine::LoadSceneMode::Single);
    EXPECT_EQ(TechnicalSteps(), (std::vector<std::string>{"01_start_load_game 0", "02_finish_load_game 0"}))
        << "only the first scene load of a process reports";
}

TEST_F(StartupTimeline, TheFirstSceneIsTheBaseOnceALevelIsWon) {
    auto* table = engine::GameObject::Create("LevelList")->AddComponent<LevelList>();
    table->scenesList = {{"Startup", 0}, {"Level_1", kLevelOneScene}, {"Level_2", 9}};
    struct Case {
        int baseCampLevels, level, scene;
    };
    // With baseCampLevels at 1 the profile's own level is opened, so level 2 gives scene 9. From 2
    // on it is the base, even for a profile at level 1, as the last case shows.
    for (const Case c : {Case{1, 1, kLevelOneScene}, Case{1, 2, 9}, Case{2, 2, MainValues::baseCampSceneID},
                         Case{7, 1, MainValues::baseCampSceneID}}) {
        MainValues profile;
        profile.baseCampLevels = c.baseCampLevels;
        profile.level = c.level;
        EXPECT_EQ(LoadSave::FirstSceneBuildIndex(profile), c.scene) << "baseCampLevels " << c.baseCampLevels << ", level " << c.level;
    }
    MainValues beyond;
    // The level is looked up in the table, and a missing one gives no index at all instead of a
    // wrong scene; the caller has to handle the empty result.
    beyond.level = 40;
    EXPECT_EQ(LoadSave::FirstSceneBuildIndex(beyond), std::nullopt) << "a level the table lacks";
}

TEST_F(StartupTimeline, WeakDevicesPlayWithoutShadows) {
    struct Case {
        const char* gpu;
        int memoryMB, apiLevel;
        bool noShadows, powerVr;
    };
    // 2500 MB and API level 28 are the lowest values that keep shadows, and falling short of
    // either one is enough to lose them. The graphics flag needs both the PowerVR name and one of
    // the listed GE models: GM9446 fails on the model, and the Mali entry shows that the number
    // 8100 alone does not count.
    const Case cases[] = {
        {"Adreno 640", 2500, 28, false, false},
        {"Adreno 640", 2499, 28, true, false},
        {"Adreno 640", 2500, 27, true, false},
        {"PowerVR Rogue GE8100", 4096, 30, false, true},
        {"PowerVR Rogue GE8320", 4096, 30, false, true},
        {"PowerVR Rogue GE8322", 4096, 30, false, true},
        {"PowerVR Rogue GM9446", 4096, 30, false, false},
        {"Mali-G52 8100", 4096, 30, false, false},
    };
    for (const Case& c : cases) {
        // The device values are set before the component is added, since the flags are read right
        // after that, with no frame in between.
        deviceInfo->graphicsDeviceName = c.gpu;
        deviceInfo->systemMemoryMB = c.memoryMB;
        deviceInfo->osApiLevel = c.apiLevel;
        // An earlier case may have switched shadows off, and the setting is global; without this
        // reset the next case could pass or fail on the old value.
        engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
        auto* object = engine::GameObject::Create("GameManager");
        const GameManager* manager = object->AddComponent<GameManager>();
        EXPECT_EQ(manager->noShadows, c.noShadows) << c.gpu << ", " << c.memoryMB << " MB, API " << c.apiLevel;
        EXPECT_EQ(engine::QualitySettings::shadows() == engine::ShadowQuality::Disable, c.noShadows) << c.gpu;
        EXPECT_EQ(manager->isPowerVRGpu, c.powerVr) << c.gpu;
        // The manager is a singleton, so the old one has to be gone, frame included, before the
        // next case creates another.
        engine::Object::Destroy(object);
        Frame();
    }
}
