/*
 * Provides a three-component integer vector with exact arithmetic and comparison, plus conversions
 * to and from the float Vector3. Floats come in through FloorToInt, CeilToInt or RoundToInt, which
 * differ only in how they treat fractions, and go out through ToVector3, on which magnitude and
 * Distance rely. The simple operations are constexpr and work on plain ints, so callers must keep
 * results within the int range.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Grid cell in 3D.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    // ---- construction ----
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    // Leaves the cell in the z = 0 plane.
    constexpr Vector3Int(int x, int y) : x(x), y(y), z(0) {}

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below the struct.
    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    // Rounds toward negative infinity, so -0.5 lands in cell -1 and not in cell 0 as a plain cast
    // would put it.
    [[nodiscard]] static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // Rounds toward positive infinity: 1.2 becomes 2 and -1.5 becomes -1.
    [[nodiscard]] static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Halves to even, as everywhere we round.
    [[nodiscard]] static Vector3Int RoundToInt(Vector3 v) {
        // So 0.5 becomes 0, while 1.5 and 2.5 both become 2.
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // ---- queries ----
    [[nodiscard]] constexpr Vector3 ToVector3() const {
        // A float holds every int exactly only up to 2^24 in magnitude; larger components may be
        // rounded.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    [[nodiscard]] float magnitude() const { return ToVector3().magnitude(); }
    // Stays in int, so the sum must fit: a single component of 46341 already squares past the int
    // maximum.
    [[nodiscard]] constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    // Index 0..2 (asserted); in release builds a bad index reads x.
    [[nodiscard]] int operator[](int index) const;
    [[nodiscard]] int& operator[](int index);
    // Clamps each component into min..max in place.
    void Clamp(Vector3Int min, Vector3Int max);

    // ---- operators ----
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int& operator+=(Vector3Int v) { x += v.x; y += v.y; z += v.z; return *this; }
    constexpr Vector3Int& operator-=(Vector3Int v) { x -= v.x; y -= v.y; z -= v.z; return *this; }

    // ---- static helpers ----
    [[nodiscard]] static float Distance(Vector3Int a, Vector3Int b);
    // Works per axis, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0).
    [[nodiscard]] static Vector3Int Min(Vector3Int a, Vector3Int b);
    [[nodiscard]] static Vector3Int Max(Vector3Int a, Vector3Int b);
    // Multiplies axis by axis: (2, 3, 4) and (5, 6, 7) give (10, 18, 28).
    [[nodiscard]] static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
};

[[nodiscard]] constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
[[nodiscard]] constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
// Truncates toward zero; dividing by 0 gives zero instead of crashing.
[[nodiscard]] Vector3Int operator/(Vector3Int a, int d);
// Exact on all components, with no tolerance.
[[nodiscard]] constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
[[nodiscard]] constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

// Defined inline so that every source including the header shares one object, and constexpr so
// that they work in constant expressions.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

} // namespace engine
