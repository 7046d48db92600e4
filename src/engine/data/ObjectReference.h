#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class GameObject;

// An object reference as a scene or template file writes it: a path of names from a root object
// of the same file ("Level/Enemies/Mech1/Turret") or a local id given to an object of the file,
// plus, for component fields, which component of that object.
struct ObjectReference {
    std::string path;               // empty when `id` is used
    std::optional<std::int64_t> id; // an object's "id" in the same file
    std::string component;          // registered component type; empty = the first that fits the field
    int index = 0;                  // 0-based among the object's components of that type

    [[nodiscard]] std::string Describe() const;
};

// Puts a resolved target into the field that asked for it. False, with `whyNot` set, when the
// target does not fit the field (e.g. it has no component of the field's type).
using ReferenceAssign = bool (*)(void* field, GameObject& target, const ObjectReference& reference, std::string& whyNot);

} // namespace engine
