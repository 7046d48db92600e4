#pragma once
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// What the plane levels need of their scenes, checked by the content check on every scene file
// and template (naming the file, the object and what is missing) instead of being found missing
// in flight:
// - the hero plane (PlaneController) carries an AirContainer below it, so the enemy planes'
//   routes ride with the hero;
// - an AirContainer has its five box zones, its `splineContainer` and at least one route drawn
//   by hand, each with two points or more and "Spline" in its object's name (so a plane shot
//   down on it leaves it for the next);
// - an AirPlane holds its body container at child 0 with the part the wobble tilts as that
//   container's child 0.
// At run time a plane without its route waits unseen and one without the layout flies stiff.
class PlaneSceneContracts {
public:
    // The first fault of `object` itself (not its children), or nothing.
    [[nodiscard]] static std::optional<std::string> Check(const engine::GameObject& object);
    // Registers Check with the content check; later calls do nothing.
    static void Register();
};
