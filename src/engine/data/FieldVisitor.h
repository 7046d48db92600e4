#pragma once
#include "engine/base/JsonTypes.h"

namespace engine {

class FieldReader;
class FieldWriter;
class IObjectRemap;

// What the data layer can do with one C++ field type, without knowing the type: write it as
// JSON, read it back (strictly: unknown keys and wrong types are faults), copy it, and re-target
// the object references it holds after a clone. One table per type (FieldTypeOf<T>()).
struct FieldType {
    Json (*write)(const void* value, FieldWriter& writer);
    bool (*read)(const Json& in, void* value, FieldReader& reader);
    void (*copy)(const void* from, void* to);
    // Null for types that can hold no object references, so clones skip them.
    void (*remap)(void* value, const IObjectRemap& remap);
};

// One field of a live object: its type's table and its address. Lasts one call.
struct FieldRef {
    const FieldType* type = nullptr;
    void* value = nullptr;
};

// Receives the data fields of a component (Component::VisitComponentFields).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // Called once per declared field, in declaration order.
    virtual void Field(const char* name, FieldRef field) = 0;
};

} // namespace engine
