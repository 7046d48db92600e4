/*
 * Builds, decomposes and applies 4x4 transforms. The placement builders go through TRS and
 * FromColumns, while the two projections set their elements directly. Inverse, transpose and
 * determinant copy the matrix into GLM and, where needed, back. Decomposition reads the basis
 * columns: rotation depends on lossyScale, and together they undo TRS, though mirrored or sheared
 * input does not come back in its original terms.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <cassert>

namespace engine {

namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    glm::mat4 result;
    for (int col = 0; col < 4; ++col) {
        // GLM indexes by column first while m takes the row first, so the swapped indices are
        // deliberate; matching them up would transpose the matrix.
        for (int row = 0; row < 4; ++row) result[col][row] = matrix.m(row, col);
    }
    return result;
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) result.m(row, col) = matrix[col][row];
    }
    return result;
}

// Determinant of the upper-left 3x3, expanded along the first row. lossyScale needs just its sign,
// which is negative when the axes are mirrored.
float Determinant3x3(const Matrix4x4& mat) {
    return mat.m(0, 0) * (mat.m(1, 1) * mat.m(2, 2) - mat.m(1, 2) * mat.m(2, 1)) -
           mat.m(0, 1) * (mat.m(1, 0) * mat.m(2, 2) - mat.m(1, 2) * mat.m(2, 0)) +
           mat.m(0, 2) * (mat.m(1, 0) * mat.m(2, 1) - mat.m(1, 1) * mat.m(2, 0));
}

} // namespace

Matrix4x4 Matrix4x4::FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
    Matrix4x4 result;
    result.SetColumn(0, c0);
    result.SetColumn(1, c1);
    result.SetColumn(2, c2);
    result.SetColumn(3, c3);
    return result;
}

// The columns are the rotated axes times their scale, followed by the position, so a point is
// scaled, then rotated, then moved. With position (1, 0, 0), no rotation and scale 2, the point
// (3, 0, 0) lands at x = 7.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 right = rotation * Vector3::right * scale.x;
    const Vector3 up = rotation * Vector3::up * scale.y;
    const Vector3 forward = rotation * Vector3::forward * scale.z;
    return FromColumns(Vector4(right), Vector4(up), Vector4(forward), Vector4(position, 1.0f));
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::identity, Vector3::one); }

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

// fovDeg is the full vertical angle; 90 gives f = 1. aspect must not be 0 and the two depths must
// differ.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / Mathf::Tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 result;
    result.m(0, 0) = f / aspect;
    result.m(1, 1) = f;
    // With near 1 and far 3 these two terms are -2 and -3. A point at z = -1 gets depth 2 - 3 = -1
    // over w 1, and one at z = -3 gets 6 - 3 = 3 over w 3, which is +1.
    result.m(2, 2) = (zFar + zNear) / depth;
    result.m(2, 3) = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so the later divide by w shrinks distant points. m(3, 3) has to stay 0 for
    // this.
    result.m(3, 2) = -1.0f;
    return result;
}

// Each axis is scaled and shifted onto -1..1, with z negated because the camera looks down -z. For
// left 0 and right 800, x = 800 gives 800 * 0.0025 - 1 = 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = identity;
    result.m(0, 0) = 2.0f / (right - left);
    result.m(1, 1) = 2.0f / (top - bottom);
    result.m(2, 2) = -2.0f / (zFar - zNear);
    result.m(0, 3) = -(right + left) / (right - left);
    result.m(1, 3) = -(top + bottom) / (top - bottom);
    result.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Vector4 Matrix4x4::GetColumn(int col) const {
    // The range check vanishes when NDEBUG is defined, and m() makes none of its own, so callers
    // must pass 0..3. The other row and column accessors follow the same rule.
    assert(col >= 0 && col < 4);
    return {m(0, col), m(1, col), m(2, col), m(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    assert(row >= 0 && row < 4);
    return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)};
}

void Matrix4x4::SetColumn(int col, Vector4 column) {
    assert(col >= 0 && col < 4);
    m(0, col) = column.x;
    m(1, col) = column.y;
    m(2, col) = column.z;
    m(3, col) = column.w;
}

void Matrix4x4::SetRow(int row, Vector4 rowValues) {
    assert(row >= 0 && row < 4);
    m(row, 0) = rowValues.x;
    m(row, 1) = rowValues.y;
    m(row, 2) = rowValues.z;
    m(row, 3) = rowValues.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float det = determinant();
    // GLM divides by the determinant, so a zero or non-finite one is turned away here instead of
    // spreading infinities or NaN. Just an exact zero counts as singular; a tiny determinant is
    // still inverted.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

// Compares the stored floats exactly, unlike operator==, so a product that merely comes close to
// identity gives false.
bool Matrix4x4::isIdentity() const { return values == identity.values; }

Quaternion Matrix4x4::rotation() const {
    const Vector3 scale = lossyScale();
    // A flattened axis has no direction left to recover, and dividing by its length would give
    // NaN.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return Quaternion::identity;
    const Vector3 right = GetColumn(0).ToVector3() / scale.x;
    const Vector3 up = GetColumn(1).ToVector3() / scale.y;
    const Vector3 forward = GetColumn(2).ToVector3() / scale.z;
    // LookRotation keeps forward exactly and treats up as a hint, so any shear is dropped and the
    // result is a proper rotation even for a mirrored matrix.
    return Quaternion::LookRotation(forward, up.sqrMagnitude() > 0.0f ? up : Vector3::Cross(forward, right));
}

Vector3 Matrix4x4::lossyScale() const {
    const float sx = GetColumn(0).ToVector3().magnitude();
    const float sy = GetColumn(1).ToVector3().magnitude();
    const float sz = GetColumn(2).ToVector3().magnitude();
    // The columns alone can't tell which axis was mirrored, so x takes the sign: a scale of (1,
    // -1, 1) reads back as (-1, 1, 1), with rotation() supplying the half turn that makes up the
    // difference. Two negative axes cancel and read back as positive.
    return {Determinant3x3(*this) < 0.0f ? -sx : sx, sy, sz};
}

// Needed for projection matrices. w must not come out as 0, as it does for Perspective on the
// plane z = 0, or the divide gives infinities or NaN.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 p = *this * Vector4(point, 1.0f);
    return {p.x / p.w, p.y / p.w, p.z / p.w};
}

// Matches MultiplyPoint when the bottom row is 0, 0, 0, 1, as for a TRS matrix, and saves the
// divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return {m(0, 0) * point.x + m(0, 1) * point.y + m(0, 2) * point.z + m(0, 3),
            m(1, 0) * point.x + m(1, 1) * point.y + m(1, 2) * point.z + m(1, 3),
            m(2, 0) * point.x + m(2, 1) * point.y + m(2, 2) * point.z + m(2, 3)};
}

// Scale still applies, so a unit vector may change length.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return {m(0, 0) * vector.x + m(0, 1) * vector.y + m(0, 2) * vector.z,
            m(1, 0) * vector.x + m(1, 1) * vector.y + m(1, 2) * vector.z,
            m(2, 0) * vector.x + m(2, 1) * vector.y + m(2, 2) * vector.z};
}

// The right operand acts first: (a * b) * p equals a * (b * p) apart from rounding. The product
// gathers in a local, so a = a * b reads unmodified inputs.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            result.m(row, col) = lhs.m(row, 0) * rhs.m(0, col) + lhs.m(row, 1) * rhs.m(1, col) +
                                 lhs.m(row, 2) * rhs.m(2, col) + lhs.m(row, 3) * rhs.m(3, col);
        }
    }
    return result;
}

// v.w decides how translation counts: 1 for a point, 0 for a direction. No divide by w happens
// here.
Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
    return {lhs.m(0, 0) * v.x + lhs.m(0, 1) * v.y + lhs.m(0, 2) * v.z + lhs.m(0, 3) * v.w,
            lhs.m(1, 0) * v.x + lhs.m(1, 1) * v.y + lhs.m(1, 2) * v.z + lhs.m(1, 3) * v.w,
            lhs.m(2, 0) * v.x + lhs.m(2, 1) * v.y + lhs.m(2, 2) * v.z + lhs.m(2, 3) * v.w,
            lhs.m(3, 0) * v.x + lhs.m(3, 1) * v.y + lhs.m(3, 2) * v.z + lhs.m(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col) {
        if (a.GetColumn(col) != b.GetColumn(col)) return false;
    }
    return true;
}

} // namespace engine
