/*
 * Looks up the collider through its handle at each call, so once the collider is destroyed both
 * lookups give null rather than a stale pointer.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* hit = collider.Get();
    return hit != nullptr ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (const Rigidbody* body = rigidbody()) return body->transform();
    const Collider* hit = collider.Get();
    return hit != nullptr ? hit->transform() : nullptr;
}

} // namespace engine
