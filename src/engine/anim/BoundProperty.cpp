/*
 * Ties an animated property to a live object and then reads or writes it as a single float.
 * Binding does the lookups and type checks once and reports a refusal as text; reads and writes
 * afterwards go through the stored references and do nothing, or give 0, once the target is gone.
 * The property's kind picks the route: the object's active flag, the component's enabled flag, the
 * renderer's material, a registered accessor pair, or a field found by name. Field routes look the
 * name up again through a visitor on each access, so no field address is kept between calls.
 */
#include "engine/anim/BoundProperty.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldTypes.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

// With several components of the same type the first one not pending destruction wins, so a track
// cannot address the second.
Component* FindComponent(GameObject& object, const std::string& typeName) {
    for (const auto& owned : object.components()) {
        if (!owned->IsPendingDestroy() && ComponentRegistry::NameOf(*owned) == typeName) return owned.get();
    }
    return nullptr;
}

// Hands one data field, found by name, to `use` while the component visits its fields, so a
// component that applies its fields after a visit (a RectTransform placing itself) takes a
// written value at once. The reference lasts for the call only.
class FieldAccess final : public FieldVisitor {
public:
    // Both arguments are held by reference, so they must outlive the visit; VisitField keeps the
    // visitor within one call for that reason.
    FieldAccess(const std::string& wanted, const std::function<void(FieldRef)>& use) : wanted_(wanted), use_(use) {}
    void Field(const char* name, FieldRef field) override {
        // The first field of that name is used and a later one with the same name is ignored.
        if (found_ || wanted_ != name) return;
        found_ = true;
        use_(field);
    }

private:
    const std::string& wanted_;
    const std::function<void(FieldRef)>& use_;
    bool found_ = false;
};

void VisitField(Component& component, const std::string& name, const std::function<void(FieldRef)>& use) {
    FieldAccess access(name, use);
    component.VisitComponentFields(access);
}

// Must accept the same types that ReadNumber and WriteNumber handle: a type added only here would
// bind, then read as 0 and drop its writes.
bool IsNumericField(const FieldRef& field) {
    return field.type == &FieldTypeOf<float>() || field.type == &FieldTypeOf<int>() || field.type == &FieldTypeOf<bool>() ||
           field.type == &FieldTypeOf<double>();
}

// The channels of a colour or vector field; 0 for any other kind of field.
int ChannelCount(const FieldRef& field) {
    if (field.type == &FieldTypeOf<Color>() || field.type == &FieldTypeOf<Vector4>()) return 4;
    if (field.type == &FieldTypeOf<Vector3>()) return 3;
    if (field.type == &FieldTypeOf<Vector2>()) return 2;
    return 0;
}

// Expects a colour or vector field and an axis below ChannelCount, and checks neither: axis 2 on a
// Vector2 would land on y, and any other type would be treated as a Vector2.
float& ChannelOf(const FieldRef& field, int axis) {
    if (field.type == &FieldTypeOf<Color>()) {
        Color& c = *static_cast<Color*>(field.value);
        return axis == 0 ? c.r : axis == 1 ? c.g : axis == 2 ? c.b : c.a;
    }
    if (field.type == &FieldTypeOf<Vector4>()) {
        Vector4& v = *static_cast<Vector4*>(field.value);
        return axis == 0 ? v.x : axis == 1 ? v.y : axis == 2 ? v.z : v.w;
    }
    if (field.type == &FieldTypeOf<Vector3>()) {
        Vector3& v = *static_cast<Vector3*>(field.value);
        return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    }
    Vector2& v = *static_cast<Vector2*>(field.value);
    return axis == 0 ? v.x : v.y;
}

// Why the component's field cannot take the property; empty when it can.
std::string FieldRefusal(Component& component, const AnimatedProperty& property) {
    const bool channel = property.kind == AnimatedProperty::Kind::FieldChannel;
    // Starts out refused because the callback below never runs when the component has no field of
    // that name.
    std::string refusal = channel ? "has no colour or vector field '" + property.name + "'"
                                  : "has no float, int or bool field '" + property.name + "'";
    VisitField(component, property.name, [&](FieldRef field) {
        if (!channel && IsNumericField(field)) refusal.clear();
        if (channel && property.axis < ChannelCount(field)) refusal.clear();
        // Axis 3 on a Vector3 field gets this message, since its count is 3; a float field has a
        // count of 0 and keeps the first one.
        if (channel && ChannelCount(field) > 0 && property.axis >= ChannelCount(field)) {
            refusal = "'" + property.name + "' has no channel " + std::to_string(property.axis);
        }
    });
    return refusal;
}

float ReadNumber(const FieldRef& field) {
    if (field.type == &FieldTypeOf<float>()) return *static_cast<const float*>(field.value);
    if (field.type == &FieldTypeOf<double>()) return static_cast<float>(*static_cast<const double*>(field.value));
    // Large ints lose precision here: 16777217 reads back as 16777216.
    if (field.type == &FieldTypeOf<int>()) return static_cast<float>(*static_cast<const int*>(field.value));
    if (field.type == &FieldTypeOf<bool>()) return *static_cast<const bool*>(field.value) ? 1.0f : 0.0f;
    return 0.0f;
}

void WriteNumber(const FieldRef& field, float value) {
    if (field.type == &FieldTypeOf<float>()) *static_cast<float*>(field.value) = value;
    else if (field.type == &FieldTypeOf<double>()) *static_cast<double*>(field.value) = value;
    else if (field.type == &FieldTypeOf<int>()) *static_cast<int*>(field.value) = Mathf::RoundToInt(value);
    else if (field.type == &FieldTypeOf<bool>()) *static_cast<bool*>(field.value) = value > 0.5f;
}

} // namespace

std::optional<BoundProperty> BoundProperty::Bind(GameObject& object, const AnimatedProperty& property, std::string* whyNot) {
    std::string ignored;
    // Lets the failure paths below write the reason without testing for null.
    if (whyNot == nullptr) whyNot = &ignored;
    BoundProperty bound;
    bound.property_ = property;
    bound.object_ = &object;
    // An active flag needs no component, so component_ stays null and IsAlive looks at the object
    // instead.
    if (property.kind == Kind::Active) return bound;
    Component* component = FindComponent(object, property.component);
    if (component == nullptr) {
        *whyNot = "'" + object.name() + "' has no " + property.component;
        return std::nullopt;
    }
    bound.component_ = component;
    if (property.kind == Kind::MaterialFloat || property.kind == Kind::MaterialChannel) {
        // ReadComponent and WriteComponent cast to Renderer without checking, relying on this
        // test. The property name is not looked up in the material here.
        if (dynamic_cast<Renderer*>(component) != nullptr) return bound;
        *whyNot = property.component + " of '" + object.name() + "' is not a renderer, so it has no material";
        return std::nullopt;
    }
    if (property.kind == Kind::Field) {
        // An accessor pair takes precedence over a field of the same name, and it skips the field
        // check below, so it can expose a name that is no field at all.
        if (const auto* hook = AnimatablePropertyRegistry::Find(property.component, property.name)) bound.hook_ = *hook;
    }
    if ((property.kind == Kind::Field && !bound.hook_) || property.kind == Kind::FieldChannel) {
        if (const std::string refusal = FieldRefusal(*component, property); !refusal.empty()) {
            *whyNot = property.component + " of '" + object.name() + "' " + refusal;
            return std::nullopt;
        }
    }
    return bound;
}

bool BoundProperty::IsAlive() const { return property_.kind == Kind::Active ? !object_.IsNull() : !component_.IsNull(); }

bool BoundProperty::SameTarget(const BoundProperty& other) const {
    return property_.kind == other.property_.kind && property_.axis == other.property_.axis && property_.name == other.property_.name &&
           object_ == other.object_ && component_ == other.component_;
}

// A dead target and a real value of 0 look the same here; IsAlive tells them apart.
float BoundProperty::Read() const {
    if (property_.kind == Kind::Active) {
        const GameObject* object = object_.Get();
        return object != nullptr && object->activeSelf() ? 1.0f : 0.0f;
    }
    Component* component = component_.Get();
    return component != nullptr ? ReadComponent(*component) : 0.0f;
}

void BoundProperty::Write(float value) const {
    if (property_.kind == Kind::Active) {
        if (GameObject* object = object_.Get()) object->SetActive(value > 0.5f);
        return;
    }
    if (Component* component = component_.Get()) WriteComponent(*component, value);
}

float BoundProperty::ReadComponent(Component& component) const {
    switch (property_.kind) {
    case Kind::Enabled: return component.enabled() ? 1.0f : 0.0f;
    case Kind::MaterialFloat: return static_cast<Renderer&>(component).material()->GetFloat(property_.name);
    case Kind::MaterialChannel: return static_cast<Renderer&>(component).material()->GetVector(property_.name)[property_.axis];
    default: break;
    }
    // Set only for the Field kind, so a colour or vector channel always goes through the visit
    // below.
    if (hook_) return hook_->get(component);
    float value = 0.0f;
    const bool channel = property_.kind == Kind::FieldChannel;
    const int axis = property_.axis;
    // Reading uses the same non-const visit as writing, so whatever a component does after its
    // fields are visited happens on reads too.
    VisitField(component, property_.name, [&](FieldRef field) {
        if (!channel) value = ReadNumber(field);
        else if (axis < ChannelCount(field)) value = ChannelOf(field, axis);
    });
    return value;
}

void BoundProperty::WriteComponent(Component& component, float value) const {
    switch (property_.kind) {
    case Kind::Enabled: component.SetEnabled(value > 0.5f); return;
    case Kind::MaterialFloat: static_cast<Renderer&>(component).material()->SetFloat(property_.name, value); return;
    case Kind::MaterialChannel: {
        Material* material = static_cast<Renderer&>(component).material();
        // The material takes whole vectors, so the other channels are read back first: writing 0.5
        // to axis 1 of (1, 0, 0, 1) stores (1, 0.5, 0, 1). Tracks on different channels of one
        // property therefore do not undo each other.
        Vector4 channels = material->GetVector(property_.name);
        channels[property_.axis] = value;
        material->SetVector(property_.name, channels);
        return;
    }
    default: break;
    }
    if (hook_) {
        hook_->set(component, value);
        return;
    }
    const bool channel = property_.kind == Kind::FieldChannel;
    const int axis = property_.axis;
    // Each channel write is a visit of its own, so a colour driven by four tracks visits the
    // component's fields four times. The axis is tested again because ChannelOf does not check it.
    VisitField(component, property_.name, [&](FieldRef field) {
        if (!channel) WriteNumber(field, value);
        else if (axis < ChannelCount(field)) ChannelOf(field, axis) = value;
    });
}

} // namespace engine
