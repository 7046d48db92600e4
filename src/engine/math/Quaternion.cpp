/*
 * Builds rotations from angles, axes or directions, converts them back to Euler angles, blends
 * them and applies them to vectors. A quaternion and its negation are the same turn, so the blends
 * flip one end to take the shorter way and normalize what they return. Degenerate input to the
 * builders falls back to identity where no direction can be found. Angle and the vector product do
 * not normalize their operands and expect unit length.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Below this cosine of the half angle the turn is treated as a straight line, so
// Slerp never divides by a vanishing sine.
constexpr float nearlyParallelDot = 0.9995f;
// Cosine of the pitch under which yaw and roll can't be told apart.
constexpr float gimbalCosine = 5e-4f;

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra 360 to become 330.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative plus 360 can round to exactly 360, which has to read as 0.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    // Adding zero turns -0 into 0, so readouts never show "-0".
    return wrapped + 0.0f;
}

// Rotation with the given orthonormal basis as its right, up and forward axes.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // The axes form the columns of the rotation matrix.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    // Each branch divides by four times one quaternion component, chosen so that it isn't close to
    // zero. A positive trace means w is above 0.5; identity has trace 3, s 4 and w 1. A half turn
    // about x has trace -1 and takes the next branch, where s is 4 and x is 1.
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s).normalized();
    }
    if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s).normalized();
    }
    if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s).normalized();
    }
    const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s).normalized();
}

// The cross product with right vanishes when v lies along x, and up is then certain to be usable.
// v must not be zero.
Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 candidate = Vector3::Cross(Vector3::right, v);
    if (candidate.sqrMagnitude() > 1e-6f) return candidate.normalized();
    return Vector3::Cross(Vector3::up, v).normalized();
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

} // namespace

// Equals yaw * pitch * roll, so the z turn acts first, then x, then y. eulerAngles reads the
// angles back assuming this order, so the two must change together.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float halfX = xDeg * Mathf::Deg2Rad * 0.5f;
    const float halfY = yDeg * Mathf::Deg2Rad * 0.5f;
    const float halfZ = zDeg * Mathf::Deg2Rad * 0.5f;
    const float sx = Mathf::Sin(halfX), cx = Mathf::Cos(halfX);
    const float sy = Mathf::Sin(halfY), cy = Mathf::Cos(halfY);
    const float sz = Mathf::Sin(halfZ), cz = Mathf::Cos(halfZ);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 unitAxis = axis.normalized();
    // An axis without direction can't define a turn. Other axes may have any length, since the
    // normalized copy is used.
    if (unitAxis.sqrMagnitude() == 0.0f) return identity;
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity;
    const float dot = Vector3::Dot(from, to);
    if (dot >= 1.0f - 1e-6f) return identity;
    // For opposite directions the cross product vanishes and s below nears 0. Any perpendicular
    // axis will do, and w = 0 makes it a half turn.
    if (dot <= -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(from);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 cross = Vector3::Cross(from, to);
    // s is twice the cosine of the half angle, and the cross product's length is the sine of the
    // full angle, so dividing leaves the axis times the half-angle sine. At 90 degrees s is 1.414,
    // giving a vector part of length 0.707 and w 0.707.
    const float s = Mathf::Sqrt((1.0f + dot) * 2.0f);
    return Quaternion(cross.x / s, cross.y / s, cross.z / s, s * 0.5f).normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    const Vector3 r = Vector3::Cross(up, f).normalized();
    // With up parallel to forward the roll is undefined, so the shortest turn from +z onto f is
    // used.
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, f);
    // up is just a hint and need not be perpendicular to forward; recomputing it here gives
    // FromBasis the orthonormal axes it needs.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Rounding can push the sine slightly past 1, so it is clamped.
    const float sinX = Mathf::Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // m02 and m22 are the sine and cosine of yaw, both times the cosine of pitch, so their
    // combined length is that cosine without its sign. Pitch therefore stays within -90..90 before
    // wrapping, and Euler(100, 0, 0) reads back as (80, 180, 180): other numbers, same rotation.
    const float cosX = Mathf::Sqrt(m02 * m02 + m22 * m22);
    const float pitch = Mathf::Atan2(sinX, cosX);
    if (cosX > gimbalCosine) {
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(Mathf::Atan2(m02, m22) * Mathf::Rad2Deg),
                WrapDegrees(Mathf::Atan2(m10, m11) * Mathf::Rad2Deg)};
    }
    // Looking straight up or down: all of the remaining turn is read as yaw.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(Mathf::Atan2(-m20, m00) * Mathf::Rad2Deg), 0.0f};
}

Quaternion Quaternion::normalized() const {
    const float length = Mathf::Sqrt(Dot(*this, *this));
    // Written as a negated comparison so that a NaN length also gives identity.
    if (!(length > Mathf::Epsilon * 8.0f)) return identity;
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as equal, which keeps the result in 0..180. Min
    // guards Acos against a dot product rounded above 1.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Turns under roughly 0.16 degrees report 0, which RotateTowards takes as having arrived.
    if (dot > 0.999999f) return 0.0f;
    return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// Conjugate over squared length, so it also inverts quaternions that are not unit length; for a
// unit one the division changes nothing.
Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float sqrLength = Dot(rotation, rotation);
    if (!(sqrLength > 0.0f)) return identity;
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength, rotation.w / sqrLength};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    const Quaternion from = a.normalized();
    Quaternion to = b.normalized();
    float dot = Dot(from, to);
    // A negative dot means the blend would take the long way round; negating one end keeps the
    // same rotation and makes theta at most 90 degrees.
    if (dot < 0.0f) {
        to = Negated(to);
        dot = -dot;
    }
    if (dot > nearlyParallelDot) return LerpUnclamped(from, to, t);
    const float theta = Mathf::Acos(dot);
    const float sinTheta = Mathf::Sin(theta);
    // The sine weights turn at constant speed: t 0 gives weights 1 and 0, t 1 gives 0 and 1.
    const float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    const float wb = Mathf::Sin(t * theta) / sinTheta;
    return Quaternion(from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb,
                      from.w * wa + to.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends along the straight chord and normalizes, so the turning speed varies slightly with t. The
// inputs are used at their given lengths, and a longer one pulls harder.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const Quaternion to = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Quaternion(a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t,
                      a.w + (to.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps a zero angle out of the division below. With 90 degrees to go and a limit of 30,
    // t is 1/3; a negative limit turns away from the target.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

// Expands the quaternion into its 3x3 matrix and multiplies, with no trigonometry. The entries
// assume unit length; other lengths would distort the vector as well as turn it.
Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x2 = rotation.x * 2.0f;
    const float y2 = rotation.y * 2.0f;
    const float z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2;
    const float yy = rotation.y * y2;
    const float zz = rotation.z * z2;
    const float xy = rotation.x * y2;
    const float xz = rotation.x * z2;
    const float yz = rotation.y * z2;
    const float wx = rotation.w * x2;
    const float wy = rotation.w * y2;
    const float wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

} // namespace engine
