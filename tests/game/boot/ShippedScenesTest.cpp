#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"
#include "engine/data/Template.h"
#include "game/boot/GameBoot.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/level/LevelList.h"

using SceneTable = servicestest::ContentServicesTest;

// The shipped build list and the first scene's table agree: every campaign level 1 to 77 has a
// scene of its own, the base, fight and world map sit at 72, 73 and 74, and the developer's target
// range at 81.
TEST_F(SceneTable, TheShippedTableCoversTheWholeCampaign) {
    GameBoot::RegisterComponents();
    engine::ContentResources::Install();
    ASSERT_TRUE(GameBoot::RegisterScenes("tables/BuildScenes.json"));
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 82);
    for (const auto& [index, name] : {std::pair{0, "Startup"}, {72, "BaseCamp"}, {73, "Fight"}, {74, "WorldMap"}, {81, "TopViewRange"}})
        EXPECT_EQ(engine::SceneManager::GetSceneInfo(index)->name, name);

    const auto* templ = engine::Resources::Load<engine::Template>("Core/SceneTable");
    ASSERT_NE(templ, nullptr);
    const LevelList* table = templ->root().GetComponent<LevelList>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->ScenesList().size(), 78u) << "entry 0 and the 77 campaign levels";
    for (int level = 1; level <= 77; ++level) {
        const LevelList::Level& entry = table->ScenesList()[static_cast<std::size_t>(level)];
        const auto scene = engine::SceneManager::GetSceneInfo(entry.Id);
        ASSERT_TRUE(scene.has_value()) << "level " << level;
        EXPECT_EQ(scene->name, "Level_" + std::to_string(level));
        EXPECT_TRUE(std::filesystem::exists(engine::ContentFolder::PathOf(scene->path))) << scene->path;
        EXPECT_TRUE(entry.Id != 72 && entry.Id != 73 && entry.Id != 74) << "level " << level;
    }
    EXPECT_EQ(log.Count("rror"), 0);
}

// Every scene of the build list, and the templates they instance, read without a fault once the
// game's kinds are registered.
TEST_F(SceneTable, EveryShippedSceneReadsWithTheGameKinds) {
    GameBoot::RegisterComponents();
    engine::ContentResources::Install();
    ASSERT_TRUE(GameBoot::RegisterScenes("tables/BuildScenes.json"));
    for (int index = 0; index < engine::SceneManager::sceneCountInBuildSettings(); ++index) {
        const auto scene = engine::SceneManager::GetSceneInfo(index);
        ASSERT_TRUE(scene.has_value()) << "build index " << index;
        const std::optional<engine::ContentLoadResult> read = engine::ContentValidator::CheckFile(scene->path);
        ASSERT_TRUE(read.has_value()) << scene->path;
        EXPECT_TRUE(read->ok) << read->error.ToString();
    }
    EXPECT_EQ(log.Count("rror"), 0);
}
