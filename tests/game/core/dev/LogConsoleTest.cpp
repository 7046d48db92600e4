/*
 * Tests the in-game log console. A line written through Debug reaches LogUI, which stores it in
 * its log list, draws it through DevPanels and, for errors and exceptions, can open a pop-up that
 * stops the game clock. The fixture gives the console a pop-up layer and text, and RecordingGui
 * takes the overlay's place, so a test presses a control by its caption and reads back the labels
 * drawn. Stderr output is a global switch, so SetUp turns it off and TearDown turns it on again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/DevPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/IDevGui.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/dev/LogUI.h"

using engine::Debug;

namespace {

// Stands in for the window's overlay: records what the panels draw and clicks what it is told to.
class RecordingGui final : public engine::IDevGui {
public:
    // Returning true tells the panel that its window is open, so it goes on to draw its contents.
    // Title and id are joined, which gives "Console#123456".
    bool BeginWindow(int id, std::string_view title, engine::Rect&) override {
        windows.push_back(std::string(title) + "#" + std::to_string(id));
        return true;
    }
    void EndWindow() override {}
    void BeginScrollView(engine::Vector2&, int) override {}
    void EndScrollView() override {}
    void Label(std::string_view text, engine::Color) override { labels.emplace_back(text); }
    bool Button(std::string_view text, std::string_view) override { return text == click; }
    // A press returns the flipped value, and a control that was not pressed hands back what it was
    // given, so drawing alone changes no setting.
    bool Toggle(bool value, std::string_view text, std::string_view) override { return text == click ? !value : value; }
    void SameLine() override {}

    std::string click; // the button or toggle pressed this frame
    std::vector<std::string> windows;
    std::vector<std::string> labels;
};

class LogConsole : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrEnabled(false);
        layer = engine::GameObject::Create("PopUp");
        text = engine::RectTransform::Create("PopUpText", layer->transform())->gameObject()->AddComponent<engine::Text>();
        // The pop-up starts hidden, so a test that finds the layer active knows the console opened
        // it.
        layer->SetActive(false);
        console = engine::GameObject::Create("Logs")->AddComponent<LogUI>();
        console->popUpLayer = layer;
        console->popUpText = text;
    }
    void TearDown() override { Debug::SetStderrEnabled(true); }

    // Draws every registered panel once, as the overlay does each frame.
    RecordingGui Draw(std::string click = {}) {
        // A fresh recorder for each pass means the windows and labels returned come from this pass
        // alone.
        RecordingGui gui;
        gui.click = std::move(click);
        engine::DevPanels::DrawAll(gui);
        return gui;
    }

    engine::World world;
    engine::GameObject* layer = nullptr;
    engine::Text* text = nullptr;
    LogUI* console = nullptr;
};

TEST_F(LogConsole, CollapseListsARunOfEqualMessagesOnceAndKeepsEveryRecord) {
    // The last "tank ready" follows "shot", so it starts a new run: collapsed, the five records
    // show as three lines, not two.
    for (const char* line : {"tank ready", "tank ready", "tank ready", "shot", "tank ready"}) Debug::Log(line);
    ASSERT_EQ(console->logs.size(), 5u);

    EXPECT_TRUE(Draw().windows.empty()) << "the console window stays closed until switched on";
    console->TurnLogs();
    EXPECT_EQ(Draw().labels.size(), 5u);
    EXPECT_EQ(Draw().windows, std::vector<std::string>{"Console#123456"});

    // Pressing and reading are separate passes, so the labels checked below come from a pass that
    // began with collapse already on.
    Draw("Collapse");
    const RecordingGui collapsed = Draw();
    EXPECT_TRUE(console->collapse);
    EXPECT_EQ(collapsed.labels, (std::vector<std::string>{"tank ready", "shot", "tank ready"}));
    EXPECT_EQ(console->logs.size(), 5u);

    Draw("Clear");
    EXPECT_TRUE(console->logs.empty());
    EXPECT_TRUE(Draw().labels.empty());
}

TEST_F(LogConsole, AnErrorFreezesTheGameClockUntilThePopUpCloses) {
    console->isOn = true;
    Debug::Write(engine::LogType::Error, "shell lost", "at Fire()");
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_EQ(text->text, "shell lost\nat Fire()");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    const float frozenAt = engine::Time::time();
    // Frames still run while the time scale is 0, but they add nothing to the game time.
    world.RunFrames(10);
    EXPECT_EQ(engine::Time::time(), frozenAt);

    console->ClosePopUp();
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.RunFrames(10);
    EXPECT_GT(engine::Time::time(), frozenAt);
}

TEST_F(LogConsole, OnlyErrorsAndExceptionsOpenThePopUpAndOnlyWhenSwitchedOn) {
    struct Case {
        bool isOn;
        engine::LogType type;
        bool withLayer;
        bool opens;
    };
    // The pop-up needs three things together: it is switched on, the type is Error or Exception,
    // and there is a layer to show. Each row that stays closed lacks just one of them.
    const Case cases[] = {
        {true, engine::LogType::Log, true, false},      {true, engine::LogType::Warning, true, false},
        {true, engine::LogType::Exception, true, true}, {false, engine::LogType::Error, true, false},
        {true, engine::LogType::Error, false, false}, // nothing to close: the game must not freeze
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.type)) + (c.isOn ? " with pop-up on" : " with pop-up off") +
                     (c.withLayer ? "" : ", no pop-up layer"));
        console->isOn = c.isOn;
        console->popUpLayer = c.withLayer ? layer : nullptr;
        Debug::Write(c.type, "line");
        EXPECT_EQ(layer->activeSelf(), c.opens);
        EXPECT_EQ(engine::Time::timeScale(), c.opens ? 0.0f : 1.0f);
        // Clock and layer are both put back whatever the row did, because the next row's checks
        // assume a closed pop-up and a running clock.
        console->ClosePopUp();
        layer->SetActive(false);
    }
}

TEST_F(LogConsole, BackQuoteTogglesTheWindowAndADisabledConsoleHearsNothing) {
    auto& input = world.GetSubsystem<engine::InputSystem>();
    // The key is only queued here; the console sees it when the next frame runs.
    input.QueueKey({engine::KeyCode::BackQuote, true});
    world.RunFrames(1);
    EXPECT_TRUE(console->show);

    console->SetEnabled(false);
    Debug::Log("while disabled");
    EXPECT_TRUE(console->logs.empty());
    // The window was switched on just above, so an empty list here is not merely a console that
    // was never opened.
    EXPECT_TRUE(Draw().windows.empty()) << "a disabled console leaves the overlay";
}

} // namespace
