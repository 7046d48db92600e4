#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sphere cast hit. Safe to keep: the collider is held by handle and reads as
// null once destroyed. A record made by hand (an explosion's centre) has no collider.
struct RaycastHit {
    Vector3 point;        // on the surface that was hit
    Vector3 normal;       // unit, the surface's outward normal at `point`
    float distance = 0.0f; // metres from the cast's origin to the ray's hit, or the sphere's centre at impact
    Ref<Collider> collider;

    // The collider's rigidbody; null for static colliders.
    [[nodiscard]] Rigidbody* rigidbody() const;
    // The rigidbody's transform, else the collider's: the object that was hit.
    [[nodiscard]] Transform* transform() const;
};

} // namespace engine
