#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"

namespace engine {

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    int fingerId = 0;
    PointerAction action = PointerAction::Down;
    Vector2 position; // pixels from the bottom-left corner
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

// Collects raw events from the window or a script and turns them into each frame's input state
// at the start of the frame. Listeners (the UI event system) see the frame's pointer events in
// order right after.
class InputSystem : public Subsystem {
public:
    void QueuePointer(PointerEvent event) { pendingPointers_.push_back(event); }
    void QueueKey(KeyEvent event) { pendingKeys_.push_back(event); }
    // Called before events are applied each frame (scripted input feeds itself here).
    void AddFeeder(std::function<void(InputSystem&)> feeder) { feeders_.push_back(std::move(feeder)); }
    // Called with every pointer event of the frame, after the touch state is updated.
    void AddPointerListener(std::function<void(const PointerEvent&)> listener) { pointerListeners_.push_back(std::move(listener)); }

    void OnPhase(FramePhase phase) override;

    // Frame state
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    [[nodiscard]] bool Key(KeyCode key) const { return held_[Index(key)]; }
    [[nodiscard]] bool KeyDown(KeyCode key) const { return pressed_[Index(key)]; }
    [[nodiscard]] bool KeyUp(KeyCode key) const { return released_[Index(key)]; }
    [[nodiscard]] bool AnyKeyDown() const;
    [[nodiscard]] bool MouseHeld() const { return mouseHeld_; }
    [[nodiscard]] bool MouseDown() const { return mouseDown_; }
    [[nodiscard]] bool MouseUp() const { return mouseUp_; }
    [[nodiscard]] Vector2 MousePosition() const { return mousePosition_; }

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
    [[nodiscard]] static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void BeginFrame();
    void ApplyPointer(const PointerEvent& event, float now);
    Touch* FindTouch(int fingerId);

    std::vector<std::function<void(InputSystem&)>> feeders_;
    std::vector<std::function<void(const PointerEvent&)>> pointerListeners_;
    std::vector<PointerEvent> pendingPointers_;
    std::vector<KeyEvent> pendingKeys_;
    std::vector<Touch> touches_;
    std::vector<float> touchChangeTimes_; // parallel to touches_
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> pressed_{};
    std::array<bool, kKeyCount> released_{};
    bool mouseHeld_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    Vector2 mousePosition_;
};

} // namespace engine
