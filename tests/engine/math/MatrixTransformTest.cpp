/*
 * Checks building, inverting, decomposing and projecting with 4x4 matrices, mostly by sending
 * known points through them. Vectors are columns, so in a product the rightmost matrix acts first.
 * The projections follow the GL convention: the view looks along -z and depth runs from -1 at the
 * near plane to 1 at the far plane.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The default tolerance absorbs float rounding from the rotations; an exact comparison would fail
// on it.
void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(MatrixTransform, TrsAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and moves to (12, 0, 0).
    // MultiplyVector leaves out the move and gives (2, 0, 0).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), {12, 0, 0});
    ExpectNear(m.MultiplyPoint(Vector3::forward), {12, 0, 0});
    ExpectNear(m.MultiplyVector(Vector3::forward), {2, 0, 0});
    const Matrix4x4 composed = Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                               Matrix4x4::Scale({2, 2, 2});
    EXPECT_EQ(m, composed);
}

TEST(MatrixTransform, InverseRoundTripsPoints) {
    const Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 0.5f});
    const Matrix4x4 inverse = m.inverse();
    const Vector3 points[] = {{0, 0, 0}, {5, 6, 7}, {-1, 0.25f, 9}};
    for (const Vector3 p : points) ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(p)), p);
    EXPECT_EQ(m * inverse, Matrix4x4::identity);
    // Rotation and translation do not change the determinant, so it is the product of the scales:
    // 2 * 3 * 0.5 = 3.
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
    // A zero scale cannot be undone, and the inverse is then the zero matrix rather than
    // infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(MatrixTransform, DecomposesBackIntoPositionRotationAndScale) {
    const Vector3 position{4, 5, 6};
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    for (const Vector3 scale : {Vector3{2, 3, 4}, Vector3{2, 3, -4}}) {
        const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
        ExpectNear(m.GetPosition(), position);
        const Vector3 lossy = m.lossyScale();
        // The absolute value is taken on x alone, so a mirror may show up as a negative x, while y
        // and z must come back positive.
        ExpectNear(Vector3(Mathf::Abs(lossy.x), lossy.y, lossy.z), {2, 3, 4});
        // A mirrored scale may come back on another axis; the rebuilt matrix must be the same.
        EXPECT_EQ(Matrix4x4::TRS(m.GetPosition(), m.rotation(), lossy), m);
    }
    // Without a mirror the original rotation itself is recovered.
    EXPECT_EQ(Matrix4x4::TRS(position, rotation, {2, 3, 4}).rotation(), rotation);
}

TEST(MatrixTransform, StorageIsColumnMajorAndRowsAndColumnsAgree) {
    const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    // Index 12 is column 3 times 4 plus row 0, the x translation. The accessor takes row first, so
    // m(1, 3) is the y translation.
    EXPECT_EQ(m.values[12], 7.0f);
    EXPECT_EQ(m.m(1, 3), 8.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(2), Vector4(0, 0, 1, 9));
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(7, 8, 9, 1));
}

TEST(MatrixTransform, PerspectiveMapsNearAndFarToGlDepth) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1, 101);
    ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, -101}), {0, 0, 1});
    // At 90 degrees the frustum edge at distance d is d up and 2d across.
    ExpectNear(p.MultiplyPoint({20, 10, -10}), {1, 1, p.MultiplyPoint({0, 0, -10}).z});
    // Clip w holds the distance in front of the camera, here 10, which MultiplyPoint divides by.
    const Vector4 clip = p * Vector4(0, 0, -10, 1);
    EXPECT_NEAR(clip.w, 10.0f, 1e-5f);
}

TEST(MatrixTransform, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    // Near and far are distances, so the near plane 0.5 lies at z -0.5.
    ExpectNear(o.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 2, -10.5f}), {1, 1, 1});
}

TEST(MatrixTransform, LookAtPlacesForwardOnTheTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt({0, 5, -10}, {0, 5, 0}, Vector3::up);
    // The matrix places an object at the eye, facing the target. Local forward is one unit long,
    // so it ends at z -9, one unit closer to the target.
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), {0, 5, -9});
    ExpectNear(m.MultiplyVector(Vector3::up), Vector3::up);
}

} // namespace
} // namespace engine
