/*
 * Builds a Bullet box from a size and a scale, and finds the closest point within that box. The
 * setters store a value and then report the change through ShapeChanged. The centre is never baked
 * into the shape; it is handed out separately as the shape's offset.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/DataField.h"

namespace engine {
namespace {

// Bullet rounds a box's corners by its margin; a thin box (a floor plate, a wall panel) keeps
// its margin well inside its thinnest half-extent, and a flat one stays a sliver.
constexpr float kDefaultMargin = 0.04f;

} // namespace

void BoxCollider::VisitComponentFields(FieldVisitor& visitor) {
    Collider::VisitComponentFields(visitor);
    detail::VisitDataField(visitor, "center", center_);
    detail::VisitDataField(visitor, "size", size_);
}

// Field visitors get size_ without passing through SetSize, so this restores the rule that sizes
// are not negative.
void BoxCollider::CheckSettings() { size_ = Vector3::Abs(size_); }

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = Vector3::Abs(size);
    ShapeChanged();
}

// Abs absorbs mirrored scales, and each side is raised to the minimum extent: size (2, 0, 4) with
// scale (1, 1, -0.5) gives (1, minimum, 1).
Vector3 BoxCollider::HalfExtents(Vector3 scale) const {
    const Vector3 half = Vector3::Abs(Vector3::Scale(size_, scale)) * 0.5f;
    constexpr float least = detail::kMinimumShapeExtent;
    return {std::max(half.x, least), std::max(half.y, least), std::max(half.z, least)};
}

detail::ColliderShape BoxCollider::BuildShape(Vector3 scale) const {
    const Vector3 half = HalfExtents(scale);
    auto box = std::make_unique<btBoxShape>(detail::ToBullet(half));
    // A half-extent of 0.05 gives a margin of 0.01; from 0.2 upward the default 0.04 applies.
    box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
    detail::ColliderShape shape;
    shape.shape = std::move(box);
    // Eight times the product of the half-extents is the full volume, from which a body's mass
    // shares are computed.
    shape.volume = 8.0f * half.x * half.y * half.z;
    return shape;
}

Vector3 BoxCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
    // Leaves out the minimum extent of HalfExtents, so a flat side clamps to exactly 0. The point
    // is relative to the box's centre, and one inside comes back unchanged.
    const Vector3 half = Vector3::Abs(Vector3::Scale(size_, scale)) * 0.5f;
    return {Mathf::Clamp(point.x, -half.x, half.x), Mathf::Clamp(point.y, -half.y, half.y),
            Mathf::Clamp(point.z, -half.z, half.z)};
}

} // namespace engine
