#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/InputSystem.h"

namespace engine {

// A timeline of finger and key actions for tests and headless scenarios. Steps fire in order:
// each waits for its time (seconds of unscaled time since the script was attached) or its
// condition, and never before the step before it. A tap presses in one frame and releases in
// the next, as a real finger would.
class ScriptedInput {
public:
    ScriptedInput& Tap(float atSeconds, Vector2 position, int fingerId = 0);
    ScriptedInput& TapWhen(std::function<bool()> condition, Vector2 position, int fingerId = 0);
    ScriptedInput& Press(float atSeconds, Vector2 position, int fingerId = 0);
    ScriptedInput& Move(float atSeconds, Vector2 position, int fingerId = 0);
    ScriptedInput& Release(float atSeconds, Vector2 position, int fingerId = 0);
    // Press at `from`, move in `steps` even steps to `to` over `durationSeconds`, release there.
    ScriptedInput& Drag(float atSeconds, Vector2 from, Vector2 to, float durationSeconds, int steps = 10, int fingerId = 0);
    ScriptedInput& Hold(float atSeconds, Vector2 position, float durationSeconds, int fingerId = 0);
    // A finger action once `condition` holds, at the position `position` gives at that moment:
    // a scripted player that aims at what it finds on the screen. Unlike a tap, the next step may
    // fire in the same frame when its own condition already holds.
    ScriptedInput& PressWhen(std::function<bool()> condition, std::function<Vector2()> position, int fingerId = 0);
    ScriptedInput& MoveWhen(std::function<bool()> condition, std::function<Vector2()> position, int fingerId = 0);
    ScriptedInput& ReleaseWhen(std::function<bool()> condition, std::function<Vector2()> position, int fingerId = 0);
    // A player that decides as it goes: once this step is reached, `player` is asked every frame
    // for that frame's pointer events (it appends them) until it returns false; the steps after
    // it wait until then.
    ScriptedInput& PlayWhile(std::function<bool(std::vector<PointerEvent>& events)> player);
    ScriptedInput& Key(float atSeconds, KeyCode key);
    ScriptedInput& KeyWhen(std::function<bool()> condition, KeyCode key);

    // Feeds the steps into the world's input system from the next frame on. The script must
    // outlive the world or be detached by destroying the world first; the input system keeps
    // only a shared handle to the steps.
    void Attach(InputSystem& input);
    [[nodiscard]] bool finished() const;
    [[nodiscard]] std::size_t stepsLeft() const;

private:
    struct Step {
        float time = 0.0f;
        std::function<bool()> condition;
        bool isKey = false;
        PointerEvent pointer;
        std::function<Vector2()> positionAt; // when set, the pointer's position as the step fires
        std::function<bool(std::vector<PointerEvent>&)> player; // when set, the step plays until it returns false
        KeyEvent key;
        bool releaseNextFrame = false; // taps and key presses
    };
    struct State {
        std::vector<Step> steps;
        std::size_t next = 0;
        std::vector<PointerEvent> pointersNextFrame;
        std::vector<KeyEvent> keysNextFrame;
        bool started = false;
        float startTime = 0.0f;
    };
    // A step due at a time, or once a condition holds (such steps are taps or key presses).
    [[nodiscard]] static Step At(float atSeconds, bool releaseNextFrame);
    [[nodiscard]] static Step When(std::function<bool()> condition, bool releaseNextFrame = true);
    ScriptedInput& AddPointerWhen(std::function<bool()> condition, PointerAction action, std::function<Vector2()> position,
                                  int fingerId);
    ScriptedInput& Add(Step step);
    ScriptedInput& AddPointer(Step step, PointerAction action, Vector2 position, int fingerId);
    ScriptedInput& AddKey(Step step, KeyCode key);
    static void Feed(State& state, InputSystem& input);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
