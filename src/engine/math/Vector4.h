/*
 * Provides a four-component float vector whose arithmetic, length and dot product treat w like the
 * other components. Converting from Vector3 sets w explicitly or leaves it 0, and converting back
 * drops w without dividing by it. Equality is approximate, whereas the operators work on the raw
 * values. The simple operations are constexpr; those needing a square root or a guard are not.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Homogeneous point or four-component value (matrix columns and rows, shader parameters).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // ---- construction ----
    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Without a fourth value w is 0, the same default as in the conversion from Vector3.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    // w stays 0 (a direction); pass 1 for a point.
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Declared here and defined below the struct, once the type is complete.
    static const Vector4 zero;
    static const Vector4 one;

    // ---- queries ----
    [[nodiscard]] constexpr Vector3 ToVector3() const { return {x, y, z}; }
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // w counts too: (0, 0, 0, 1) has length 1, so a point with w = 1 is longer than its x, y, z
    // part alone.
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Vectors shorter than 1e-5 come back as zero.
    [[nodiscard]] Vector4 normalized() const;
    // Inherits the cut-off of normalized(), so a very short vector is set to zero rather than to
    // unit length.
    void Normalize() { *this = normalized(); }
    // Index 0..3 (asserted); in release builds a bad index reads x.
    [[nodiscard]] float operator[](int index) const;
    [[nodiscard]] float& operator[](int index);

    // ---- operators ----
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 v) { x += v.x; y += v.y; z += v.z; w += v.w; return *this; }
    constexpr Vector4& operator-=(Vector4 v) { x -= v.x; y -= v.y; z -= v.z; w -= v.w; return *this; }
    constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
    // Zero is not checked for: with IEEE floats, dividing by 0 leaves infinities or NaN in the
    // components.
    constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }

    // ---- static helpers ----
    [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) {
        // The w product is included, so convert to Vector3 first for a purely spatial dot product.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(Vector4 a, Vector4 b);
    [[nodiscard]] static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Picks each component separately, so the result can mix values from both inputs.
    [[nodiscard]] static Vector4 Min(Vector4 a, Vector4 b);
    [[nodiscard]] static Vector4 Max(Vector4 a, Vector4 b);
    [[nodiscard]] static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    [[nodiscard]] static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    // Steps by at most maxDistanceDelta and lands exactly on target once it is within reach.
    [[nodiscard]] static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    [[nodiscard]] static Vector4 Project(Vector4 a, Vector4 onNormal);
};

[[nodiscard]] constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
[[nodiscard]] constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
[[nodiscard]] constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
[[nodiscard]] constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
[[nodiscard]] constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Approximate: equal when the difference is shorter than about 1e-5.
[[nodiscard]] constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Inherits the tolerance, so equality does not carry over: x values 0, 0.8e-5 and 1.6e-5 match
// their neighbours, yet the first and last differ. A NaN component makes vectors unequal, even to
// themselves.
[[nodiscard]] constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

// Inline definitions let every including source share one constant.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace engine
