#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// A position, direction or scale in our left-handed world: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // ---- construction ----
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // ---- queries ----
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Vectors shorter than 1e-5 come back as zero rather than as a noisy direction.
    [[nodiscard]] Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }
    // Index 0..2 (asserted); in release builds a bad index reads x rather than past the vector.
    [[nodiscard]] float operator[](int index) const;
    [[nodiscard]] float& operator[](int index);

    // ---- operators ----
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 v) { x += v.x; y += v.y; z += v.z; return *this; }
    constexpr Vector3& operator-=(Vector3 v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

    // ---- static helpers ----
    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b);
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static Vector3 Min(Vector3 a, Vector3 b);
    [[nodiscard]] static Vector3 Max(Vector3 a, Vector3 b);
    // Component-wise absolute value (a size that a mirroring scale made negative, say).
    [[nodiscard]] static Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
    [[nodiscard]] static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    [[nodiscard]] static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to);
    // Degrees, positive when the turn from -> to is clockwise looking along axis.
    [[nodiscard]] static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    [[nodiscard]] static Vector3 Project(Vector3 vector, Vector3 onNormal);
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    [[nodiscard]] static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Direction interpolated along the arc, length interpolated linearly; t clamped to 0..1.
    [[nodiscard]] static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    [[nodiscard]] static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // Turns current toward target by at most maxRadiansDelta (radians, as steering
    // rates are given per second in radians) and changes its length by at most
    // maxMagnitudeDelta.
    [[nodiscard]] static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                               float maxMagnitudeDelta);
    // Vector form of Mathf::SmoothDamp; never overshoots target.
    [[nodiscard]] static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                                            float smoothTime, float maxSpeed, float deltaTime);
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
[[nodiscard]] constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
[[nodiscard]] constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Approximate: equal when the difference is shorter than about 1e-5.
[[nodiscard]] constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
[[nodiscard]] constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

} // namespace engine
