#pragma once
#include <optional>
#include <string>

#include "engine/anim/AnimatablePropertyRegistry.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// A non-transform property of a clip track tied to the live object it writes: an active flag, a
// component's enabled flag, a float or colour channel of a renderer's own material, a float,
// int or bool field of a component, or one channel of a component's colour or vector field. It reads as dead once its object or component is destroyed.
class BoundProperty {
public:
    // Null, with the reason in `whyNot`, when the object lacks the component or the field.
    [[nodiscard]] static std::optional<BoundProperty> Bind(GameObject& object, const AnimatedProperty& property, std::string* whyNot);

    [[nodiscard]] bool IsAlive() const;
    // The property's value now; 0 when it is gone.
    [[nodiscard]] float Read() const;
    // Flags turn on above 0.5; ints round to the nearest.
    void Write(float value) const;
    [[nodiscard]] bool SameTarget(const BoundProperty& other) const;

private:
    BoundProperty() = default;
    [[nodiscard]] float ReadComponent(Component& component) const;
    void WriteComponent(Component& component, float value) const;

    AnimatedProperty property_;
    Ref<GameObject> object_;
    Ref<Component> component_;
    std::optional<AnimatablePropertyRegistry::Accessors> hook_;
};

} // namespace engine
