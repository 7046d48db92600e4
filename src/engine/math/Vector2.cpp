/*
 * Computes lengths, angles, interpolation and stepping for 2D vectors. Clamped interpolation
 * forwards to the unclamped form, the signed angle takes its size from the unsigned one, and
 * damping is handed to the Vector3 version. No state is kept here between calls.
 */
#include "engine/math/Vector2.h"

#include <cassert>

namespace engine {

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    if (mag > 1e-5f) return *this / mag;
    return zero;
}

float Vector2::operator[](int index) const {
    assert(index >= 0 && index < 2);
    return index == 1 ? y : x;
}

float& Vector2::operator[](int index) {
    assert(index >= 0 && index < 2);
    return index == 1 ? y : x;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }

Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The zero test avoids a division by zero below. The sign test is needed because squaring
    // would make a delta of -5 look like a reach of 5.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    // A zero vector leaves here too, so the division below never sees a zero length.
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / Mathf::Sqrt(sqrLength) * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where an arc cosine is undefined.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The z part of a 3D cross product: (1, 0) to (0, 1) gives 1, hence +90 degrees.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // With normal (0, 1), direction (1, -1) gives a factor of 2 and the result (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Damping runs on a copy with z at 0, so the new velocity has to be written back afterwards.
    Vector3 velocity = currentVelocity.ToVector3();
    const Vector3 result =
        Vector3::SmoothDamp(current.ToVector3(), target.ToVector3(), velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = Vector2(velocity);
    return Vector2(result);
}

} // namespace engine
