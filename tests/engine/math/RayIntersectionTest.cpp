/*
 * Checks where rays meet boxes and planes, and on which side of a plane points lie. Reported
 * distances are in world units whatever the length of the direction given. A plane counts as hit
 * only when it lies ahead of the ray, but from either side.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RayIntersection, BoundsReportsEntryDistance) {
    // Centre and full size, so the box spans z 9 to 11 and a ray along z from the origin enters at
    // 9.
    const Bounds box({0, 0, 10}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hits;
        float distance;
    };
    // Touching a face counts as a hit, and a ray starting inside reports 0. The diagonal ray needs
    // 4 steps of (1, 0, 1) to reach x -1 and z 9, which is 4 * √2 in length.
    const Case cases[] = {
        {Ray({0, 0, 0}, {0, 0, 1}), true, 9.0f},
        {Ray({0, 0, 0}, {0, 0, 5}), true, 9.0f},       // direction length doesn't matter
        {Ray({0, 0, 0}, {0, 0, -1}), false, 0.0f},     // box behind the origin
        {Ray({0, 5, 0}, {0, 0, 1}), false, 0.0f},      // passes above
        {Ray({0, 1, 0}, {0, 0, 1}), true, 9.0f},       // grazes the top face
        {Ray({0, 0, 10}, {1, 0, 0}), true, 0.0f},      // starts inside
        {Ray({-5, 0, 5}, {1, 0, 1}), true, 4.0f * 1.41421356f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ray.origin.x << "," << c.ray.origin.y << "," << c.ray.origin.z);
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, &distance), c.hits);
        // On a miss the distance is left unchecked, so callers should rely on the return value
        // first.
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
        // The distance argument is optional, and the answer is the same without it.
        EXPECT_EQ(box.IntersectRay(c.ray), c.hits);
    }
}

TEST(RayIntersection, PlaneRaycastOnlyAhead) {
    const Plane ground(Vector3::up, Vector3(0, 2, 0));
    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // This ray comes from below. Its direction normalises to (0.6, 0.8, 0), so climbing 2 units
    // takes 2 / 0.8 = 2.5.
    EXPECT_TRUE(ground.Raycast(Ray({0, 0, 0}, {3, 4, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 2.5f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    // Both misses return false, but the distance tells them apart: negative when the plane lies
    // behind the ray, 0 when the ray runs parallel to it.
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST(RayIntersection, PlaneSidesAndDistances) {
    // The normal follows the cross product of the two edges from the first point: (0, 1, 0) x (1,
    // 0, 0) = (0, 0, -1). Swapping two points would flip it.
    const Plane wall({0, 0, 0}, {0, 1, 0}, {1, 0, 0});  // clockwise from -z: normal points to -z
    EXPECT_NEAR(wall.normal.z, -1.0f, 1e-6f);
    // Distance is signed and positive on the side the normal points to, so z -3 gives +3.
    EXPECT_FLOAT_EQ(wall.GetDistanceToPoint({5, 5, -3}), 3.0f);
    EXPECT_TRUE(wall.GetSide({0, 0, -1}));
    EXPECT_TRUE(wall.SameSide({0, 0, 1}, {4, 4, 2}));
    EXPECT_FALSE(wall.SameSide({0, 0, 1}, {0, 0, -1}));
    EXPECT_EQ(wall.ClosestPointOnPlane({1, 2, 7}), Vector3(1, 2, 0));
    EXPECT_TRUE(wall.flipped().GetSide({0, 0, 1}));
}

} // namespace
} // namespace engine
