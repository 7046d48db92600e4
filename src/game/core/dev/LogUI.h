#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class IDevGui;
}

// The in-game log console. While enabled it keeps every engine log line; the desktop build's
// developer overlay shows them in a draggable "Console" window (headless the same state is
// kept, undrawn). With `isOn`, an error or exception opens the game's own pop-up and stops the
// game clock until ClosePopUp. It shows only what the log carries, and the game never logs
// settings keys or ids.
class LogUI : public engine::Behaviour {
public:
    struct Log {
        std::string message;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Log;
    };

    // A caption and the tooltip shown over it.
    struct GuiLabel {
        std::string text;
        std::string tooltip;
    };

    static constexpr int windowId = 123456;
    static constexpr float margin = 20.0f; // pixels between the screen's edges and the window

    bool isOn = false; // errors and exceptions open the pop-up
    engine::Ref<engine::GameObject> popUpLayer;
    engine::Ref<engine::Text> popUpText;
    engine::KeyCode toggleKey = engine::KeyCode::BackQuote;
    bool show = false; // the console window is shown
    bool collapse = false; // a message equal to the one before it is not repeated
    ENGINE_COMPONENT(LogUI, isOn, popUpLayer, popUpText, toggleKey, show, collapse)

    // Buttons of scene data reach ClosePopUp and TurnLogs by those names.
    LogUI();

    std::vector<Log> logs; // every line since enabled (or the last Clear), oldest first
    engine::Vector2 scrollPosition;
    engine::Rect windowRect; // pixels from the top-left; the screen less `margin` when woken
    engine::Rect titleBarRect{0.0f, 0.0f, 10000.0f, 20.0f}; // the window is dragged by its title bar
    GuiLabel clearLabel{"Clear", "Clear the contents of the console."};
    GuiLabel collapseLabel{"Collapse", "Hide repeated messages."};

    // Commands
    // Hides the pop-up and lets the game clock run again (time scale 1). Without a pop-up
    // layer nothing freezes the clock, since nothing could be closed.
    void ClosePopUp();
    // Shows or hides the console window.
    void TurnLogs() { show = !show; }

    // Queries
    // Indices into `logs` of the lines the console lists: all of them, or with `collapse` those
    // whose message differs from the record before it.
    [[nodiscard]] std::vector<std::size_t> VisibleLogs() const;
    [[nodiscard]] static engine::Color ColorOf(engine::LogType type);

    // Drawing: the console window, while `show`; called inside the overlay's frame.
    void DrawConsole(engine::IDevGui& gui);

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    ~LogUI() override;

private:
    void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
    void OpenPopUp(const std::string& text);
    void Detach();

    std::uint64_t logSubscription_ = 0; // 0 while not subscribed
    engine::ScopedSubscription panel_;  // drawn by the overlay while it holds
    bool openingPopUp_ = false;         // a line logged while the pop-up opens must not reopen it
};
