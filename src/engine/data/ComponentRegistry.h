#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Component types by the name scene files use ("Mech", "MeshRenderer"). Each module registers
// its own types in one function (RegisterRenderComponents(), ...), one line per type:
//     ComponentRegistry::Register<Mech>("Mech");
// Registration is explicit rather than from static initialisers, which a static library drops
// when nothing else in their file is referenced. The registry is process-wide; registering the
// same type under the same name again does nothing.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    // Registration
    template <class T> static void Register(std::string name);

    // Queries
    // A new component of the named type, or null when the name is unknown (or Transform, which
    // every object has and data sets through the object's pose).
    [[nodiscard]] static std::unique_ptr<Component> Create(std::string_view name);
    // A new component of the same type as `original`; null when its type is not registered.
    [[nodiscard]] static std::unique_ptr<Component> CreateLike(const Component& original);
    [[nodiscard]] static bool IsRegistered(std::string_view name);
    // The registered name of the component's type, else its TypeName().
    [[nodiscard]] static std::string NameOf(const Component& component);
    // The registered name of T, else "component of the field's type" (for messages).
    template <class T> [[nodiscard]] static std::string NameOfType();
    // Sorted.
    [[nodiscard]] static std::vector<std::string> Names();

private:
    static void Add(std::string name, std::type_index type, Factory factory);
    [[nodiscard]] static const std::string* FindName(std::type_index type);
    template <class T> static std::unique_ptr<Component> Make() { return std::make_unique<T>(); }
};

template <class T> void ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered component needs a default constructor: data sets its fields afterwards");
    Add(std::move(name), std::type_index(typeid(T)), &Make<T>);
}

template <class T> std::string ComponentRegistry::NameOfType() {
    const std::string* name = FindName(std::type_index(typeid(T)));
    return name != nullptr ? *name : "component of the field's type";
}

} // namespace engine
