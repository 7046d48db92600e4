#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DevPanels.h"
#include "engine/core/IDevGui.h"

using namespace engine;

namespace {

// Notes the title of every window a panel opens.
class TitleGui final : public IDevGui {
public:
    bool BeginWindow(int, std::string_view title, Rect&) override {
        titles.emplace_back(title);
        return true;
    }
    void EndWindow() override {}
    void BeginScrollView(Vector2&, int) override {}
    void EndScrollView() override {}
    void Label(std::string_view, Color) override {}
    bool Button(std::string_view, std::string_view) override { return false; }
    bool Toggle(bool value, std::string_view, std::string_view) override { return value; }
    void SameLine() override {}
    std::vector<std::string> titles;
};

DevPanels::DrawFunction Window(const char* title) {
    return [title](IDevGui& gui) {
        Rect rect;
        gui.BeginWindow(1, title, rect);
        gui.EndWindow();
    };
}

} // namespace

// A panel is drawn in the order it was added for as long as its handle lives, and one that ends
// its handle while the overlay draws is not drawn again.
TEST(DevPanelDrawing, PanelsDrawInOrderWhileTheirHandlesLive) {
    const std::size_t before = DevPanels::Count();
    ScopedSubscription stats = DevPanels::Add(Window("Frame"));
    ScopedSubscription console;
    console = DevPanels::Add([&console](IDevGui& gui) {
        Window("Console")(gui);
        console.Reset();
    });
    {
        const ScopedSubscription brief = DevPanels::Add(Window("Brief"));
        TitleGui gui;
        DevPanels::DrawAll(gui);
        EXPECT_EQ(gui.titles, (std::vector<std::string>{"Frame", "Console", "Brief"}));
    }
    TitleGui gui;
    DevPanels::DrawAll(gui);
    EXPECT_EQ(gui.titles, (std::vector<std::string>{"Frame"})) << "the ended and the self-removed panels are gone";
    stats.Reset();
    const ScopedSubscription nothing = DevPanels::Add({});
    EXPECT_EQ(DevPanels::Count(), before) << "an empty draw function adds no panel";
}
