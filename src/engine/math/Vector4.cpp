/*
 * Implements the Vector4 operations that need a square root, a guard against tiny divisors, an
 * index check or Mathf. Lerp is LerpUnclamped with t limited first.
 */
#include "engine/math/Vector4.h"

#include <cassert>

namespace engine {

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    // The threshold keeps the division away from zero and from lengths too small to give a
    // reliable direction.
    if (mag > 1e-5f) return *this / mag;
    return zero;
}

float Vector4::operator[](int index) const {
    assert(index >= 0 && index < 4);
    if (index == 1) return y;
    if (index == 2) return z;
    if (index == 3) return w;
    return x;
}

float& Vector4::operator[](int index) {
    assert(index >= 0 && index < 4);
    if (index == 1) return y;
    if (index == 2) return z;
    if (index == 3) return w;
    return x;
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Equal points return here before the division by distance below. A negative delta skips the
    // snap and moves away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    // Compares a squared length, so only normals shorter than about 1e-15 count as zero.
    if (sqrLength < 1e-30f) return zero;
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0, 0) onto (2,
    // 0, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0, 0).
    return onNormal * (Dot(a, onNormal) / sqrLength);
}

} // namespace engine
