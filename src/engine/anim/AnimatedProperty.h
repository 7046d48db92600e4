#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What one track of a clip writes, parsed from its component and property names (see
// AnimationTrack for the forms).
struct AnimatedProperty {
    enum class Kind {
        LocalPosition,
        LocalEulerAngles,
        LocalRotation, // one component of a quaternion
        LocalScale,
        Active,        // the object's own active flag: on above 0.5
        Enabled,       // the component's enabled flag: on above 0.5
        MaterialFloat,
        MaterialChannel, // one channel of a material colour or vector
        Field,           // a float, int or bool data field of the component (or a registered property)
        FieldChannel,    // one channel of a colour or vector data field (a graphic's colour, a rect's size)
    };

    Kind kind = Kind::LocalPosition;
    int axis = 0;          // 0..2 for the vector kinds, 0..3 for quaternions and channels
    std::string component; // registered component type name; empty for the object and its transform
    std::string name;      // the material property or the field, without its channel

    // Null with the reason in `whyNot` when the names do not form a property.
    [[nodiscard]] static std::optional<AnimatedProperty> Parse(std::string_view component, std::string_view property,
                                                               std::string* whyNot = nullptr);

    [[nodiscard]] bool IsTransform() const { return kind <= Kind::LocalScale; }
    [[nodiscard]] bool IsRotation() const { return kind == Kind::LocalEulerAngles || kind == Kind::LocalRotation; }
};

} // namespace engine
