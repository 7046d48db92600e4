#pragma once
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// What the top-view bullets and tanks need of the templates they sit on, checked by the content
// check on every scene file and template (naming the file, the object and what is missing)
// rather than found missing when a shot flies:
// - a straight bullet (StandartBulletTV) or a placed bullet (BaseCamp::Bullet) sits two levels
//   below its root under a beam (Custom_Laser) with the trail drawn (_oldLaserSystem off) from a
//   tail point, and shows its body as child 0;
// - a laser (LaserTV) sits two levels below its root with its beam's line renderer on itself or
//   an ancestor; a chain hop (LaserChainTV) two levels below its root under a Custom_Laser
//   whose object carries the line;
// - a rocket (BaseCamp::RocketTV) and a homing bolt (HomingBulletTV) show their body as child 0,
//   and the rocket has its trail;
// - a bomblet (BuckTV) has its visible bomblet at child 1, a sphere collider, a rigid body and
//   its blast template;
// - a tank's TankParamsTV names at least one fire point.
// At run time the bullets skip what is missing instead (no tail, no beam, no blast).
class FightSceneContracts {
public:
    // The first fault of `object` itself (not its children), or nothing.
    [[nodiscard]] static std::optional<std::string> Check(const engine::GameObject& object);
    // Registers Check with the content check; later calls do nothing.
    static void Register();
};
