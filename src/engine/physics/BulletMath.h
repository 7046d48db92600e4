#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Our vectors and Bullet's share the same axes; the left-handed reading of the world changes
// nothing in the formulas, so values cross over component by component.
namespace engine::detail {

[[nodiscard]] inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
[[nodiscard]] inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
[[nodiscard]] inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
[[nodiscard]] inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
[[nodiscard]] inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation.normalized()), ToBullet(position));
}

} // namespace engine::detail
