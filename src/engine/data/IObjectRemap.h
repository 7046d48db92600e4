#pragma once

namespace engine {

class Object;

// Where a clone's references go: the copy of a source object, or null for objects outside the
// cloned subtree (those references keep their target).
class IObjectRemap {
public:
    virtual ~IObjectRemap() = default;
    [[nodiscard]] virtual Object* Map(const Object* source) const = 0;
};

} // namespace engine
