/*
 * Checks how the scene table is rebuilt from the registered scenes: one entry for each build
 * index, named after the scene's file without folder and extension, or after the scene itself when
 * it has no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentFolder.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/level/LevelList.h"

using SceneTable = servicestest::ContentServicesTest;

TEST_F(SceneTable, UpdateListNamesEveryBuildIndexAfterItsFile) {
    engine::SceneManager::RegisterScene(engine::SceneInfo{"Startup", 0, "scenes/Startup.json", {}});
    engine::SceneManager::RegisterScene(engine::SceneInfo{"Level_1", 1, "scenes/levels/Level_1.json", {}});
    engine::SceneManager::RegisterScene(engine::SceneInfo{"Built", 2, "", {}});
    auto* table = engine::GameObject::Create("LevelList")->AddComponent<LevelList>();
    // The stale entry has to disappear, which shows that the update replaces the list instead of
    // adding to it.
    table->scenesList = {{"stale", 9}};
    table->UpdateList();
    ASSERT_EQ(table->ScenesList().size(), 3u);
    EXPECT_EQ(table->ScenesList()[0].name, "Startup");
    EXPECT_EQ(table->ScenesList()[1].name, "Level_1") << "no folder, no extension";
    EXPECT_EQ(table->ScenesList()[1].Id, 1);
    EXPECT_EQ(table->ScenesList()[2].name, "Built") << "a scene without a file keeps its own name";
}
