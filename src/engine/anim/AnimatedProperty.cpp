/*
 * Turns the component and property names of a clip track into a typed description of what the
 * track writes. Parse picks one of three routes: the object and its transform, a material
 * property, or a field of a named component. A trailing channel such as ".a" is split off and
 * stored as an axis number, leaving the bare name. Names that fit no form give an empty result
 * and, if the caller asked for it, a reason.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kMaterialPrefix = "material.";

bool Refuse(std::string* whyNot, std::string reason) {
    // Callers may pass null when they only need to know whether parsing worked.
    if (whyNot != nullptr) *whyNot = std::move(reason);
    return false;
}

// "x" -> 0 ... "w" -> 3 and "r" -> 0 ... "a" -> 3; -1 for anything else.
int AxisOf(std::string_view suffix, int count) {
    static constexpr std::array<std::string_view, 4> xyzw{"x", "y", "z", "w"};
    static constexpr std::array<std::string_view, 4> rgba{"r", "g", "b", "a"};
    for (int i = 0; i < count; ++i) {
        // Colour letters count only where four axes are allowed, so a three-axis property rejects
        // "r" while a colour or quaternion takes "r" and "x" alike as 0.
        if (suffix == xyzw[static_cast<std::size_t>(i)] || (count == 4 && suffix == rgba[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

std::optional<AnimatedProperty> ParseTransform(std::string_view property, std::string* whyNot) {
    struct Form {
        std::string_view prefix;
        AnimatedProperty::Kind kind;
        int axes;
    };
    // Each prefix includes its dot, so a bare "localPosition" matches no form and ends in the
    // unknown property message. The axis count makes "localScale.w" fail while "localRotation.w"
    // gives 3.
    static constexpr std::array<Form, 4> forms{{
        {"localPosition.", AnimatedProperty::Kind::LocalPosition, 3},
        {"localEulerAngles.", AnimatedProperty::Kind::LocalEulerAngles, 3},
        {"localRotation.", AnimatedProperty::Kind::LocalRotation, 4},
        {"localScale.", AnimatedProperty::Kind::LocalScale, 3},
    }};
    for (const Form& form : forms) {
        if (!property.starts_with(form.prefix)) continue;
        const std::string_view suffix = property.substr(form.prefix.size());
        const int axis = suffix.size() == 1 ? AxisOf(suffix, form.axes) : -1;
        if (axis < 0) {
            Refuse(whyNot, "'" + std::string(property) + "' names no axis (x, y, z" + (form.axes == 4 ? ", w)" : ")"));
            return std::nullopt;
        }
        AnimatedProperty parsed;
        parsed.kind = form.kind;
        parsed.axis = axis;
        return parsed;
    }
    if (property == "active") {
        AnimatedProperty parsed;
        parsed.kind = AnimatedProperty::Kind::Active;
        return parsed;
    }
    Refuse(whyNot, "unknown property '" + std::string(property) +
                       "' of an object (localPosition.x, localEulerAngles.y, localRotation.w, localScale.z, active; name a component for others)");
    return std::nullopt;
}

std::optional<AnimatedProperty> ParseMaterial(std::string_view component, std::string_view rest, std::string* whyNot) {
    AnimatedProperty parsed;
    parsed.component = std::string(component);
    parsed.kind = AnimatedProperty::Kind::MaterialFloat;
    // The last dot separates the channel: "_Color.a" becomes the name "_Color" with axis 3, while
    // "_Cutoff" has no dot and stays a MaterialFloat.
    const std::size_t dot = rest.rfind('.');
    if (dot != std::string_view::npos) {
        const int channel = AxisOf(rest.substr(dot + 1), 4);
        if (channel < 0) {
            Refuse(whyNot, "'" + std::string(rest) + "' names no channel (r, g, b, a or x, y, z, w)");
            return std::nullopt;
        }
        parsed.kind = AnimatedProperty::Kind::MaterialChannel;
        parsed.axis = channel;
        rest = rest.substr(0, dot);
    }
    // Tested after the channel is cut off, so it catches both "material." and "material..a", where
    // nothing is left for the name.
    if (rest.empty()) {
        Refuse(whyNot, "a material property needs a name (material._Color.a)");
        return std::nullopt;
    }
    parsed.name = std::string(rest);
    return parsed;
}

} // namespace

std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view component, std::string_view property, std::string* whyNot) {
    if (property.empty()) {
        Refuse(whyNot, "empty property");
        return std::nullopt;
    }
    // An empty component and "Transform" mean the same, and the result leaves its component empty
    // in both cases.
    if (component.empty() || component == "Transform") return ParseTransform(property, whyNot);
    // Must come before the general field route, which would otherwise read "material._Color.a" as
    // a field called "material._Color".
    if (property.starts_with(kMaterialPrefix)) return ParseMaterial(component, property.substr(kMaterialPrefix.size()), whyNot);
    AnimatedProperty parsed;
    parsed.component = std::string(component);
    // A first guess that holds for names without a dot; a channel found below replaces both the
    // kind and the name.
    parsed.kind = property == "enabled" ? Kind::Enabled : Kind::Field;
    parsed.name = std::string(property);
    if (const std::size_t dot = property.rfind('.'); dot != std::string_view::npos) {
        const int channel = AxisOf(property.substr(dot + 1), 4);
        // A dot in first place would leave an empty field name, so ".a" is refused although its
        // channel is valid.
        if (channel < 0 || dot == 0) {
            Refuse(whyNot, "'" + std::string(property) + "' names no channel of a field (color.a, anchoredPosition.x)");
            return std::nullopt;
        }
        parsed.kind = Kind::FieldChannel;
        parsed.axis = channel;
        // "color.a" ends as FieldChannel with name "color" and axis 3; with several dots
        // everything before the last one stays in the name.
        parsed.name = std::string(property.substr(0, dot));
    }
    return parsed;
}

} // namespace engine
