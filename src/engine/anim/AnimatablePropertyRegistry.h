#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

// How clips reach a float property of a component type that has no data field for it (a UI
// group's alpha, an image's fill). Modules above the animation register theirs once:
//     AnimatablePropertyRegistry::Register("CanvasGroup", "alpha", {get, set});
// A registered property wins over a data field of the same name. Process-wide.
class AnimatablePropertyRegistry {
public:
    struct Accessors {
        std::function<float(const Component&)> get;
        std::function<void(Component&, float)> set;
    };

    // Both accessors are needed; registering the same type and property again replaces them.
    static void Register(std::string componentType, std::string property, Accessors accessors);
    // Null when nothing is registered under the names.
    [[nodiscard]] static const Accessors* Find(std::string_view componentType, std::string_view property);
};

} // namespace engine
