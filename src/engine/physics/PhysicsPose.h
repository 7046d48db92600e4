#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Poses are compared exactly: an unmoved transform reads back the very same numbers, and an
// approximate test would miss slow turns.
[[nodiscard]] inline bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
[[nodiscard]] inline bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Where a collider's shape sits in the world.
[[nodiscard]] inline Pose ShapePose(const Collider& collider) {
    const Transform* t = collider.transform();
    return {t->TransformPoint(collider.ShapeOffset()), t->rotation()};
}

// The shape's pose in the frame of a body posed at (position, rotation).
[[nodiscard]] inline Pose RelativePose(const Collider& collider, Vector3 position, Quaternion rotation) {
    const Pose world = ShapePose(collider);
    const Quaternion inverse = Quaternion::Inverse(rotation);
    return {inverse * (world.position - position), (inverse * world.rotation).normalized()};
}

} // namespace engine::detail
