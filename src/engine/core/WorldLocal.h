#pragma once
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

template <class T> class WorldLocalSlot final : public Subsystem {
public:
    T value{};
};

// Outside any world there is one value per type, so a tool that reads content without running
// a game still gets usable state.
template <class T> T& DetachedWorldLocal() {
    static T value{};
    static const bool warned = [] {
        Debug::LogWarning(std::string("WorldLocal: ") + typeid(T).name() +
                          " was used outside any world; it is shared until a world exists");
        return true;
    }();
    (void)warned;
    return value;
}

} // namespace detail

// A value that every world holds once: made on first use, destroyed with its world. Game state
// that would otherwise sit in statics lives here, so each world (a run, a test) starts clean.
// T's destructor must not reach another world-local value: the world is taking its values down.
template <class T> [[nodiscard]] T& WorldLocal() {
    if (World* world = World::Current()) return world->GetSubsystem<detail::WorldLocalSlot<T>>().value;
    return detail::DetachedWorldLocal<T>();
}

} // namespace engine
