#pragma once
#include "engine/base/JsonTypes.h"

namespace engine {

class Component;
class GameObject;

// Writes the references met while writing fields. This base has no objects around it (plain
// records, assets): references are written as null. The scene and template writer overrides
// both to write paths or local ids.
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    [[nodiscard]] virtual Json WriteObjectReference(const GameObject& target);
    [[nodiscard]] virtual Json WriteComponentReference(const Component& target);
};

} // namespace engine
