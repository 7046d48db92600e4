#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Delivers UI events to the handler interfaces on components. A handler that throws is logged
// and the others still run.
class ExecuteEvents {
public:
    // Whether an enabled component of `object` implements Handler.
    template <class Handler> [[nodiscard]] static bool CanHandle(const GameObject& object);
    // `start` or the nearest object above it that can handle the event; null when none can.
    template <class Handler> [[nodiscard]] static GameObject* GetEventHandler(GameObject* start);
    // Calls `call(handler)` on every enabled component of `target` implementing Handler.
    // Returns whether there was any.
    template <class Handler, class Call> static bool Execute(GameObject* target, Call call);
    // Execute on GetEventHandler(start); returns the object that handled it, or null.
    template <class Handler, class Call> static GameObject* ExecuteHierarchy(GameObject* start, Call call);

private:
    static void ReportFailure(const GameObject& target, const char* what);
};

template <class Handler>
bool ExecuteEvents::CanHandle(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->IsPendingDestroy() || !component->isActiveAndEnabled()) continue;
        if (dynamic_cast<Handler*>(component.get()) != nullptr) return true;
    }
    return false;
}

template <class Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent()) {
        if (CanHandle<Handler>(*o)) return o;
    }
    return nullptr;
}

template <class Handler, class Call>
bool ExecuteEvents::Execute(GameObject* target, Call call) {
    if (target == nullptr || !target->activeInHierarchy()) return false;
    // Handlers may add or destroy components; walk a snapshot and re-check each one.
    std::vector<Ref<Component>> snapshot;
    for (const auto& component : target->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) snapshot.emplace_back(component.get());
    }
    bool handled = false;
    for (const Ref<Component>& ref : snapshot) {
        Component* component = ref.Get();
        if (component == nullptr || component->IsPendingDestroy() || !component->isActiveAndEnabled()) continue;
        handled = true;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& e) {
            ReportFailure(*target, e.what());
        } catch (...) {
            ReportFailure(*target, "unknown exception");
        }
    }
    return handled;
}

template <class Handler, class Call>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* handler = GetEventHandler<Handler>(start);
    if (handler == nullptr) return nullptr;
    Execute<Handler>(handler, call);
    return handler;
}

} // namespace engine
