/*
 * Drives GameManager's ways out of a level (restart, restart without ads, next level) and checks
 * what is reported, saved and loaded before and after an interstitial closes. The fixture installs
 * a hand-driven remote config and a scripted ad service, and Launch brings the world to the point
 * where an interstitial is ready. A test then sets the game state, calls one GameManager method
 * and reads the outcome from the show count, the analytics events, the log, the save file and
 * loadedScenes. The ad stays open until the test calls Hidden, and scene loads are looked for only
 * after a further Frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/LevelFlowTestSupport.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/LevelList.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/GameSettings.h"
#include "game/core/services/ScriptedAdMediationService.h"

using State = GameManager::GameState;

namespace {

// The level changes with the ads in the first scene and an interstitial loaded, on remote values
// that let every interstitial show at once.
class LevelChangesWithAds : public levelflowtest::LevelFlowTest {
protected:
    // Install takes over each service, so remote and mediation are non-owning pointers. The
    // settings come from the source tree and must be loaded here because Saved needs their XOR key
    // to read the profile file.
    void SetUpWorld() override {
        LevelFlowTest::SetUpWorld();
        ASSERT_TRUE(GameSettings::Load(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json"));
        remote = GameServices::Install(std::make_unique<ManualRemoteConfigService>());
        mediation = AdServices::Install(std::make_unique<ScriptedAdMediationService>());
    }

    // Each test launches the first scene itself, with the remote switch it needs.
    void SetUp() override { ServicesTest::SetUp(); }

    // Call it after the world is set up and before touching profile, manager or ads, which it
    // fills in. Its ASSERT lines leave only Launch, not the calling test.
    void Launch(bool interstitialLoseOff = false, int globalLevel = 1) {
        profile = &UseProfile(globalLevel, 1);
        // The entries must exist before the level is won: one test marks tank 2 through
        // tankNeedAds and then reads savedTanks[2].
        profile->savedTanks.assign(20, HeroSavedTanks{});
        for (auto& tankMan : profile->tankMan) tankMan.emplace();
        AddScene("Level_1", 1);
        AddScene("BaseCamp", MainValues::baseCampSceneID);
        // The values are in place before ABConfig and AdsUnit are created, so neither can start on
        // other ones. Naming the pair type in the first entry lets the rest be plain braces.
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"ads_timer", "0"},
                                         {"ads_timer_first", "0"},
                                         {"first_interstitial_lvl", "1"},
                                         {"interstitial_lose_off", interstitialLoseOff ? "true" : "false"}}) {
            remote->SetActiveValue(key, value);
        }
        auto* core = engine::GameObject::Create("Core");
        core->AddComponent<AnalyticsSend>();
        core->AddComponent<ABConfig>();
        manager = core->AddComponent<GameManager>();
        ads = core->AddComponent<AdsUnit>();
        engine::GameObject::Create("LevelList")->AddComponent<LevelList>()->scenesList = {{"Startup", 0}, {"Level_1", 1}};
        Frame();
        // The fetch is failed only after the defaults are set, so ABConfig settles on DefaultsSet.
        // The clock step and the two frames give it time to get there.
        appEvents->FinishInit(true);
        remote->CompleteSetDefaults();
        remote->CompleteFetch(RemoteFetchStatus::Failure);
        clock->Advance(2.0);
        Frame();
        Frame();
        ASSERT_EQ(ABConfig::Instance()->LoadingResult(), ABConfig::LoadingResultType::DefaultsSet);
        // The frames let the load request start before the service answers it with Loaded.
        // Readiness is asserted because the tests that expect no ad would prove nothing without
        // one to show.
        ads->StartLoadAds(0.0f);
        Frame();
        Frame();
        mediation->Loaded(AdFormat::Interstitial);
        ASSERT_TRUE(ads->IsInterstitialReady());
    }

    [[nodiscard]] int Shows() const { return mediation->Of(AdFormat::Interstitial).shows; }
    // Counted by the text of the log line, so rewording that line breaks the count. Tests compare
    // it with a value taken just before the call.
    [[nodiscard]] int Saves() const { return log.Count("Save data main game"); }

    // Parses the file on disk into a profile separate from the one in memory, so a test can hold
    // the two against each other. The result can be null, so check it before use.
    [[nodiscard]] std::unique_ptr<MainValues> Saved() const {
        return ProfileFile::Parse(FileText(root / ProfileFile::saveFileName), *GameSettings::Current().SaveXorKey()).profile;
    }

    ManualRemoteConfigService* remote = nullptr;
    ScriptedAdMediationService* mediation = nullptr;
    AdsUnit* ads = nullptr;
};

} // namespace

// The defeat screen's restart shows a ready interstitial first, unless the remote switch turns
// it off after a defeat; the defeat is reported and the level reloaded once the ad is closed.
TEST_F(LevelChangesWithAds, ARestartWithAnAdReadyReportsAndReloadsWhenTheAdCloses) {
    struct Case {
        const char* what;
        State state;
        bool loseOff;
        bool adShown;
    };
    // The last row shows that the switch is judged by the state: with it on, a restart from InGame
    // still shows the ad, while one from Lose does not.
    const Case cases[] = {
        {"after a defeat", State::Lose, false, true},
        {"after a defeat, ads off for defeats", State::Lose, true, false},
        {"from the level HUD, ads off for defeats", State::InGame, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        loadedScenes.clear();
        Launch(c.loseOff);
        manager->SendLevelStartEvent();
        // One soldier still registered out of a maximum of 2 means half the enemies are down,
        // hence the progress of 50 below.
        manager->maxEnemysOnLevel = 2;
        AddEnemy(GameManager::soldiers());
        GameManager::SetGameState(c.state);
        manager->RestartLevel();
        EXPECT_EQ(Shows(), c.adShown ? 1 : 0);
        if (c.adShown) {
            EXPECT_TRUE(Events("level_finish").empty()) << "the defeat waits for the ad";
            Frame();
            EXPECT_TRUE(loadedScenes.empty());
            mediation->Hidden(AdFormat::Interstitial);
        }
        // No Frame runs between the trigger and this check, so the finish must be sent inside
        // RestartLevel when no ad shows, and inside Hidden when one does.
        const auto finishes = Events("level_finish");
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(Text(*finishes[0], "result"), "lose");
        EXPECT_EQ(Text(*finishes[0], "progress"), "50");
        Frame();
        EXPECT_EQ(loadedScenes, std::vector<int>{1});
        EXPECT_EQ(GameManager::gameState(), State::Lobby);
        EXPECT_TRUE(GameManager::soldiers().empty());
        for (const auto* available : Events("video_ads_available")) EXPECT_EQ(Text(*available, "result"), "success");
    }
}

TEST_F(LevelChangesWithAds, TheOptionsRestartShowsNoAdAndReportsARestart) {
    Launch();
    manager->SendLevelStartEvent();
    // Starts at 1 so that the 0 at the end proves a reset; the registered tank does the same for
    // the enemy count.
    profile->rewardsWathToContinue = 1;
    AddEnemy(GameManager::tanks());
    GameManager::SetGameState(State::InGame);
    manager->RestartLevelNoAds();
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(Events("video_ads_available").empty());
    const auto finishes = Events("level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(Text(*finishes[0], "result"), "restart");
    EXPECT_EQ(Text(*finishes[0], "level_reward"), "0");
    EXPECT_FALSE(manager->levelEvents().sendFinish);
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    EXPECT_EQ(GameManager::gameState(), State::Lobby);
    EXPECT_EQ(GameManager::RegisteredEnemyCount(), 0);
    EXPECT_EQ(profile->rewardsWathToContinue, 0);
}

// Leaving a won level with an ad ready saves the advanced counters before the ad, so a process
// ended during it restarts at the next level; memory advances, with the watch-an-ad offers, only
// once the ad reports back.
TEST_F(LevelChangesWithAds, LeavingAWonLevelSavesTheAdvanceBeforeTheAdAndAdvancesAfterIt) {
    Launch(false, 3);
    profile->levelInWorld = 3;
    // An index into savedTanks: the advance sets needWatchAdd on entry 2.
    manager->tankNeedAds = 2;
    GameManager::SetGameState(State::Win);
    const int savesBefore = Saves();
    manager->GoToNextLevel();
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(Saves(), savesBefore + 1) << "the preview";
    // Read while the ad is still open, when the file is ahead of memory: level 4 on disk, level 3
    // in profile.
    std::unique_ptr<MainValues> saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->globalLevel, 4);
    EXPECT_EQ(saved->worldId, 1);
    EXPECT_FALSE(saved->savedTanks[2].needWatchAdd) << "the offers wait for the advance itself";
    EXPECT_EQ(profile->globalLevel, 3);
    Frame();
    EXPECT_TRUE(loadedScenes.empty());

    mediation->Hidden(AdFormat::Interstitial);
    EXPECT_EQ(profile->globalLevel, 4);
    EXPECT_TRUE(profile->savedTanks[2].needWatchAdd);
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{MainValues::baseCampSceneID});
    EXPECT_EQ(GameManager::gameState(), State::Lobby);
    // The file is read again because the preview was written without the offer; the save after the
    // advance has to carry it.
    saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->savedTanks[2].needWatchAdd);
}

// Leaving global level 9 for the first time brings the rate-us window, which no ad may come
// before: no interstitial, no preview, the advance at once.
TEST_F(LevelChangesWithAds, LeavingLevelNineForTheRateUsWindowShowsNoAd) {
    Launch(false, 9);
    GameManager::SetGameState(State::Win);
    // Guards the premise: unless the window is due, the checks below would test an ordinary level
    // change.
    ASSERT_TRUE(manager->CheckIfRateUsWillShown());
    const int savesBefore = Saves();
    manager->GoToNextLevel();
    EXPECT_EQ(Shows(), 0);
    EXPECT_EQ(profile->globalLevel, 10);
    EXPECT_EQ(Saves(), savesBefore + 1) << "the advance's own save only";
    EXPECT_TRUE(Events("video_ads_available").empty());
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{MainValues::baseCampSceneID});
}
