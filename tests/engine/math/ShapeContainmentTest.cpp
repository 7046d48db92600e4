/*
 * Checks the edge rules of the two box types, which differ: Bounds counts a shared face as
 * touching, while Rect leaves out its maximum edges. It also covers how Bounds grows and how
 * reversed corners or negative sizes are handled.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShapeContainment, BoundsCountTouchingAsInside) {
    // The second argument is the full size, so the box reaches 1, 2 and 3 from its centre.
    const Bounds box({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.max(), Vector3(1, 2, 3));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1.001f, 0, 0}));
    // This box spans x from 1 to 3 and meets the first one exactly at x = 1.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(box.ClosestPoint({5, 0, -9}), Vector3(1, 0, -3));
    // The nearest point is (1, 2, 0), so the gap is (3, 4, 0) and its square 9 + 16.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 6, 0}), 25.0f);
    EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0.0f);
}

TEST(ShapeContainment, BoundsGrowToCoverWhatTheyEncapsulate) {
    Bounds box({0, 0, 0}, {0, 0, 0});
    box.Encapsulate(Vector3(2, -1, 0));
    box.Encapsulate(Bounds({-3, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(box.min(), Vector3(-4, -1, -1));
    EXPECT_EQ(box.max(), Vector3(2, 1, 1));
    // The amount is added to the whole size, so (6, 2, 2) becomes (8, 4, 4), 1 more on each side.
    box.Expand(2.0f);
    EXPECT_EQ(box.size(), Vector3(8, 4, 4));
    Bounds swapped;
    swapped.SetMinMax({1, 1, 1}, {-1, -1, -1});
    EXPECT_EQ(swapped.extents, Vector3::one);
}

TEST(ShapeContainment, RectContainsItsMinimumEdgesOnly) {
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_FALSE(rect.Contains({40, 30}));
    EXPECT_FALSE(rect.Contains({20, 60}));
    // A negative size runs backwards from the corner, so this covers 10 to 40 by 20 to 60.
    EXPECT_TRUE(Rect(40, 60, -30, -40).Contains({20, 30}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 5, 5)));
}

} // namespace
} // namespace engine
