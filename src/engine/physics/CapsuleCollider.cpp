#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/base/Log.h"
#include "engine/physics/ColliderShape.h"

namespace engine {
namespace {

constexpr float kMinimumRadius = 0.0005f;

} // namespace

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
    if (direction < 0 || direction > 2) {
        Debug::LogError("CapsuleCollider: direction of '" + name() + "' must be 0, 1 or 2, not " + std::to_string(direction));
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

CapsuleCollider::Size CapsuleCollider::WorldSize(Vector3 scale) const {
    const float along = Mathf::Abs(scale[direction_]);
    const float across = std::max(Mathf::Abs(scale[(direction_ + 1) % 3]), Mathf::Abs(scale[(direction_ + 2) % 3]));
    const float radius = std::max(radius_ * across, kMinimumRadius);
    const float length = std::max(height_ * along, 2.0f * radius);
    return {radius, 0.5f * length - radius};
}

detail::ColliderShape CapsuleCollider::BuildShape(Vector3 scale) const {
    const Size size = WorldSize(scale);
    const float cylinder = 2.0f * size.halfLength;
    detail::ColliderShape shape;
    if (direction_ == 0) {
        shape.shape = std::make_unique<btCapsuleShapeX>(size.radius, cylinder);
    } else if (direction_ == 2) {
        shape.shape = std::make_unique<btCapsuleShapeZ>(size.radius, cylinder);
    } else {
        shape.shape = std::make_unique<btCapsuleShape>(size.radius, cylinder);
    }
    const float r = size.radius;
    shape.volume = Mathf::PI * r * r * (cylinder + 4.0f / 3.0f * r);
    return shape;
}

Vector3 CapsuleCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
    const Size size = WorldSize(scale);
    Vector3 spine = Vector3::zero;
    spine[direction_] = Mathf::Clamp(point[direction_], -size.halfLength, size.halfLength);
    const Vector3 out = point - spine;
    const float distance = out.magnitude();
    if (distance <= size.radius || distance == 0.0f) return point;
    return spine + out * (size.radius / distance);
}

} // namespace engine
