#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are degrees applied z first, then x, then y; a
// positive x angle pitches the forward axis down.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // ---- construction ----
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    [[nodiscard]] static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    [[nodiscard]] static Quaternion Euler(Vector3 eulerDeg) { return Euler(eulerDeg.x, eulerDeg.y, eulerDeg.z); }
    // A zero axis gives identity.
    [[nodiscard]] static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    [[nodiscard]] static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    // Rotation whose forward is forward and whose up is as close to up as possible.
    // A zero forward gives identity; an up parallel to forward falls back to the
    // shortest turn from world forward.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);

    // ---- queries ----
    // Each component in 0..360.
    [[nodiscard]] Vector3 eulerAngles() const;
    // A zero quaternion comes back as identity.
    [[nodiscard]] Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    // ---- static helpers ----
    [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between the two orientations, 0..180.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
    [[nodiscard]] static Quaternion Inverse(Quaternion rotation);
    // Spherical interpolation along the shorter arc; t clamped to 0..1.
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to 0..1.
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

// Applies rhs first, then lhs.
[[nodiscard]] constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

[[nodiscard]] Vector3 operator*(Quaternion rotation, Vector3 point);

// Approximate: the same orientation (q and -q are equal).
[[nodiscard]] constexpr bool operator==(Quaternion a, Quaternion b) {
    const float dot = Quaternion::Dot(a, b);
    return dot > 0.999999f || dot < -0.999999f;
}
[[nodiscard]] constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace engine
