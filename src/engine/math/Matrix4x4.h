#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

// A 4x4 transform stored column-major (values[col * 4 + row]), the layout GL uploads directly.
// Points are column vectors: M * p.
struct Matrix4x4 {
    std::array<float, 16> values{};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // ---- construction ----
    [[nodiscard]] static Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3);
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    [[nodiscard]] static Matrix4x4 Translate(Vector3 offset);
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion rotation);
    [[nodiscard]] static Matrix4x4 Scale(Vector3 scale);
    // GL clip space: camera looks down its -z, near maps to depth -1 and far to +1.
    [[nodiscard]] static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // GL clip space, as glOrtho.
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world transform placed at from with its forward (+z) aimed at to.
    // This is not a view matrix: invert it for that.
    [[nodiscard]] static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // ---- element access ----
    [[nodiscard]] float& m(int row, int col) { return values[static_cast<std::size_t>(col * 4 + row)]; }
    [[nodiscard]] float m(int row, int col) const { return values[static_cast<std::size_t>(col * 4 + row)]; }
    [[nodiscard]] const float* data() const { return values.data(); }
    [[nodiscard]] Vector4 GetColumn(int col) const;
    [[nodiscard]] Vector4 GetRow(int row) const;
    void SetColumn(int col, Vector4 column);
    void SetRow(int row, Vector4 rowValues);

    // ---- queries ----
    // A singular matrix gives zero.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] Matrix4x4 transpose() const;
    [[nodiscard]] float determinant() const;
    [[nodiscard]] bool isIdentity() const;
    [[nodiscard]] Vector3 GetPosition() const { return {m(0, 3), m(1, 3), m(2, 3)}; }
    // Rotation of the upper 3x3 with the scale divided out.
    [[nodiscard]] Quaternion rotation() const;
    // Column lengths; x is negative when the matrix mirrors.
    [[nodiscard]] Vector3 lossyScale() const;

    // ---- transforming ----
    // Full projective transform with the divide by w.
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: ignores the bottom row.
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction: ignores translation.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 vector) const;
};

[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
[[nodiscard]] Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
// Column by column, with the approximate Vector4 comparison.
[[nodiscard]] bool operator==(const Matrix4x4& a, const Matrix4x4& b);
[[nodiscard]] inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                                0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

} // namespace engine
