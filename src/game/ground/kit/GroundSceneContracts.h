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
// - a Soldier holds its rig at child 0 with the root bone as its child 0, and has its firePoint,
//   a lookPoint with a child 0 to look at, and its weapon; an IdleSoldier has the rig too;
// - a Jeep holds its body meshes under child 0 and its health bar at child 4, a gunner carrying a
//   Soldier below it and a driver; the rider ragdoll template has unique node names, each found
//   in both riders (it takes their pose by name);
// - a Robot has its rig at child 0 and its body at child 1, at least 13 bones in `skelet`, the
//   three parts of `body` (the head with its skull, three armour groups and a sphere collider),
//   both eye beams with their end point, `targetLook` and a health bar of 4 children;
// - the level's TargetsContainer has hit points and miss points with at least one point each,
//   since enemies pick a random child of them.
// At run time the enemies skip what is missing instead (no bar, no shot).
class GroundSceneContracts {
public:
    static constexpr int robotBones = 13; // the hero's homing shots fall back on bone 12

    // The first fault of `object` itself (not its children), or nothing.
    [[nodiscard]] static std::optional<std::string> Check(const engine::GameObject& object);
    // Registers Check with the content check; later calls do nothing.
    static void Register();
};
