#pragma once
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// What the ground enemies need of the scene around them, checked by the content check on every
// scene file and template (naming the file, the object and what is missing) instead of being
// found missing in the middle of a level:
// - a Mech holds its health bar at child 2, with at least three children (red fill at 2, orange
//   at 1);
// - the level's TargetsContainer has hit points and miss points with at least one point each,
//   since enemies pick a random child of them.
// At run time the enemies skip what is missing instead (no bar, no shot).
class GroundSceneContracts {
public:
    // The first fault of `object` itself (not its children), or nothing.
    [[nodiscard]] static std::optional<std::string> Check(const engine::GameObject& object);
    // Registers Check with the content check; later calls do nothing.
    static void Register();
};
