#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestSupport.h"
#include "worldmap/template/ClusterOutline.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using maptest::Region;
using maptest::Square;

std::vector<const WorldMapData::MeshData*> Pointers(const std::vector<WorldMapData::MeshData>& regions) {
    std::vector<const WorldMapData::MeshData*> list;
    for (const auto& region : regions) list.push_back(&region);
    return list;
}

struct OutlineCase {
    std::string name;
    std::vector<WorldMapData::MeshData> regions;
    int outerEdges;
    bool whole;
    std::vector<Vector3> ring; // exact
};

// The outline keeps the unrounded corners, so compare them exactly.
void ExpectRing(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "point " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "point " << i;
        EXPECT_EQ(got[i].z, 0.0f);
    }
}

} // namespace

// What a cluster's outline is: outer edges only, walked from the edge that reaches the corner
// farthest from the middle, with corners that round alike taken as one.
TEST(ClusterOutline, WalksTheOuterEdgesFromTheFarthestCorner) {
    const WorldMapData::MeshData left = Square(0, 0);
    // The right square wound the other way stores the shared edge in the same direction as the left one.
    const auto rightReversed = Region({{1, 0}, {1, 1}, {2, 1}, {2, 0}});
    // Corners 0.003 off the left square's round to them.
    const auto rightOff = Region({{1.003f, 0}, {2, 0}, {2, 1}, {1.003f, 1}});
    const std::vector<OutlineCase> cases = {
        {"shared edge stored in opposite directions",
         {left, Square(1, 0)}, 6, true, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}}},
        // The edge is inside either way; mixed windings leave no ring to walk past it.
        {"shared edge stored in the same direction", {left, rightReversed}, 6, false, {{0, 0, 0}}},
        // Mean (1, 1); vertex 2 at (3, 1) is farthest, first reached as the end of edge 1.
        {"one region starts with the edge ending at its farthest vertex",
         {Region({{0, 0}, {1, 0}, {3, 1}, {1, 2}, {0, 2}})}, 5, true, {{1, 0, 0}, {3, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {"two parts give only the ring of the start edge",
         {Square(0, 0), Region({{5, 0}, {7, 0}, {7, 2}, {5, 2}})}, 8, false, {{7, 0, 0}, {7, 2, 0}, {5, 2, 0}, {5, 0, 0}}},
        {"near corners merge and the ring keeps them unrounded",
         {left, rightOff}, 6, true, {{0, 0, 0}, {1.003f, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}}},
        {"no regions have no outline", {}, 0, false, {}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ClusterOutline::Ring ring = ClusterOutline::Trace(Pointers(c.regions));
        EXPECT_EQ(ring.outerEdges, c.outerEdges);
        EXPECT_EQ(ring.IsWhole(), c.whole);
        ExpectRing(ring.points, c.ring);
    }
}

TEST(ClusterOutline, RoundsToHundredthsWithHalvesToEven) {
    const Vector2 rounded = ClusterOutline::RoundVector({2.345f, 0.125f});
    EXPECT_FLOAT_EQ(rounded.x, 2.34f);
    EXPECT_FLOAT_EQ(rounded.y, 0.12f);
    EXPECT_FLOAT_EQ(ClusterOutline::RoundVector({0.375f, -0.375f}).x, 0.38f);
    EXPECT_FLOAT_EQ(ClusterOutline::RoundVector({0.375f, -0.375f}).y, -0.38f);
}
