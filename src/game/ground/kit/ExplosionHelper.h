#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class DemolitionRigid;
class ExploderOption;
class Transform;
struct RaycastHit;
} // namespace engine

// Area explosions and their camera shake, shared by the enemies and the scenery. Owns no state.
class ExplosionHelper {
public:
    static constexpr float propPower = 200.0f;  // push of a broken prop's pieces

    // The area damage of an explosion of radius `exRadius` at `exPosition`. For every collider
    // in the sphere (in the order found), each step where it fits:
    // - on the layer "Explosion interaction": a barrel above it goes off; a kinematic body of its
    //   own falls free (and becomes timed debris when tagged "BrknParts"); the first body above it
    //   gets an impulse of 100 (radius 2, upwards 1), a soldier's only 0.1 s after its death;
    // - a prop above it takes `hitValue` (chain, power 200);
    // - an IExplosion above it takes `hitValue` with a record holding only the point (no collider);
    // - an exploder object not on "BrknParts", not hit yet and tagged "Exploder" is cut;
    // - an enemy tank above it takes half of `hitValue` (truncated), once per explosion;
    // - a soldier above it takes `hitValue` (again: it relies on its one-hit-per-frame rule);
    // - the first demolition wall met comes down (ImpactHit), no later one.
    static void ExplosionHit(float exRadius, engine::Vector3 exPosition, int hitValue);

    // Demolishes the wall pieces within 1 unit of `rigid` at the point of `hit`, cut upward, with
    // the house shake and the house's collapse sound.
    static void ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit);

    // Before an object is cut: a record with a crush material gets the burnt fragment material
    // made from it and the object's own main texture; otherwise nothing changes.
    static void UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject);

    // The death shake of a vehicle enemy at `explosionPos`: k = 3 - 2.5 min(0.01 d, 1) with d its
    // distance to the hero (3 at the hero, 0.5 from 100 units on); the main shake's rotation gets
    // power (0.5k, 0.5k, k), speed 20 and times (0.3, 0.3, 0.6), scaled by the global factor.
    // Nothing without a hero or a shake.
    static void ShakeTankExplosion(const engine::Transform& explosionPos);
    // The k above for a distance.
    [[nodiscard]] static float ShakeFactor(float distance);
};
