#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "game/hero/contracts/IExplosiveBarrel.h"

namespace engine {
class DemolitionRigid;
class ExploderOption;
struct RaycastHit;
} // namespace engine

// The explosive barrel of the campaign levels. Set off by a shot, a pellet, a laser, the drone
// or a blast, it swaps its model for a small burst and explodes at once: everything in its
// radius takes the hero's current damage times `damageMultiplier` (an enemy tank once), loose
// bodies are thrown outwards, the demolition walls around the first one it reaches are cut, and
// other barrels in the radius go off half a second later, so rows of barrels chain. The camera
// shakes by the distance to the hero, and the barrel is gone 3 s after the blast.
//
// The barrel object carries a rigid body, a box collider, its model as child 0 and the tag
// "explosiv" (how another barrel's blast knows it).
class Barrel_explosiv : public engine::Behaviour, public IExplosiveBarrel {
public:
    static constexpr float chainDelaySeconds = 0.5f; // a barrel set off by another's blast waits this long
    static constexpr float propPower = 200.0f;       // push of a hit prop's pieces
    static constexpr float removeAfterSeconds = 3.0f;
    static constexpr float effectSeconds = 7.0f;
    static constexpr float cutForce = 100.0f;
    static constexpr const char* effectPath = "Vfx/Boom_effect_small";
    static constexpr const char* barrelTag = "explosiv";

    float radiusExplosiv = 3.0f; // metres: the area hit, the push's radius and the wall demolition's
    float power = 150.0f;        // impulse of the push on loose bodies
    float upWards = 3.0f;        // upward lift of the push
    float damageMultiplier = 1.0f;
    bool _start = false;         // set off already; a barrel never re-arms
    bool isInHelicopter = false; // scene flag; nothing depends on it
    ENGINE_COMPONENT(Barrel_explosiv, radiusExplosiv, power, upWards, damageMultiplier, _start, isInHelicopter)

    // Properties
    [[nodiscard]] bool IsInHelicopter() const { return isInHelicopter; }
    void SetIsInHelicopter(bool value) { isInHelicopter = value; }

    // Commands
    // Sets the barrel off now; a no-op once it has gone off.
    void startExolosiv() override;
    // Sets the barrel off after `time` seconds of game time (the chain); ends with the barrel.
    void startExolosivTime(float time);
    // Cuts the demolition walls within the blast radius of `impactPoint`, along the barrel's own
    // forward axis (`shootVector` is not used).
    void ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit, engine::Vector3 impactPoint,
                   engine::Vector3 shootVector) const;
    static void UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject);

private:
    void Boom();
    void Shake() const;
    engine::Routine SetOffLater(float seconds);
};
