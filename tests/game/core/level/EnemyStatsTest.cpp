/*
 * Tests GameManager's small helpers: the level type, resource paths, layers, vibration and the
 * enemy tanks' strength. The first two work on plain values, while the others use the services
 * fixture for game objects, a profile or a remote configuration whose steps the test completes by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/base/Vibration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/level/GameManager.h"
#include "game/core/remoteconfig/ABConfig.h"

using servicestest::ServicesTest;

TEST(EnemyStats, LevelTypeNamesTheBossLevels) {
    // Nine is a boss level, and so are the sampled levels ending in 7 from 17 on; 7 itself is not.
    for (const int level : {9, 17, 27, 37, 47, 97, 107}) EXPECT_EQ(GameManager::GetLevelType(level), "boss") << level;
    for (const int level : {1, 7, 10, 19, 28, 30, 70, 100}) EXPECT_EQ(GameManager::GetLevelType(level), "normal") << level;
}

TEST(EnemyStats, CutPathTurnsAssetPathsIntoResourcePaths) {
    EXPECT_EQ(GameManager::CutPath("Assets/Resources/Tanks/Tank_3.prefab"), "Tanks/Tank_3");
    EXPECT_EQ(GameManager::CutPath("Assets/Resources/Anim/Merge.anim"), "Anim/Merge");
    EXPECT_EQ(GameManager::CutPath("a.prefab/b.prefab"), "a/b") << "every occurrence";
    // Cutting "Assets/Resources/" out of the middle joins "Assets/Res" and "ources/x" into a new
    // match, which has to stay.
    EXPECT_EQ(GameManager::CutPath("Assets/ResAssets/Resources/ources/x"), "Assets/Resources/x") << "one pass, as written";
    EXPECT_EQ(GameManager::CutPath(""), "");
}

class EnemyStatsWithServices : public ServicesTest {};

TEST_F(EnemyStatsWithServices, SetLayerReachesInactiveDescendantsOnlyWhenAsked) {
    auto* root = engine::GameObject::Create("Wreck");
    auto* child = engine::GameObject::Create("Turret", root->transform());
    auto* grandChild = engine::GameObject::Create("Barrel", child->transform());
    // With the turret inactive, the barrel below it can be reached only by a walk that also enters
    // inactive objects.
    child->SetActive(false);
    GameManager::SetLayer(root, 9, false);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 0);
    GameManager::SetLayer(root, 12, true);
    EXPECT_EQ(child->layer(), 12);
    EXPECT_EQ(grandChild->layer(), 12);
    // A null root is allowed and does nothing; the call only has to return.
    GameManager::SetLayer(nullptr, 3, true);
}

TEST_F(EnemyStatsWithServices, VibrateFollowsTheProfileSwitch) {
    auto owned = std::make_unique<engine::RecordingVibration>();
    // Ownership moves to Vibration on the next line, so this pointer is good only until SetCurrent
    // replaces the recorder at the end.
    const engine::RecordingVibration* recording = owned.get();
    engine::Vibration::SetCurrent(std::move(owned));
    GameManager::Vibrate(true);
    EXPECT_TRUE(recording->requests.empty()) << "no profile, no vibration";
    MainValues& profile = UseProfile();
    GameManager::Vibrate(true);
    GameManager::Vibrate(false);
    profile.IsVibroOn = false;
    GameManager::Vibrate(false);
    // True asks for 10 and false for 25. The calls without a profile and with the switch off leave
    // no entry.
    EXPECT_EQ(recording->requests, (std::vector<int>{10, 25}));
    engine::Vibration::SetCurrent(nullptr);
}

TEST_F(EnemyStatsWithServices, EnemyStrengthComesFromTheRemoteValues) {
    EXPECT_EQ(GameManager::GetEnemyTankHealth(), 1000.0f) << "no ABConfig: the in-code default";
    EXPECT_EQ(GameManager::GetEnemyTankDamagePower(), 70.0f);
    auto* remote = GameServices::Install(std::make_unique<ManualRemoteConfigService>());
    auto* config = engine::GameObject::Create("Remote")->AddComponent<ABConfig>();
    // Defaults, fetch and activation are completed in this order. The values arrive as text and
    // are read as numbers.
    remote->CompleteSetDefaults();
    remote->SetFetchedValue("enemy_tank_health", "1200");
    remote->SetFetchedValue("enemy_tank_damage", "85.5");
    remote->CompleteFetch(RemoteFetchStatus::Success);
    remote->CompleteActivate();
    // Stop here if activation failed, since the checks below would then say nothing about the
    // fetched values.
    ASSERT_TRUE(config->IsFetchedAndActivated());
    EXPECT_EQ(GameManager::GetEnemyTankHealth(), 1200.0f);
    EXPECT_EQ(GameManager::GetEnemyTankDamagePower(), 85.5f);
}
