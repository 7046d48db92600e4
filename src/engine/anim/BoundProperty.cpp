#include "engine/anim/BoundProperty.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldTypes.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

Component* FindComponent(GameObject& object, const std::string& typeName) {
    for (const auto& owned : object.components()) {
        if (!owned->IsPendingDestroy() && ComponentRegistry::NameOf(*owned) == typeName) return owned.get();
    }
    return nullptr;
}

// Finds one data field by name; the reference it keeps lasts for the call that made it.
class NamedField final : public FieldVisitor {
public:
    explicit NamedField(const std::string& wanted) : wanted_(wanted) {}
    void Field(const char* name, FieldRef field) override {
        if (found.value == nullptr && wanted_ == name) found = field;
    }
    FieldRef found;

private:
    const std::string& wanted_;
};

bool IsNumericField(const FieldRef& field) {
    return field.type == &FieldTypeOf<float>() || field.type == &FieldTypeOf<int>() || field.type == &FieldTypeOf<bool>() ||
           field.type == &FieldTypeOf<double>();
}

FieldRef FindField(Component& component, const std::string& name) {
    NamedField finder(name);
    component.VisitComponentFields(finder);
    return IsNumericField(finder.found) ? finder.found : FieldRef{};
}

} // namespace

std::optional<BoundProperty> BoundProperty::Bind(GameObject& object, const AnimatedProperty& property, std::string* whyNot) {
    std::string ignored;
    if (whyNot == nullptr) whyNot = &ignored;
    BoundProperty bound;
    bound.property_ = property;
    bound.object_ = &object;
    if (property.kind == Kind::Active) return bound;
    Component* component = FindComponent(object, property.component);
    if (component == nullptr) {
        *whyNot = "'" + object.name() + "' has no " + property.component;
        return std::nullopt;
    }
    bound.component_ = component;
    if (property.kind == Kind::MaterialFloat || property.kind == Kind::MaterialChannel) {
        if (dynamic_cast<Renderer*>(component) != nullptr) return bound;
        *whyNot = property.component + " of '" + object.name() + "' is not a renderer, so it has no material";
        return std::nullopt;
    }
    if (property.kind == Kind::Field) {
        if (const auto* hook = AnimatablePropertyRegistry::Find(property.component, property.name)) bound.hook_ = *hook;
        if (!bound.hook_ && FindField(*component, property.name).value == nullptr) {
            *whyNot = property.component + " of '" + object.name() + "' has no float, int or bool field '" + property.name + "'";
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
    if (hook_) return hook_->get(component);
    const FieldRef field = FindField(component, property_.name);
    if (field.type == &FieldTypeOf<float>()) return *static_cast<const float*>(field.value);
    if (field.type == &FieldTypeOf<double>()) return static_cast<float>(*static_cast<const double*>(field.value));
    if (field.type == &FieldTypeOf<int>()) return static_cast<float>(*static_cast<const int*>(field.value));
    if (field.type == &FieldTypeOf<bool>()) return *static_cast<const bool*>(field.value) ? 1.0f : 0.0f;
    return 0.0f;
}

void BoundProperty::WriteComponent(Component& component, float value) const {
    switch (property_.kind) {
    case Kind::Enabled: component.SetEnabled(value > 0.5f); return;
    case Kind::MaterialFloat: static_cast<Renderer&>(component).material()->SetFloat(property_.name, value); return;
    case Kind::MaterialChannel: {
        Material* material = static_cast<Renderer&>(component).material();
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
    const FieldRef field = FindField(component, property_.name);
    if (field.type == &FieldTypeOf<float>()) *static_cast<float*>(field.value) = value;
    else if (field.type == &FieldTypeOf<double>()) *static_cast<double*>(field.value) = value;
    else if (field.type == &FieldTypeOf<int>()) *static_cast<int*>(field.value) = Mathf::RoundToInt(value);
    else if (field.type == &FieldTypeOf<bool>()) *static_cast<bool*>(field.value) = value > 0.5f;
}

} // namespace engine
