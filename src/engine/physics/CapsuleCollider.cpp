/*
 * Turns a radius, a full height and an axis index into a Bullet capsule at world scale, and
 * answers nearest-point queries against that same capsule. WorldSize does the scaling for both
 * BuildShape and ClosestPointInShape, so the two agree on the capsule's dimensions. The setters
 * check their value, store it and call ShapeChanged. Values written through the visitor skip those
 * checks until CheckSettings runs, which the base class does on enable.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/base/Log.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/DataField.h"

namespace engine {
namespace {

constexpr int kDefaultDirection = 1;

[[nodiscard]] bool IsAxis(int direction) { return direction >= 0 && direction <= 2; }

void LogBadDirection(const std::string& name, int direction, const char* outcome) {
    Debug::LogError("CapsuleCollider: direction of '" + name + "' must be 0, 1 or 2, not " + std::to_string(direction) +
                    outcome);
}

} // namespace

void CapsuleCollider::VisitComponentFields(FieldVisitor& visitor) {
    Collider::VisitComponentFields(visitor);
    detail::VisitDataField(visitor, "center", center_);
    detail::VisitDataField(visitor, "radius", radius_);
    detail::VisitDataField(visitor, "height", height_);
    detail::VisitDataField(visitor, "direction", direction_);
}

void CapsuleCollider::CheckSettings() {
    radius_ = Mathf::Abs(radius_);
    height_ = Mathf::Abs(height_);
    if (IsAxis(direction_)) return;
    LogBadDirection(name(), direction_, "; y is used");
    direction_ = kDefaultDirection;
}

int CapsuleCollider::Axis() const { return IsAxis(direction_) ? direction_ : kDefaultDirection; }

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = Mathf::Abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = Mathf::Abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (!IsAxis(direction)) {
        LogBadDirection(name(), direction, "; the direction stays as it was");
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

// The radius follows the larger of the two cross scales, so the section stays round under uneven
// scale. With radius 0.5, height 2, the y axis and scale (2, 3, 1), the radius is 0.5 * 2 = 1, the
// length 2 * 3 = 6 and halfLength 3 - 1 = 2.
CapsuleCollider::Size CapsuleCollider::WorldSize(Vector3 scale) const {
    const int axis = Axis();
    const float along = Mathf::Abs(scale[axis]);
    const float across = std::max(Mathf::Abs(scale[(axis + 1) % 3]), Mathf::Abs(scale[(axis + 2) % 3]));
    const float radius = std::max(radius_ * across, detail::kMinimumShapeExtent);
    // The floor of two radii keeps halfLength from going negative; at the floor it is 0 and the
    // capsule is a ball.
    const float length = std::max(height_ * along, 2.0f * radius);
    return {radius, 0.5f * length - radius};
}

detail::ColliderShape CapsuleCollider::BuildShape(Vector3 scale) const {
    const Size size = WorldSize(scale);
    // Bullet's capsules take the distance between the cap centres, not the full height.
    const float cylinder = 2.0f * size.halfLength;
    detail::ColliderShape shape;
    const int axis = Axis();
    if (axis == 0) {
        shape.shape = std::make_unique<btCapsuleShapeX>(size.radius, cylinder);
    } else if (axis == 2) {
        shape.shape = std::make_unique<btCapsuleShapeZ>(size.radius, cylinder);
    } else {
        shape.shape = std::make_unique<btCapsuleShape>(size.radius, cylinder);
    }
    const float r = size.radius;
    // A cylinder plus the two caps as one sphere, with PI * r * r factored out.
    shape.volume = Mathf::PI * r * r * (cylinder + 4.0f / 3.0f * r);
    return shape;
}

Vector3 CapsuleCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
    const Size size = WorldSize(scale);
    const int axis = Axis();
    Vector3 spine = Vector3::zero;
    // The nearest point on the segment between the cap centres; the capsule is everything within
    // one radius of that segment.
    spine[axis] = Mathf::Clamp(point[axis], -size.halfLength, size.halfLength);
    const Vector3 out = point - spine;
    const float distance = out.magnitude();
    if (distance <= size.radius || distance == 0.0f) return point;
    return spine + out * (size.radius / distance);
}

} // namespace engine
