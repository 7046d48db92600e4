/*
 * Collects engine log lines into one list that feeds both the console window and the error pop-up.
 * OnEnable subscribes to the log and registers the drawing callback; Detach undoes both on disable
 * and destruction. OnLog appends each line and may open the pop-up, while DrawConsole reads the
 * same list on the overlay's calls.
 */
#include "game/core/dev/LogUI.h"

#include "engine/core/DevPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/IDevGui.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

constexpr engine::Color kWarningColor{1.0f, 0.92156863f, 0.015686275f};

[[nodiscard]] bool OpensPopUp(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Exception;
}

} // namespace

LogUI::LogUI() {
    RegisterOperation("ClosePopUp", [this] { ClosePopUp(); });
    RegisterOperation("TurnLogs", [this] { TurnLogs(); });
}

void LogUI::Awake() {
    // The margin comes off both sides: a 1920 by 1080 screen gives a window at (20, 20) of 1880 by
    // 1040.
    windowRect = engine::Rect(margin, margin, static_cast<float>(engine::Screen::width()) - 2.0f * margin,
                              static_cast<float>(engine::Screen::height()) - 2.0f * margin);
}

void LogUI::OnEnable() {
    // Enabling twice without a disable between must not leave two subscriptions, which would
    // record each line twice.
    Detach();
    const engine::Ref<LogUI> self(this);
    logSubscription_ = engine::Debug::Subscribe(
        [self](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            if (LogUI* console = self.Get()) console->OnLog(message, stackTrace, type);
        });
    panel_ = engine::DevPanels::Add([self](engine::IDevGui& gui) {
        if (LogUI* console = self.Get()) console->DrawConsole(gui);
    });
}

void LogUI::Update() {
    if (engine::Input::GetKeyDown(toggleKey)) TurnLogs();
}

void LogUI::OnDisable() { Detach(); }

LogUI::~LogUI() { Detach(); }

void LogUI::Detach() {
    if (logSubscription_ != 0) engine::Debug::Unsubscribe(logSubscription_);
    logSubscription_ = 0;
    panel_.Reset();
}

void LogUI::OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    logs.push_back({message, stackTrace, type});
    // The line is stored before these checks, so one logged while the pop-up opens still reaches
    // the console.
    if (!isOn || !OpensPopUp(type) || openingPopUp_ || popUpLayer.IsNull()) return;
    OpenPopUp(message + "\n" + stackTrace);
}

// Needs a live popUpLayer, which OnLog has checked; a missing label only leaves the text unset.
void LogUI::OpenPopUp(const std::string& text) {
    openingPopUp_ = true;
    if (engine::Text* label = popUpText.Get()) label->text = text;
    popUpLayer->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    openingPopUp_ = false;
}

void LogUI::ClosePopUp() {
    engine::Time::SetTimeScale(1.0f);
    if (engine::GameObject* layer = popUpLayer.Get()) layer->SetActive(false);
}

std::vector<std::size_t> LogUI::VisibleLogs() const {
    std::vector<std::size_t> visible;
    visible.reserve(logs.size());
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // Compares neighbours only, by message alone: A, A, B, A lists indices 0, 2 and 3.
        if (collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
        visible.push_back(i);
    }
    return visible;
}

engine::Color LogUI::ColorOf(engine::LogType type) {
    switch (type) {
    case engine::LogType::Warning: return kWarningColor;
    case engine::LogType::Error:
    case engine::LogType::Exception: return engine::Color::red;
    case engine::LogType::Log: break;
    }
    return engine::Color::white;
}

void LogUI::DrawConsole(engine::IDevGui& gui) {
    if (!show) return;
    if (gui.BeginWindow(windowId, "Console", windowRect)) {
        gui.BeginScrollView(scrollPosition, 1);
        for (const std::size_t i : VisibleLogs()) gui.Label(logs[i].message, ColorOf(logs[i].type));
        gui.EndScrollView();
        if (gui.Button(clearLabel.text, clearLabel.tooltip)) logs.clear();
        gui.SameLine();
        collapse = gui.Toggle(collapse, collapseLabel.text, collapseLabel.tooltip);
    }
    // Runs even when BeginWindow returns false, so the two calls stay paired.
    gui.EndWindow();
}
