/*
 * Builds an ordered list of timed or conditional input steps and plays it into the input system
 * frame by frame. Each builder method ends in Add, which appends to the shared State, and Attach
 * registers a feeder holding that same State, so steps added after attaching are still played.
 * Feed first sends the releases left by its previous call, then fires steps from `next` on until
 * one is not due, is still playing or needs its release in a later frame. Steps run in the order
 * they were added, not sorted by time, so a waiting step also holds back those behind it that are
 * already due.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/World.h"

namespace engine {
namespace {

PointerEvent Pointer(int fingerId, PointerAction action, Vector2 position) {
    return PointerEvent{fingerId, action, position};
}

} // namespace

ScriptedInput& ScriptedInput::Add(Step step) {
    state_->steps.push_back(std::move(step));
    return *this;
}

// For steps with positionAt the position given here is only a placeholder, which Feed replaces
// when the step fires.
ScriptedInput& ScriptedInput::AddPointer(Step step, PointerAction action, Vector2 position, int fingerId) {
    step.pointer = Pointer(fingerId, action, position);
    return Add(std::move(step));
}

ScriptedInput& ScriptedInput::AddKey(Step step, KeyCode key) {
    step.isKey = true;
    step.key = KeyEvent{key, true};
    return Add(std::move(step));
}

ScriptedInput::Step ScriptedInput::At(float atSeconds, bool releaseNextFrame) {
    Step s;
    s.time = atSeconds;
    s.releaseNextFrame = releaseNextFrame;
    return s;
}

// Leaves time at 0, since Feed ignores the time once a condition is set. An empty condition falls
// back to that 0 and so is due as soon as it is reached.
ScriptedInput::Step ScriptedInput::When(std::function<bool()> condition, bool releaseNextFrame) {
    Step s;
    s.condition = std::move(condition);
    s.releaseNextFrame = releaseNextFrame;
    return s;
}

ScriptedInput& ScriptedInput::AddPointerWhen(std::function<bool()> condition, PointerAction action,
                                             std::function<Vector2()> position, int fingerId) {
    Step step = When(std::move(condition), false);
    step.positionAt = std::move(position);
    return AddPointer(std::move(step), action, Vector2::zero, fingerId);
}

ScriptedInput& ScriptedInput::Tap(float atSeconds, Vector2 position, int fingerId) {
    return AddPointer(At(atSeconds, true), PointerAction::Down, position, fingerId);
}

ScriptedInput& ScriptedInput::TapWhen(std::function<bool()> condition, Vector2 position, int fingerId) {
    return AddPointer(When(std::move(condition)), PointerAction::Down, position, fingerId);
}

ScriptedInput& ScriptedInput::Press(float atSeconds, Vector2 position, int fingerId) {
    return AddPointer(At(atSeconds, false), PointerAction::Down, position, fingerId);
}

ScriptedInput& ScriptedInput::Move(float atSeconds, Vector2 position, int fingerId) {
    return AddPointer(At(atSeconds, false), PointerAction::Move, position, fingerId);
}

ScriptedInput& ScriptedInput::Release(float atSeconds, Vector2 position, int fingerId) {
    return AddPointer(At(atSeconds, false), PointerAction::Up, position, fingerId);
}

// Expands into one press, `count` moves and one release. Drag(1, from, to, 0.5, 5) presses at 1.0,
// moves at 1.1, 1.2, 1.3, 1.4 and 1.5, and releases at about 1.508.
ScriptedInput& ScriptedInput::Drag(float atSeconds, Vector2 from, Vector2 to, float durationSeconds, int steps, int fingerId) {
    // At least one move is needed, both to reach `to` and to keep the division below away from
    // zero.
    const int count = steps < 1 ? 1 : steps;
    Press(atSeconds, from, fingerId);
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        Move(atSeconds + durationSeconds * t, Vector2::Lerp(from, to, t), fingerId);
    }
    // Released a moment after the last move so the move is seen in a frame of its own.
    return Release(atSeconds + durationSeconds + 1.0f / 120.0f, to, fingerId);
}

// These are two ordinary timed steps, so if one frame spans the whole duration, the press and the
// release are queued in the same Feed call.
ScriptedInput& ScriptedInput::Hold(float atSeconds, Vector2 position, float durationSeconds, int fingerId) {
    Press(atSeconds, position, fingerId);
    return Release(atSeconds + durationSeconds, position, fingerId);
}

ScriptedInput& ScriptedInput::PressWhen(std::function<bool()> condition, std::function<Vector2()> position, int fingerId) {
    return AddPointerWhen(std::move(condition), PointerAction::Down, std::move(position), fingerId);
}

ScriptedInput& ScriptedInput::MoveWhen(std::function<bool()> condition, std::function<Vector2()> position, int fingerId) {
    return AddPointerWhen(std::move(condition), PointerAction::Move, std::move(position), fingerId);
}

ScriptedInput& ScriptedInput::ReleaseWhen(std::function<bool()> condition, std::function<Vector2()> position, int fingerId) {
    return AddPointerWhen(std::move(condition), PointerAction::Up, std::move(position), fingerId);
}

ScriptedInput& ScriptedInput::PlayWhile(std::function<bool(std::vector<PointerEvent>& events)> player) {
    // The constant condition makes the step due the moment the steps before it are done. Feed then
    // takes its player branch and never reads the pointer or key fields.
    Step step = When([] { return true; }, false);
    step.player = std::move(player);
    return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Key(float atSeconds, KeyCode key) { return AddKey(At(atSeconds, true), key); }

ScriptedInput& ScriptedInput::KeyWhen(std::function<bool()> condition, KeyCode key) {
    return AddKey(When(std::move(condition)), key);
}

void ScriptedInput::Attach(InputSystem& input) {
    std::shared_ptr<State> state = state_;
    // Captures the shared state by value and not `this`, so the steps and the progress through
    // them live as long as the feeder does.
    input.AddFeeder([state](InputSystem& system) { Feed(*state, system); });
}

// A closing tap leaves no steps but still has its release waiting, so the script finishes only
// once the next Feed has queued it.
bool ScriptedInput::finished() const {
    return state_->next >= state_->steps.size() && state_->pointersNextFrame.empty() && state_->keysNextFrame.empty();
}

// A PlayWhile step counts until its player returns false; releases still waiting are not counted.
std::size_t ScriptedInput::stepsLeft() const { return state_->steps.size() - state_->next; }

void ScriptedInput::Feed(State& state, InputSystem& input) {
    World* world = World::Current();
    const float now = world != nullptr ? static_cast<float>(world->time().unscaledTime) : 0.0f;
    // The clock starts at the first Feed, not in Attach, so a step at 0 seconds is due in the
    // first frame that is fed.
    if (!state.started) {
        state.started = true;
        state.startTime = now;
    }
    // Waiting releases go ahead of new steps. With two taps of one finger both due, the first call
    // queues Down and the second queues Up, then Down; the other order would press a finger that
    // is still down.
    for (const PointerEvent& p : state.pointersNextFrame) input.QueuePointer(p);
    for (const KeyEvent& k : state.keysNextFrame) input.QueueKey(k);
    state.pointersNextFrame.clear();
    state.keysNextFrame.clear();

    const float elapsed = now - state.startTime;
    while (state.next < state.steps.size()) {
        Step& step = state.steps[state.next];
        // The small tolerance absorbs rounding in the subtraction: an elapsed time of 0.0999999
        // still fires a step set for 0.1.
        const bool due = step.condition ? step.condition() : elapsed + 1e-6f >= step.time;
        if (!due) break;
        if (step.player) {
            std::vector<PointerEvent> events;
            const bool playing = step.player(events);
            // Events are queued before the result is looked at, so those appended by the call that
            // returns false are still delivered.
            for (const PointerEvent& p : events) input.QueuePointer(p);
            // `next` stays put, so the same player is asked again in the next frame.
            if (playing) break;
            ++state.next;
            continue;
        }
        // Read only as the step fires, so a target that has moved since the script was built is
        // hit where it is now.
        if (step.positionAt) step.pointer.position = step.positionAt();
        if (step.isKey) {
            input.QueueKey(step.key);
            if (step.releaseNextFrame) state.keysNextFrame.push_back(KeyEvent{step.key.key, false});
        } else {
            input.QueuePointer(step.pointer);
            if (step.releaseNextFrame) {
                state.pointersNextFrame.push_back(Pointer(step.pointer.fingerId, PointerAction::Up, step.pointer.position));
            }
        }
        ++state.next;
        // A tap's release must land in its own frame before the next step may fire.
        if (step.releaseNextFrame) break;
    }
}

} // namespace engine
