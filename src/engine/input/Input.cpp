/*
 * Answers input queries from the InputSystem of the current world, which is looked up again on
 * each call, so a change of world takes effect at once. With no world or no InputSystem, queries
 * give a neutral result: false, the zero vector or no touches.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const InputSystem* System() {
    World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<InputSystem>() : nullptr;
}

// touches() returns a reference, so the empty case needs a list that outlives the call.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

} // namespace

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // An index out of range gives a default Touch, whose finger 0 and phase Began look like a real
    // press, so callers should check touchCount first.
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    const InputSystem* s = System();
    return s != nullptr ? s->touches() : NoTouches();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    // Only button 0 is answered; other numbers read as not held.
    return button == 0 && s != nullptr && s->MouseHeld();
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return button == 0 && s != nullptr && s->MouseDown();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return button == 0 && s != nullptr && s->MouseUp();
}

Vector2 Input::mousePosition() {
    const InputSystem* s = System();
    return s != nullptr ? s->MousePosition() : Vector2::zero;
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = System();
    return s != nullptr && s->Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = System();
    return s != nullptr && s->KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = System();
    return s != nullptr && s->KeyUp(key);
}

bool Input::anyKeyDown() {
    const InputSystem* s = System();
    return s != nullptr && s->AnyKeyDown();
}

} // namespace engine
