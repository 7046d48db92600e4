#pragma once
#include <cstdint>

namespace engine {
class Component;
}

namespace engine::detail {

// The optional callbacks of a component class, as bits: the frame loop and the physics world
// visit a component only for the callbacks its class overrides.
enum CallbackBits : std::uint32_t {
    kFixedUpdateBit = 1u << 0,
    kUpdateBit = 1u << 1,
    kLateUpdateBit = 1u << 2,
    kContactBits = 1u << 3, // any of the collision or trigger callbacks
};

// One of FixedUpdate, Update or LateUpdate of a given component, called without a vtable
// lookup: the dense update lists keep it so that a pass touches only what the callback touches.
using UpdateCall = void (*)(Component*);

struct UpdateCalls {
    UpdateCall fixedUpdate = nullptr; // null where the class does not override the callback
    UpdateCall update = nullptr;
    UpdateCall lateUpdate = nullptr;
};

// Works out which of the callbacks above the component's class overrides. Compilers that
// cannot tell report every callback as overridden, which only costs speed.
[[nodiscard]] std::uint32_t OverriddenCallbacks(Component& component);
// The update callbacks of the component's class that it overrides.
[[nodiscard]] UpdateCalls ResolveUpdateCalls(Component& component);

} // namespace engine::detail
