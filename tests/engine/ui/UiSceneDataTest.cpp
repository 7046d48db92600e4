/*
 * Reads a small HUD from JSON text, runs it in a world and writes it back, covering layout, font
 * lookup, button calls and the saved form in one pass. The fixture prepares screen size, content
 * root, component types and event system before any reading. The test then builds the object
 * detached, attaches it to the scene and steps the world, so that layout and input act on it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/base/Json.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ObjectFileReader.h"
#include "engine/data/ObjectFileWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

class OptionsOpener final : public Behaviour {
public:
    void Awake() override {
        // The button finds this handler by name, so the string must match the "operation" in kHud,
        // whose "target" is the root object's name.
        RegisterOperation("ShowOptions", [this] { ++opened; });
    }
    int opened = 0;
};

class UiSceneData : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1080, 1920);
        ContentFolder::SetRoot(std::string(TANK_SOURCE_DIR) + "/content");
        RegisterUiComponents();
        EventSystem::Install(world);
    }
    // The content root is set through a static call and is not part of the world, so it is cleared
    // here rather than left for the next test.
    void TearDown() override { ContentFolder::SetRoot({}); }

    World world;
};

const char* kHud = R"({"name": "Hud", "components": [
    {"type": "RectTransform"}, {"type": "CanvasScaler", "fields": {"matchWidthOrHeight": 0}}, {"type": "Canvas"}],
  "children": [
    {"name": "Options", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                                           "pivot": {"x": 1, "y": 1}, "sizeDelta": {"x": 120, "y": 120},
                                           "anchoredPosition": {"x": -10, "y": -10}}},
      {"type": "Image", "fields": {"color": {"r": 1, "g": 1, "b": 1, "a": 0.5}}},
      {"type": "Button", "fields": {"persistentCalls": [{"target": "Hud", "operation": "ShowOptions"}]}}]},
    {"name": "Coins", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 80}}},
      {"type": "Text", "fields": {"text": "250", "font": "fonts/DejaVuSans", "fontSize": 40}}]}]})";

} // namespace

TEST_F(UiSceneData, AHudReadFromDataLaysOutAndCallsItsScreen) {
    ObjectFileReader reader("scenes/Hud.json");
    std::unique_ptr<GameObject> read = reader.ReadSingle(ParseJsonText(kHud).json);
    ASSERT_NE(read, nullptr) << reader.Error().ToString();
    // The opener is not in the JSON, so it is added by hand while the object is still detached;
    // the next line gives up ownership and keeps a plain pointer.
    read->AddComponent<OptionsOpener>();
    GameObject* hud = GameObject::AttachToScene(std::move(read));
    world.Step(1.0f / 60.0f);

    // Corner 2 is the top right. Anchors and pivot are both (1, 1), so it sits at the screen
    // corner plus the offset: 1080 - 10 = 1070 and 1920 - 10 = 1910.
    const auto corners = hud->transform()->Find("Options")->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 1070.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1910.0f, 1e-3f);
    const Text* coins = hud->transform()->Find("Coins")->GetComponent<Text>();
    ASSERT_NE(coins->font.Get(), nullptr) << "the shipped font is found by its resource path";
    EXPECT_GT(coins->preferredWidth(), 40.0f);

    // The 120-unit button spans x 950 to 1070 and y 1790 to 1910, so (1000, 1850) is inside. Press
    // and release each get their own frame, and together count as one click.
    world.GetSubsystem<InputSystem>().QueuePointer({0, PointerAction::Down, {1000, 1850}});
    world.Step(1.0f / 60.0f);
    world.GetSubsystem<InputSystem>().QueuePointer({0, PointerAction::Up, {1000, 1850}});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(hud->GetComponent<OptionsOpener>()->opened, 1);

    const Json written = ObjectFileWriter::WriteObject(*hud);
    // Indices follow the order in kHud: child 0 is Options with its RectTransform first, child 1
    // is Coins with its Text second. The font must come back as its resource path, although it was
    // loaded by then.
    const Json& options = written["children"][0]["components"];
    EXPECT_EQ(options[0]["fields"]["anchorMin"], ParseJsonText(R"({"x": 1, "y": 1})").json);
    EXPECT_EQ(written["children"][1]["components"][1]["fields"]["font"], "fonts/DejaVuSans");
}
