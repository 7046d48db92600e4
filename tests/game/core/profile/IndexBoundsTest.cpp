/*
 * Checks that an index outside a container is recognised and gives a null pointer, while a valid
 * one gives access to the element itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "game/core/profile/IndexCheck.h"

TEST(IndexBounds, OnlyIndicesInsideTheContainerReachAnElement) {
    std::vector<int> tanks{10, 11, 12};
    const std::array<int, 2> slots{1, 2};
    // The indices are 64 bits wide, so -1 and INT_MIN must be refused as negative numbers and not
    // turn into large unsigned ones.
    for (const std::int64_t index : {std::int64_t{-1}, std::int64_t{3}, std::int64_t{INT_MIN}, std::int64_t{INT_MAX}}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(IsValidIndex(tanks, index));
        EXPECT_EQ(ElementOrNull(tanks, index), nullptr);
    }
    ASSERT_NE(ElementOrNull(tanks, 2), nullptr);
    *ElementOrNull(tanks, 2) = 20;
    // The write through the pointer arrived in the vector, so it points at the element and not at
    // a copy.
    EXPECT_EQ(tanks[2], 20);
    EXPECT_EQ(*ElementOrNull(slots, 1), 2);
    EXPECT_FALSE(IsValidIndex(std::vector<int>{}, 0));
}
