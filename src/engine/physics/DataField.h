#pragma once
#include "engine/data/FieldTypes.h"
#include "engine/data/FieldVisitor.h"

namespace engine::detail {

// The physics settings sit behind setters that keep Bullet in step, and their getters already
// carry the names data uses ("mass", "center"), so the physics components list their data fields
// by hand: each private member goes to the visitor under its data name. Data written this way
// skips the setters' checks, which is why each component checks its settings again when it
// enters the physics world.
template <class T> void VisitDataField(FieldVisitor& visitor, const char* name, T& value) {
    visitor.Field(name, FieldRef{&FieldTypeOf<T>(), &value});
}

} // namespace engine::detail
