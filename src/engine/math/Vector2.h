/*
 * Defines a two-float vector value with its short operations inline. Compound operators edit the
 * vector in place, while the free operators return a new one. Lengths go through Mathf's square
 * root and so aren't constexpr, unlike the plain arithmetic. Equality is a tolerance test rather
 * than a bitwise match.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Screen, UI and map-plane coordinates: x right, y up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // ---- construction ----
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z.
    constexpr explicit Vector2(Vector3 v) : x(v.x), y(v.y) {}

    // Only declared here, because a constexpr member of the struct's own type can't be defined
    // until the struct is complete.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // ---- queries ----
    // z is 0.
    [[nodiscard]] constexpr Vector3 ToVector3() const { return {x, y, 0.0f}; }
    [[nodiscard]] float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    // Avoids the square root, so compare it with a squared limit: (3, 4) gives 25, to test against
    // 5 * 5.
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Vectors shorter than 1e-5 come back as zero.
    [[nodiscard]] Vector2 normalized() const;
    // A vector below the length threshold becomes zero and loses its direction.
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) { x = newX; y = newY; }
    // Index 0..1 (asserted); in release builds a bad index reads x.
    [[nodiscard]] float operator[](int index) const;
    // Returns a reference, so v[1] = 5 writes y.
    [[nodiscard]] float& operator[](int index);

    // ---- operators ----
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 v) { x += v.x; y += v.y; return *this; }
    constexpr Vector2& operator-=(Vector2 v) { x -= v.x; y -= v.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // Needs a non-zero d; 0 gives infinite or NaN components.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    // ---- static helpers ----
    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b);
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] static Vector2 Min(Vector2 a, Vector2 b);
    [[nodiscard]] static Vector2 Max(Vector2 a, Vector2 b);
    // Clamps t to 0..1, which keeps the result between a and b.
    [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // t outside 0..1 extrapolates: from (0, 0) to (10, 0), a t of 1.5 gives (15, 0).
    [[nodiscard]] static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    // Lands exactly on target once it is within reach; a negative delta moves away from it.
    [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Shortens without turning: (6, 8) limited to 5 becomes (3, 4).
    [[nodiscard]] static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    [[nodiscard]] static float Angle(Vector2 from, Vector2 to);
    // Degrees, positive counter-clockwise.
    [[nodiscard]] static float SignedAngle(Vector2 from, Vector2 to);
    // inNormal must have unit length, or the mirrored part is scaled by its squared length.
    [[nodiscard]] static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // The vector turned 90 degrees counter-clockwise.
    [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Vector form of Mathf::SmoothDamp; never overshoots target.
    [[nodiscard]] static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                                            float smoothTime, float maxSpeed, float deltaTime);
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
// Component-wise.
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
[[nodiscard]] constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// Approximate: equal when the difference is shorter than about 1e-5.
[[nodiscard]] constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Shares the tolerance of ==, which isn't transitive: a can equal b and b equal c while a and c
// differ.
[[nodiscard]] constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

// inline lets every source file that includes this header share one definition.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

} // namespace engine
