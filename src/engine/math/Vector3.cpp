/*
 * Computes lengths, angles, projections, interpolation and damping for 3D vectors. The arc-based
 * functions split each input into a length and a unit direction, turn the direction through the
 * local helpers, and then apply a length worked out separately. Inputs too short to have a
 * direction fall back to straight-line movement. Damping carries its velocity from call to call in
 * a variable the caller owns.
 */
#include "engine/math/Vector3.h"

#include <cassert>

namespace engine {

namespace {

// Length below which a vector is treated as having no usable direction.
constexpr float normalizeThreshold = 1e-5f;

// Turns unit vector v about unit axis by angle radians (Rodrigues' formula).
Vector3 RotateAboutAxis(Vector3 v, Vector3 axis, float angle) {
    const float c = Mathf::Cos(angle);
    const float s = Mathf::Sin(angle);
    // Forward (0, 0, 1) turned 90 degrees about up: c is 0, s is 1 and the cross product is (1, 0,
    // 0), so the result is right.
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Any unit vector perpendicular to unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 candidate = Vector3::Cross(v, Vector3::up);
    // When v is nearly parallel to up the cross product is too short to normalise well. Right then
    // serves instead, since v can't be parallel to both.
    if (candidate.sqrMagnitude() > 1e-6f) return candidate.normalized();
    return Vector3::Cross(v, Vector3::right).normalized();
}

// Unit direction turned from a toward b by angle radians, where theta is the angle between them.
Vector3 TurnDirection(Vector3 a, Vector3 b, float theta, float angle) {
    const Vector3 cross = Vector3::Cross(a, b);
    // The cross product vanishes for opposite directions as well as equal ones. A half turn has no
    // unique axis, so any perpendicular will do.
    const Vector3 axis = cross.sqrMagnitude() > 1e-12f ? cross.normalized() : AnyPerpendicular(a);
    if (theta < 1e-6f) return a;
    return RotateAboutAxis(a, axis, angle).normalized();
}

} // namespace

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    if (mag > normalizeThreshold) return *this / mag;
    return zero;
}

float Vector3::operator[](int index) const {
    assert(index >= 0 && index < 3);
    if (index == 1) return y;
    if (index == 2) return z;
    return x;
}

float& Vector3::operator[](int index) {
    assert(index >= 0 && index < 3);
    if (index == 1) return y;
    if (index == 2) return z;
    return x;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Returning target itself also avoids dividing by a zero distance below. Without the sign
    // test, a delta of -2 would count as a reach of 2.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = Mathf::Sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    // (0, 6, 8) with a maxLength of 5 has length 10, so it is halved to (0, 3, 4).
    return vector / Mathf::Sqrt(sqrLength) * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Keeps a ratio such as 1.0000001, left by rounding, inside the range of the arc cosine.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    // Forward to right has a cross product along up, so with up as the axis the sign is positive
    // and the result is +90.
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < 1e-30f) return zero;
    // Dividing by the squared length allows a normal of any length: (3, 4, 0) onto (2, 0, 0) is 2
    // * 6 / 4, giving (3, 0, 0).
    return onNormal * Dot(vector, onNormal) / sqrLength;
}

// For a zero normal Project returns zero, so vector comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - Project(vector, planeNormal); }

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // inNormal must be unit length; a length of 2 would make the correction four times too large.
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < normalizeThreshold || lengthB < normalizeThreshold) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float theta = Mathf::Acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    // t beyond 1 keeps turning past b: 1.5 across a 90 degree arc turns 135 degrees.
    const Vector3 direction = TurnDirection(dirA, dirB, theta, theta * t);
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float lengthCurrent = current.magnitude();
    const float lengthTarget = target.magnitude();
    if (lengthCurrent < normalizeThreshold || lengthTarget < normalizeThreshold) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 dirCurrent = current / lengthCurrent;
    const Vector3 dirTarget = target / lengthTarget;
    const float theta = Mathf::Acos(Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f));
    // A negative maxRadiansDelta survives Min and turns current away from target.
    const float turn = Mathf::Min(theta, maxRadiansDelta);
    // Taking dirTarget directly ends the turn without rounding error.
    const Vector3 direction = turn >= theta ? dirTarget : TurnDirection(dirCurrent, dirTarget, theta, turn);
    return direction * Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A paused frame must not divide by zero below and poison the velocity with NaN.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is 0 or negative.
    const float time = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    // Approximates exp(-x), falling from 1 toward 0, so a long frame settles instead of bouncing.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * time;
    // Speed is capped by limiting the gap being closed: a smoothTime of 0.5 and a maxSpeed of 10
    // allow a gap of 5.
    const Vector3 change = ClampMagnitude(current - target, maxChange);
    const Vector3 clampedTarget = current - change;
    // Must be computed before the next line replaces the velocity it reads.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Positive once output lies beyond the real target as seen from current. Clearing the velocity
    // as well stops the next call from carrying on past it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero;
    }
    return output;
}

} // namespace engine
