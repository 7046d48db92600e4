#include "engine/core/OverriddenCallbacks.h"

#include "engine/core/Component.h"

namespace engine::detail {
namespace {

#if defined(__GNUC__) && !defined(__clang__)
// g++ turns a member function pointer bound to an object into the address of the function a
// virtual call would run (a thunk that adjusts `this` where the class needs one), and a constant
// one into the class's own function; a class overrides a callback exactly when the two differ.
// The pointer must be a constant (a template argument): one held in a variable converts to its
// vtable offset instead.
// The conversions are checked where the templates are used, further down this file.
#pragma GCC diagnostic ignored "-Wpmf-conversions"
template <auto Callback, class... Args>
auto Resolved(Component& component) {
    using Function = void (*)(Component*, Args...);
    const auto final = (Function)(component.*Callback);
    return final != (Function)(Callback) ? final : nullptr;
}

template <void (Component::*Callback)()>
UpdateCall ResolvedUpdate(Component& component) {
    return Resolved<Callback>(component);
}
#else
template <auto Callback, class... Args>
const void* Resolved(Component&) {
    static const int overridden = 0;
    return &overridden;
}

template <void (Component::*Callback)()>
UpdateCall ResolvedUpdate(Component&) {
    return [](Component* c) { (c->*Callback)(); };
}
#endif

template <void (Component::*Callback)(const Collision&)>
bool OverridesContact(Component& component) {
    return Resolved<Callback, const Collision&>(component) != nullptr;
}

template <void (Component::*Callback)(Collider*)>
bool OverridesTrigger(Component& component) {
    return Resolved<Callback, Collider*>(component) != nullptr;
}

} // namespace

UpdateCalls ResolveUpdateCalls(Component& c) {
    return {ResolvedUpdate<&Component::FixedUpdate>(c), ResolvedUpdate<&Component::Update>(c),
            ResolvedUpdate<&Component::LateUpdate>(c)};
}

std::uint32_t OverriddenCallbacks(Component& c) {
    const UpdateCalls calls = ResolveUpdateCalls(c);
    std::uint32_t bits = 0;
    if (calls.fixedUpdate != nullptr) bits |= kFixedUpdateBit;
    if (calls.update != nullptr) bits |= kUpdateBit;
    if (calls.lateUpdate != nullptr) bits |= kLateUpdateBit;
    if (OverridesContact<&Component::OnCollisionEnter>(c) || OverridesContact<&Component::OnCollisionStay>(c) ||
        OverridesContact<&Component::OnCollisionExit>(c) || OverridesTrigger<&Component::OnTriggerEnter>(c) ||
        OverridesTrigger<&Component::OnTriggerStay>(c) || OverridesTrigger<&Component::OnTriggerExit>(c)) {
        bits |= kContactBits;
    }
    return bits;
}

} // namespace engine::detail
