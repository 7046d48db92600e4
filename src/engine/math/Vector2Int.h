/*
 * Gives whole-number 2D coordinates with exact equality, unlike the tolerance used by Vector2.
 * Float vectors come in through a named choice of rounding and go out through ToVector2, so
 * neither conversion happens silently. Length and distance are worked out in float, while squared
 * length stays in int.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Grid cell or pixel coordinate.
struct Vector2Int {
    int x = 0;
    int y = 0;

    // ---- construction ----
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    // Declared now and defined after the struct, once its type is complete.
    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Rounds toward negative infinity, so cells keep the same size on both sides of 0: -0.5 goes
    // to -1, where a cast would give 0.
    [[nodiscard]] static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    // Rounds toward positive infinity: (1.2, -1.2) gives (2, -1).
    [[nodiscard]] static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Halves to even, as everywhere we round.
    [[nodiscard]] static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    // ---- queries ----
    [[nodiscard]] constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Squares the components as floats, so large values don't overflow int.
    [[nodiscard]] float magnitude() const { return ToVector2().magnitude(); }
    // The sum must fit in int: with 32 bits, 32767 on both axes fits and 32768 on both doesn't.
    [[nodiscard]] constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Index 0..1 (asserted); in release builds a bad index reads x.
    [[nodiscard]] int operator[](int index) const;
    [[nodiscard]] int& operator[](int index);
    // Clamps each component into min..max in place.
    void Clamp(Vector2Int min, Vector2Int max);

    // ---- operators ----
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int& operator+=(Vector2Int v) { x += v.x; y += v.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int v) { x -= v.x; y -= v.y; return *this; }

    // ---- static helpers ----
    [[nodiscard]] static float Distance(Vector2Int a, Vector2Int b);
    // Works per component, so the result may match neither input: (1, 5) and (3, 2) give (1, 2).
    [[nodiscard]] static Vector2Int Min(Vector2Int a, Vector2Int b);
    // Together with Min this gives opposite corners of the box around both points.
    [[nodiscard]] static Vector2Int Max(Vector2Int a, Vector2Int b);
    [[nodiscard]] static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
};

[[nodiscard]] constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
[[nodiscard]] constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
[[nodiscard]] constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
// Truncates toward zero; dividing by 0 gives zero instead of crashing.
[[nodiscard]] Vector2Int operator/(Vector2Int a, int d);
[[nodiscard]] constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
[[nodiscard]] constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

} // namespace engine
