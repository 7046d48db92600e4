/*
 * Turns queued pointer and key events, in the BeginFrame phase, into the state that holds for that
 * frame. BeginFrame first clears what lasted one frame, then runs the feeders, takes the queues,
 * applies keys and pointers, and tells the listeners last. touches_ and touchChangeTimes_ run in
 * parallel: entry i of one belongs to entry i of the other, so both must grow and shrink together.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void InputSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::BeginFrame) BeginFrame();
}

bool InputSystem::AnyKeyDown() const {
    return mouseDown_ || std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; });
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void InputSystem::BeginFrame() {
    World* world = World::Current();
    const float now = world != nullptr ? static_cast<float>(world->time().unscaledTime) : 0.0f;

    // Fingers that ended last frame are gone; the others are stationary until they move.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            // Going from the back keeps the indices still to be visited valid after an erase.
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchChangeTimes_.erase(touchChangeTimes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
    }
    pressed_.fill(false);
    released_.fill(false);
    mouseDown_ = false;
    mouseUp_ = false;

    // Feeders run after the reset and before the queues are taken, so events they queue count in
    // this frame.
    for (auto& feeder : feeders_) feeder(*this);

    std::vector<PointerEvent> pointers;
    // Swapping leaves the queue empty, so events that a listener queues later wait for the next
    // frame.
    pointers.swap(pendingPointers_);
    std::vector<KeyEvent> keys;
    keys.swap(pendingKeys_);

    for (const KeyEvent& k : keys) {
        const std::size_t i = Index(k.key);
        if (i == 0 || i >= kKeyCount) continue;
        // Compared with held_, so a repeated down is no new press. Down and up within one frame
        // set both pressed_ and released_ and leave the key not held.
        if (k.down && !held_[i]) pressed_[i] = true;
        if (!k.down && held_[i]) released_[i] = true;
        held_[i] = k.down;
    }
    for (const PointerEvent& p : pointers) ApplyPointer(p, now);
    // A separate loop, so listeners see the state after all of the frame's pointer events.
    for (const PointerEvent& p : pointers) {
        for (auto& listener : pointerListeners_) listener(p);
    }
}

void InputSystem::ApplyPointer(const PointerEvent& event, float now) {
    if (event.fingerId == 0) {
        mousePosition_ = event.position;
        if (event.action == PointerAction::Down) {
            mouseDown_ = !mouseHeld_;
            mouseHeld_ = true;
        } else if (event.action == PointerAction::Up || event.action == PointerAction::Cancel) {
            mouseUp_ = mouseHeld_;
            mouseHeld_ = false;
        }
    }
    Touch* touch = FindTouch(event.fingerId);
    if (event.action == PointerAction::Down) {
        if (touch != nullptr) return; // a second press of a held finger changes nothing
        Touch t;
        t.fingerId = event.fingerId;
        t.position = event.position;
        t.rawPosition = event.position;
        t.phase = TouchPhase::Began;
        touches_.push_back(t);
        touchChangeTimes_.push_back(now);
        return;
    }
    if (touch == nullptr) return;
    const std::size_t index = static_cast<std::size_t>(touch - touches_.data());
    touch->deltaTime = now - touchChangeTimes_[index];
    touchChangeTimes_[index] = now;
    // Adds up over the frame: moves from x 10 to 13 and then to 18 give 3 + 5 = 8.
    touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
    touch->position = event.position;
    switch (event.action) {
    case PointerAction::Move:
        // A finger that lands and moves in one frame stays Began, so its start is not missed.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        break;
    case PointerAction::Up: touch->phase = TouchPhase::Ended; break;
    case PointerAction::Cancel: touch->phase = TouchPhase::Canceled; break;
    case PointerAction::Down: break;
    }
}

} // namespace engine
