/*
 * Keeps a ball's centre and radius unscaled and takes the object's scale as an argument, so the
 * built shape and the closest-point query both get their size from WorldRadius. Both setters
 * report the change through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/DataField.h"

namespace engine {

void SphereCollider::VisitComponentFields(FieldVisitor& visitor) {
    Collider::VisitComponentFields(visitor);
    detail::VisitDataField(visitor, "center", center_);
    detail::VisitDataField(visitor, "radius", radius_);
}

void SphereCollider::CheckSettings() { radius_ = Mathf::Abs(radius_); }

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = Mathf::Abs(radius);
    ShapeChanged();
}

// Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; a mirrored axis counts by its magnitude.
float SphereCollider::WorldRadius(Vector3 scale) const {
    const float largest = std::max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
    return radius_ * largest;
}

detail::ColliderShape SphereCollider::BuildShape(Vector3 scale) const {
    // A zero radius or scale is raised to the minimum extent, and the volume follows the raised
    // radius.
    const float radius = std::max(WorldRadius(scale), detail::kMinimumShapeExtent);
    detail::ColliderShape shape;
    shape.shape = std::make_unique<btSphereShape>(radius);
    shape.volume = 4.0f / 3.0f * Mathf::PI * radius * radius * radius;
    return shape;
}

Vector3 SphereCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
    const float radius = WorldRadius(scale);
    const float distance = point.magnitude();
    // `point` is relative to the ball's centre. Inside points come back unchanged; at distance 4
    // with radius 1 the point is scaled by 0.25.
    if (distance <= radius || distance == 0.0f) return point;
    return point * (radius / distance);
}

} // namespace engine
