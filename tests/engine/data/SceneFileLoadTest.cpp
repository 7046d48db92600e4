/*
 * Loads scenes from JSON files and checks the order of the callbacks, the data of the active scene
 * and the report of the content check. The load tests write a file into the temporary content
 * folder, register it under a name and build index, load it through SceneManager and step the
 * world before looking at the result. The last test loads no scene and runs ContentValidator over
 * the folder.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentValidator.h"
#include "engine/data/SceneFile.h"

using namespace engine;
using datatest::LifecycleProbe;

namespace {

class SceneFileLoad : public datatest::ContentTest {};

TEST_F(SceneFileLoad, EveryObjectExistsBeforeTheFirstAwakeAndStartsNextFrame) {
    // Gate is first in the file and probes a child of the object after it, so "found" shows that
    // later objects already exist when the first Awake runs.
    PutFile("scenes/Base.json", R"({"objects": [
        {"name": "Gate", "components": [{"type": "LifecycleProbe", "fields": {"probe": "Yard/Truck"}}]},
        {"name": "Yard", "children": [{"name": "Truck", "components": [{"type": "LifecycleProbe"}]}]},
        {"name": "Shed", "active": false, "components": [{"type": "LifecycleProbe"}]}]})");
    SceneFile::Register("Base", 72, "scenes/Base.json");
    ASSERT_TRUE(SceneManager::LoadScene("Base"));
    world.Step(1.0f / 60.0f);
    const std::vector<std::string> woken = {"Gate.Awake", "Yard/Truck found", "Gate.OnEnable", "Truck.Awake", "Truck.OnEnable"};
    EXPECT_EQ(LifecycleProbe::Journal(), woken) << "an inactive object does not wake";
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 72);
    EXPECT_EQ(SceneManager::GetActiveScene().path(), "scenes/Base.json");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 3);

    world.Step(1.0f / 60.0f);
    // The two new entries are Gate.Start and Truck.Start, making seven in all; the inactive Shed
    // adds none.
    EXPECT_EQ(LifecycleProbe::Journal().size(), woken.size() + 2);
    EXPECT_EQ(LifecycleProbe::Journal().back(), "Truck.Start");
}

// The repository's own scenes hold game components; the content check (a ctest) reads those.
TEST_F(SceneFileLoad, RegisteredSceneFileLoadsByBuildIndex) {
    PutFile("scenes/Startup.json", R"({"objects": [{"name": "Startup"}]})");
    SceneFile::Register("Startup", 0, "scenes/Startup.json");
    ASSERT_TRUE(SceneManager::LoadScene(0));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Startup");
    EXPECT_NE(GameObject::Find("Startup"), nullptr);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(SceneFileLoad, ContentCheckReadsEveryKnownFileAndSkipsTheRest) {
    PutFile("scenes/Good.json", R"({"objects": [{"template": "Props/Crate"}]})");
    PutTemplate("Props/Crate", R"({"name": "Crate", "components": [{"type": "Turret"}]})");
    PutFile("resources/Props/Broken.json", R"({"type": "Template", "root": {"name": "B", "components": [{"type": "Turret", "fields": {"ammo": "x"}}]}})");
    PutFile("settings/game.json", R"({"ok": true)");
    PutFile("resources/Audio/Shot.wav", "RIFF");
    const ContentCheckReport report = ContentValidator::CheckAll();
    // The four are the scene, both templates and the settings file; the .wav is the one skipped.
    EXPECT_EQ(report.filesChecked, 4);
    EXPECT_EQ(report.filesSkipped, 1);
    ASSERT_EQ(report.errors.size(), 2u);
    // The expected order puts the resources error ahead of the settings one. The settings text
    // lacks its closing brace, and for that error only the file name is compared.
    EXPECT_EQ(report.errors[0].ToString(), "resources/Props/Broken.json: object 'B', field 'Turret.ammo': expected number");
    EXPECT_EQ(report.errors[1].file, "settings/game.json");
}

} // namespace
