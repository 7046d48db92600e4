#pragma once
#include "engine/base/Fields.h"
#include "engine/data/FieldTypes.h"
#include "engine/data/FieldVisitor.h"

// Declares, once, the data fields of a component, inside its class (public section):
//
//     class Mech : public engine::Behaviour {
//     public:
//         float speed = 5.0f;
//         engine::Ref<WaypointCircuit> circuit;
//         ENGINE_COMPONENT(Mech, speed, circuit)
//     };
//
// It gives ENGINE_FIELDS (so the component is also a JSON record), TypeName() and the type-erased
// VisitComponentFields that scene files, clones and dumps use. Register the type under the same
// name: ComponentRegistry::Register<Mech>("Mech"). A derived component lists the base's fields it
// wants again (they are members too). Fields keep their in-class defaults when data omits them.
//
// The inline form needs the target types of Ref and AssetRef fields complete wherever the header
// is included. A header that only forward-declares them uses the split form instead:
//     ENGINE_COMPONENT_DECLARE(Mech, speed, circuit)   // in the class
//     ENGINE_COMPONENT_DEFINE(Mech)                    // in Mech.cpp, at namespace scope
#define ENGINE_COMPONENT(Type, ...)                                                                \
    ENGINE_FIELDS(Type __VA_OPT__(, ) __VA_ARGS__)                                                 \
    [[nodiscard]] const char* TypeName() const override { return #Type; }                          \
    void VisitComponentFields(::engine::FieldVisitor& engineFieldVisitor) override {               \
        ::engine::detail::VisitErasedFields(*this, engineFieldVisitor);                            \
    }

#define ENGINE_COMPONENT_DECLARE(Type, ...)                                                        \
    ENGINE_FIELDS(Type __VA_OPT__(, ) __VA_ARGS__)                                                 \
    [[nodiscard]] const char* TypeName() const override { return #Type; }                          \
    void VisitComponentFields(::engine::FieldVisitor& engineFieldVisitor) override;

#define ENGINE_COMPONENT_DEFINE(Type)                                                              \
    void Type::VisitComponentFields(::engine::FieldVisitor& engineFieldVisitor) {                  \
        ::engine::detail::VisitErasedFields(*this, engineFieldVisitor);                            \
    }

namespace engine::detail {

struct ErasingFieldVisitor {
    FieldVisitor& visitor;
    template <class F> void Field(const char* name, F& value) { visitor.Field(name, FieldRef{&FieldTypeOf<F>(), &value}); }
};

template <class T> void VisitErasedFields(T& component, FieldVisitor& visitor) {
    ErasingFieldVisitor erasing{visitor};
    component.VisitFields(erasing);
}

} // namespace engine::detail
