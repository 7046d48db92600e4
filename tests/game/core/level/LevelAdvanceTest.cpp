/*
 * Tests how the game moves from one level to the next: counters, ad offers, rewards, the rate-us
 * window and the manager's own flow. The rule tests call plain functions on a profile built in the
 * test. The flow tests use the level fixture with its scenes, profile and save file. There
 * GoToNextLevel advances and saves at once while the base scene loads on a later frame,
 * RestartLevel reloads the level, and DeltaGameSave writes the advance to the file but leaves the
 * profile in memory alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "game/core/LevelFlowTestSupport.h"
#include "game/core/level/LevelAdvance.h"
#include "game/core/level/LevelList.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/level/LevelTransitions.h"
#include "game/core/level/LoadSave.h"
#include "game/core/level/RateUsRule.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameSettings.h"
#include "game/core/profile/ITankCatalogue.h"
#include "engine/core/Singleton.h"

using levelflowtest::LevelFlowTest;
using State = GameManager::GameState;

TEST(LevelAdvanceRules, CountersMoveToTheNextLevelAndWorld) {
    struct Case {
        const char* what;
        int globalLevel, level, loop, levelInWorld, worldId;
        int newGlobal, newLevel, newLoop, newLevelInWorld, newCount, newWorldId, newWorldStart;
    };
    // In the second row level 3 is the last of world 0, so levelInWorld restarts at 1, the world
    // becomes 1 and its start is the new global level 4. In the loop row globalLevel runs on to 81
    // while level returns to 18 and the loop count rises to 2.
    const Case cases[] = {
        {"first level", 1, 1, 1, 1, 0, 2, 2, 1, 2, 3, 0, 1},
        {"world 0 ends after three levels", 3, 3, 1, 3, 0, 4, 4, 1, 1, 3, 1, 4},
        {"level 77 loops back to 18", 80, 77, 1, 2, 1, 81, 18, 2, 3, 10, 1, 1},
        {"world 2 ends: back to world 0", 28, 28, 1, 10, 2, 29, 29, 1, 1, 10, 0, 29},
        {"the second world has six levels", 5, 5, 1, 2, 1, 6, 6, 1, 3, 6, 1, 1},
        {"from 11 on worlds have eight levels", 10, 10, 1, 6, 1, 11, 11, 1, 7, 8, 1, 1},
    };
    for (const Case& c : cases) {
        MainValues profile;
        profile.globalLevel = c.globalLevel;
        profile.level = c.level;
        profile.level_loop = c.loop;
        profile.levelInWorld = c.levelInWorld;
        profile.worldId = c.worldId;
        // Each row starts from 1, so an expected start of 1 means that no new world began.
        profile.worldLevelStart = 1;
        profile.baseCampLevels = 5;
        profile.rewardsWathToContinue = 2;
        LevelAdvance::AdvanceCounters(profile);
        EXPECT_EQ(profile.globalLevel, c.newGlobal) << c.what;
        EXPECT_EQ(profile.level, c.newLevel) << c.what;
        EXPECT_EQ(profile.level_loop, c.newLoop) << c.what;
        EXPECT_EQ(profile.levelInWorld, c.newLevelInWorld) << c.what;
        // The world's length follows the new global level: going from 10 to 11 gives eight levels,
        // although level 10 itself still belongs to the six-level range.
        EXPECT_EQ(profile.levelsInWorldCount, c.newCount) << c.what;
        EXPECT_EQ(profile.worldId, c.newWorldId) << c.what;
        EXPECT_EQ(profile.worldLevelStart, c.newWorldStart) << c.what;
        // Every advance adds one finished level for the base camp and clears the count of rewards
        // watched to continue, whichever row is played.
        EXPECT_EQ(profile.baseCampLevels, 6) << c.what;
        EXPECT_EQ(profile.rewardsWathToContinue, 0) << c.what;
    }
    // The pairs stand on both sides of each step in length: 4 and 5, 10 and 11, 18 and 19.
    for (const auto& [global, count] : {std::pair{1, 3}, {4, 3}, {5, 6}, {10, 6}, {11, 8}, {18, 8}, {19, 10}, {500, 10}})
        EXPECT_EQ(LevelAdvance::LevelsInWorldCount(global), count) << global;
}

// Adding one to the largest int is undefined behaviour in C++, so the advance has to stop at the
// limit rather than wrap.
TEST(LevelAdvanceRules, CountersAnEditedFileLeftAtTheEdgesOfIntSaturate) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        int counters; // every counter the advance moves starts here
        int newGlobal, newLevel, newLoop, newLevelInWorld, newWorldId, newWorldStart, newBaseCamp;
    };
    // In the first row the new world's start equals the global level, which stays at the largest
    // int. In the second row the level in world is far below the world's length, so world and
    // start keep their values while the other counters go up by one.
    const Case cases[] = {
        // The level loops back to 18, the world is full (a new one starts at world 0).
        {"all at the largest int", most, most, 18, most, 1, 0, most, most},
        {"all at the smallest int", least, least + 1, least + 1, least, least + 1, least, least, least + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainValues profile;
        profile.globalLevel = profile.level = profile.level_loop = profile.levelInWorld = c.counters;
        profile.worldId = profile.worldLevelStart = profile.baseCampLevels = c.counters;
        LevelAdvance::AdvanceCounters(profile);
        EXPECT_EQ(profile.globalLevel, c.newGlobal);
        EXPECT_EQ(profile.level, c.newLevel);
        EXPECT_EQ(profile.level_loop, c.newLoop);
        EXPECT_EQ(profile.levelInWorld, c.newLevelInWorld);
        EXPECT_EQ(profile.worldId, c.newWorldId);
        EXPECT_EQ(profile.worldLevelStart, c.newWorldStart);
        EXPECT_EQ(profile.baseCampLevels, c.newBaseCamp);
    }

    MainValues offers;
    offers.savedTanks.assign(20, HeroSavedTanks{});
    // The next offer is normally this number plus one, which would overflow here. The result has
    // to be 1, the same as after the last tank.
    offers.tankToShowOnWin = most;
    int tankMan = LevelAdvance::nothingPending;
    int tank = 3;
    LevelAdvance::ApplyWatchAdOffers(offers, tankMan, tank, 11);
    EXPECT_EQ(offers.tankToShowOnWin, 1) << "past the last tank it wraps, as from any other number";

    // Rewards: the formula saturates where the coins would no longer fit.
    EXPECT_EQ(LevelRewards::Coins(1.0f, 2), 700);
    // Each level adds 150 coins, so this product is far outside int and is held at its end. A
    // negative multiplier turns the sign and is held at the other end.
    EXPECT_EQ(LevelRewards::Coins(1.0f, most), most);
    EXPECT_EQ(LevelRewards::Coins(1.0f, least), least);
    EXPECT_EQ(LevelRewards::Coins(-2.0f, most), least);
    MainValues barrels;
    barrels.globalLevel = 30;
    // The oil table is indexed by this counter minus one, which would overflow for the smallest
    // int. The amount is drawn from globalLevel instead.
    barrels.baseCampLevels = least;
    EXPECT_EQ(LevelRewards::Barrels(barrels), LevelRewards::DrawnBarrels(30)) << "outside the table: the drawn amount";
}

TEST(LevelAdvanceRules, PendingOffersAreAppliedOnceAndCheckedAgainstTheProfile) {
    MainValues profile;
    profile.savedTanks.assign(20, HeroSavedTanks{});
    // Level 0 stands for a tank the player does not own, so tank 3 can be offered; tank 4, at
    // level 2, cannot.
    profile.savedTanks[3].level = 0;
    profile.savedTanks[4].level = 2;
    // Each slot is optional and needs a record before its needWatchAdd flag can be set or read.
    for (auto& tankMan : profile.tankMan) tankMan.emplace();
    profile.tankToShowOnWin = 18;
    int tankMan = 5;
    int tank = 3;
    // Both pending numbers are passed by reference and come back as -1, so a later call cannot
    // apply the same offer twice. The last argument is the highest tank index, and the next tank
    // to show moves from 18 to 19.
    LevelAdvance::ApplyWatchAdOffers(profile, tankMan, tank, 19);
    EXPECT_TRUE(profile.tankMan[5]->needWatchAdd);
    EXPECT_TRUE(profile.savedTanks[3].needWatchAdd);
    EXPECT_EQ(profile.tankToShowOnWin, 19);
    EXPECT_EQ(tankMan, -1);
    EXPECT_EQ(tank, -1);

    tank = 4; // already owned: not offered again, but the next offer moves on
    LevelAdvance::ApplyWatchAdOffers(profile, tankMan, tank, 19);
    EXPECT_FALSE(profile.savedTanks[4].needWatchAdd);
    EXPECT_EQ(profile.tankToShowOnWin, 1) << "past the catalogue's last tank it wraps to 1, never 0";

    tankMan = 8;
    // The profile holds 20 tanks, so 250 marks none of them. The pending number is still cleared,
    // and the next offer moves from 1 to 2.
    tank = 250;
    LevelAdvance::ApplyWatchAdOffers(profile, tankMan, tank, 19);
    EXPECT_EQ(tankMan, -1) << "an index outside the profile is dropped";
    EXPECT_EQ(tank, -1);
    EXPECT_EQ(profile.tankToShowOnWin, 2);
}

namespace {

// The first scene's tank catalogue as the game core sees it.
class TankCatalogue final : public engine::Behaviour, public ITankCatalogue {
public:
    // Claiming the singleton is how the level code gets to see this catalogue. The result is
    // dropped on purpose, as the test has no second claimant.
    void Awake() override { (void)engine::Singleton<ITankCatalogue>::ClaimPersistent(*this); }
    // Gives the claim back, so that no later test finds a catalogue that no longer exists.
    void OnDestroy() override { engine::Singleton<ITankCatalogue>::Release(*this); }
    [[nodiscard]] int TankTemplateCount() const override { return count; }
    int count = 0;
};

} // namespace

// The tank offered on a win wraps after the catalogue's last tank, whatever the profile holds.
TEST_F(LevelFlowTest, TheTankOfferWrapsAfterTheCataloguesLastTank) {
    // Twelve records give 11, a value none of the catalogue cases expects, so the two sources
    // cannot be confused.
    profile->savedTanks.resize(12);
    EXPECT_EQ(LevelTransitions::LastTankTemplateIndex(), 11) << "without the catalogue, one record per tank";
    auto* catalogue = engine::GameObject::Create("HeroTankTemplate")->AddComponent<TankCatalogue>();
    // The answer is the count minus one but at least 1: twenty tanks give 19, while two, one and
    // none all give 1.
    for (const auto& [count, last] : {std::pair{20, 19}, {2, 1}, {1, 1}, {0, 1}}) {
        catalogue->count = count;
        EXPECT_EQ(LevelTransitions::LastTankTemplateIndex(), last) << count << " tanks";
    }
}

TEST(LevelRewardRules, CoinsAndOil) {
    // These two values fit 400 coins plus 150 for each level: 400 + 150 = 550 for level 1 and 400
    // + 1500 = 1900 for level 10.
    EXPECT_EQ(LevelRewards::Coins(1.0f, 1), 550);
    EXPECT_EQ(LevelRewards::Coins(1.0f, 10), 1900);
    EXPECT_EQ(LevelRewards::Coins(0.75f, 1), 412) << "412.5: halves go to the even neighbour";
    EXPECT_EQ(LevelRewards::Coins(1.25f, 1), 688) << "687.5";

    MainValues profile;
    // The count of levels won is one above its table entry. 21 is the last count the table covers;
    // the check for 22 below falls outside it.
    for (const auto& [won, oil] : {std::pair{1, 7}, {2, 10}, {9, 14}, {21, 15}}) {
        profile.baseCampLevels = won;
        EXPECT_EQ(LevelRewards::Barrels(profile), oil) << "table entry " << won - 1;
    }
    profile.baseCampLevels = 22;
    // The draw depends on globalLevel, so it is set to a number clearly different from the 22
    // levels won.
    profile.globalLevel = 40;
    EXPECT_EQ(LevelRewards::Barrels(profile), LevelRewards::DrawnBarrels(40)) << "past the table the oil is drawn";

    std::set<int> seen;
    for (int level = 1; level <= 300; ++level) {
        const int first = LevelRewards::DrawnBarrels(level);
        EXPECT_EQ(LevelRewards::DrawnBarrels(level), first) << "the same level always pays the same";
        EXPECT_GE(first, 10);
        EXPECT_LE(first, 18);
        seen.insert(first);
    }
    // There are nine whole numbers from 10 to 18. The range checks above keep others out, so a set
    // of nine means that each one was drawn.
    EXPECT_EQ(seen.size(), 9u) << "every amount from 10 to 18 comes up";
}

TEST(RateUsRules, TheWindowIsDueOnLeavingLevelNineThenOnceADayFromTen) {
    struct Case {
        bool rated;
        std::optional<std::string> shown;
        int globalLevel, levelScreens;
        bool due;
    };
    // Today is "05" in every row. Leaving level 9 shows the window if it was never shown, even
    // with no level screen seen. From level 10 on it needs a day other than the last one shown and
    // at least one level screen. A player who has rated is never asked.
    const Case cases[] = {
        {false, std::nullopt, 9, 0, true},  {true, std::nullopt, 9, 1, false}, {false, std::nullopt, 8, 1, false},
        {false, "03", 9, 1, false},         {false, "03", 10, 1, true},        {false, "05", 12, 1, false},
        {false, "03", 12, 0, false},        {false, std::nullopt, 10, 1, true}, {true, "03", 20, 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateUsRule::WillShow(c.rated, c.shown, "05", c.globalLevel, c.levelScreens), c.due)
            << "level " << c.globalLevel << ", shown " << c.shown.value_or("never") << ", rated " << c.rated;
    }
}

namespace {

// The advance as the win window's "next" runs it, on a profile saved with the game's key.
class LevelAdvanceFlow : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        // The settings supply the key for the save file. If they fail to load, the failed
        // assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(GameSettings::Load(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json"));
        AddScene("BaseCamp", MainValues::baseCampSceneID);
        // The advance marks offers on these records, so the tanks and the tankMan slots must exist
        // before a test sets a pending offer.
        profile->savedTanks.assign(20, HeroSavedTanks{});
        for (auto& tankMan : profile->tankMan) tankMan.emplace();
    }

    // Reads the save file back from disk with the key the game uses, so the tests see what was
    // written and not what is in memory. Callers check for null before using the result.
    [[nodiscard]] std::unique_ptr<MainValues> Saved() const {
        const auto key = GameSettings::Current().SaveXorKey();
        return ProfileFile::Parse(FileText(root / ProfileFile::saveFileName), *key).profile;
    }
};

} // namespace

TEST_F(LevelAdvanceFlow, NextClearsTheLevelSavesTheAdvanceAndLoadsTheBaseOnce) {
    AddEnemy(GameManager::tanks());
    manager->maxEnemysOnLevel = 3;
    // A pending offer for tank 2, which the advance must move into the profile before it saves:
    // the flag is expected in memory and in the file.
    manager->tankNeedAds = 2;
    GameManager::SetGameState(State::Win);
    manager->GoToNextLevel();
    // The first call has already advanced the profile to level 2, and a second advance would make
    // it 3.
    manager->GoToNextLevel(); // a double tap on "next"
    EXPECT_TRUE(GameManager::tanks().empty());
    EXPECT_EQ(manager->maxEnemysOnLevel, 0);
    EXPECT_EQ(profile->globalLevel, 2);
    EXPECT_EQ(GameManager::gameState(), State::Win) << "unchanged until the scene load";
    // The scene load requested above runs in this frame, and the state changes to Lobby with it.
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{MainValues::baseCampSceneID});
    EXPECT_EQ(GameManager::gameState(), State::Lobby);
    EXPECT_EQ(profile->globalLevel, 2) << "one advance for two taps";
    EXPECT_EQ(profile->level, 2);
    EXPECT_EQ(profile->baseCampLevels, 2);
    EXPECT_TRUE(profile->savedTanks[2].needWatchAdd);
    EXPECT_EQ(manager->tankNeedAds, -1);
    const std::unique_ptr<MainValues> saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->globalLevel, 2);
    EXPECT_TRUE(saved->savedTanks[2].needWatchAdd);
    const auto notAvailable = Events("video_ads_available");
    ASSERT_EQ(notAvailable.size(), 1u) << "no ads service: no interstitial is ready";
    EXPECT_EQ(Text(*notAvailable[0], "result"), "not_available");
    EXPECT_EQ(Text(*notAvailable[0], "placement"), "interstitial_ad");
    EXPECT_EQ(Text(*notAvailable[0], "connection"), "0");
}

TEST_F(LevelAdvanceFlow, PreviewSaveHoldsTheAdvanceWhileMemoryKeepsTheLevel) {
    profile->globalLevel = 3;
    profile->level = 3;
    // Level 3 is the last one of world 0, so the saved copy has to show a change of world as well:
    // world 1, level 1 in it, starting at global level 4.
    profile->levelInWorld = 3;
    manager->DeltaGameSave();
    EXPECT_EQ(profile->globalLevel, 3);
    EXPECT_EQ(profile->levelInWorld, 3);
    EXPECT_EQ(profile->worldId, 0);
    const std::unique_ptr<MainValues> saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->globalLevel, 4);
    EXPECT_EQ(saved->level, 4);
    EXPECT_EQ(saved->levelInWorld, 1);
    EXPECT_EQ(saved->worldId, 1);
    EXPECT_EQ(saved->worldLevelStart, 4);
}

TEST_F(LevelAdvanceFlow, RestartReportsTheDefeatAndReloadsTheLevelOnce) {
    AddScene("Level_1", 1);
    auto* table = engine::GameObject::Create("LevelList")->AddComponent<LevelList>();
    // The table links the level's scene name to build index 1, the scene the restart is expected
    // to load.
    table->scenesList = {{"Startup", 0}, {"Level_1", 1}};
    manager->SendLevelStartEvent();
    // Two enemies in total with one soldier still registered make a progress of 50. Counting after
    // the registries were emptied would report 100.
    manager->maxEnemysOnLevel = 2;
    profile->rewardsWathToContinue = 1;
    AddEnemy(GameManager::soldiers());
    GameManager::SetGameState(State::Lose);
    manager->RestartLevel();
    // The second call must add neither a scene load nor a level_finish event; both are counted
    // below.
    manager->RestartLevel();
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    EXPECT_EQ(GameManager::gameState(), State::Lobby);
    EXPECT_TRUE(GameManager::soldiers().empty());
    EXPECT_EQ(profile->rewardsWathToContinue, 0);
    EXPECT_FALSE(manager->levelEvents().sendFinish);
    const auto finishes = Events("level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(Text(*finishes[0], "result"), "lose");
    EXPECT_EQ(Text(*finishes[0], "progress"), "50") << "reported before the registries were emptied";
    EXPECT_EQ(Events("video_ads_available").size(), 1u);
}
