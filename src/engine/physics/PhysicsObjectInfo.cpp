/*
 * Decides from two objects' noted facts and the layer matrix whether they may pair.
 */
#include "engine/physics/PhysicsObjectInfo.h"

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine::detail {

bool PairCanInteract(const PhysicsObjectInfo& a, const PhysicsObjectInfo& b) {
    if (!a.isSolid || !b.isSolid) return false;
    // Two objects without a body share -1, which must not count as the same body.
    if (a.bodyIndex >= 0 && a.bodyIndex == b.bodyIndex) return false;
    if (!LayerCollisionMatrix::AnyCollide(a.layerBits, b.layerBits)) return false;
    if (a.isTrigger || b.isTrigger) return a.hasRigidbody || b.hasRigidbody;
    return a.isDynamic || b.isDynamic;
}

} // namespace engine::detail
