#pragma once
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldLocal.h"

namespace engine {

// Which one of several per-scene singletons serves.
enum class SceneClaim {
    Newest,      // each one that wakes takes over
    FirstLiving, // the one that wakes while no other lives keeps it
};

// How a later copy of a persistent singleton goes.
enum class DuplicateRemoval {
    Object,    // its whole object is destroyed
    Component, // only the copy itself; the rest of its object stays
};

// The one place a component singleton keeps its instance, per world, behind its class's
// accessor. A persistent singleton (a manager of the first scene) keeps the first instance that
// wakes: that one survives scene loads, a later copy removes itself. A per-scene singleton (a
// level's HUD or camera rig) ends with its scene. Both read null once the instance is destroyed.
// T is the component's class or a contract it implements.
template <class T> class Singleton {
public:
    // The instance; null before one claimed and after it is destroyed.
    [[nodiscard]] static T* Get();
    [[nodiscard]] static bool Is(const T& self) { return Get() == &self; }

    // From Awake. True when `self` is (now) the instance and its object survives scene loads;
    // false for a later copy, which is then destroyed as `removal` says.
    static bool ClaimPersistent(T& self, DuplicateRemoval removal = DuplicateRemoval::Object);
    // From Awake: `self` serves until its scene ends, unless `claim` keeps an earlier one that
    // still lives. True when `self` serves.
    static bool ClaimForScene(T& self, SceneClaim claim = SceneClaim::Newest);
    // From OnDestroy: `self` stops serving (nothing when another one serves).
    static void Release(const T& self);

private:
    struct Slot {
        Ref<Component> instance;
    };
    [[nodiscard]] static Component* AsComponent(T& self);
};

template <class T> T* Singleton<T>::Get() {
    Component* instance = WorldLocal<Slot>().instance.Get();
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(instance);
    else return dynamic_cast<T*>(instance);
}

template <class T> Component* Singleton<T>::AsComponent(T& self) {
    if constexpr (std::is_base_of_v<Component, T>) return &self;
    else return dynamic_cast<Component*>(&self);
}

template <class T> bool Singleton<T>::ClaimPersistent(T& self, DuplicateRemoval removal) {
    Component* component = AsComponent(self);
    if (component == nullptr) return false;
    if (T* first = Get(); first != nullptr && first != &self) {
        if (removal == DuplicateRemoval::Object) Object::Destroy(component->gameObject());
        else Object::Destroy(component);
        return false;
    }
    WorldLocal<Slot>().instance = component;
    SceneManager::DontDestroyOnLoad(component->gameObject());
    return true;
}

template <class T> bool Singleton<T>::ClaimForScene(T& self, SceneClaim claim) {
    Component* component = AsComponent(self);
    if (component == nullptr) return false;
    if (claim == SceneClaim::FirstLiving && Get() != nullptr && Get() != &self) return false;
    WorldLocal<Slot>().instance = component;
    return true;
}

template <class T> void Singleton<T>::Release(const T& self) {
    if (Is(self)) WorldLocal<Slot>().instance.Reset();
}

} // namespace engine
