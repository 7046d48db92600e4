/*
 * Checks how SharedEdgeFinder finds the middle of the border between two regions, first on bare
 * corner lists and then on MeshFilters placed in a world. Below and Above build rectangles on
 * opposite sides of the x axis, so a case is set by edge length and sideways shift. RegionObject
 * puts such corners on an object, whose position then decides whether the borders still meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "MapTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "worldmap/geometry/SharedEdgeFinder.h"

namespace {

using engine::Vector3;

struct BorderCase {
    std::string name;
    std::vector<Vector3> a;
    std::vector<Vector3> b;
    // Empty when the pair must give no border.
    std::optional<Vector3> midpoint;
};

// A region from (0, 0) to (length, 0) and down; its neighbour shares the top edge.
std::vector<Vector3> Below(float length) { return {{0, 0, 0}, {length, 0, 0}, {length, 0, -1}, {0, 0, -1}}; }
// The shift moves the whole rectangle along x, so both corners on the axis are off by the same
// amount.
std::vector<Vector3> Above(float length, float shift = 0.0f) {
    return {{0 + shift, 0, 0}, {0 + shift, 0, 1}, {length + shift, 0, 1}, {length + shift, 0, 0}};
}

engine::MeshFilter* RegionObject(const std::vector<Vector3>& corners, Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create("Region");
    object->transform()->SetLocalPosition(position);
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetVertices(corners);
    auto* filter = object->AddComponent<engine::MeshFilter>();
    filter->AdoptMesh(std::move(mesh));
    return filter;
}

} // namespace

using SharedBorderOnObjects = maptest::MapTest;

// Two regions share a border where two pairs of their corners meet (within 0.015) between 0.1
// and 5 apart.
TEST(SharedBorder, TwoMeetingCornersBetweenATenthAndFiveApartMakeTheBorder) {
    const WorldMap::SharedEdgeFinder finder;
    // With the corners 0.01 off, the expected middle is still 0.1 and not 0.105, halfway between
    // the two edges: it comes from the first region's corners. The limits themselves are refused,
    // as the cases of 0.1, 5 and 0.015 show.
    const std::vector<BorderCase> cases = {
        {"an edge of 0.2", Below(0.2f), Above(0.2f), Vector3{0.1f, 0, 0}},
        {"corners 0.01 off still meet", Below(0.2f), Above(0.2f, 0.01f), Vector3{0.1f, 0, 0}},
        {"an edge of 0.1 is too short", Below(0.1f), Above(0.1f), std::nullopt},
        {"an edge of 5 is too long", Below(5.0f), Above(5.0f), std::nullopt},
        {"a corner touch", Below(1.0f), {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}}, std::nullopt},
        {"corners 0.015 off do not meet", Below(0.2f), Above(0.2f, 0.015f), std::nullopt},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> midpoint = finder.FindSharedEdgeMidpoint(c.a, c.b, WorldMap::SharedEdgeFinder::kVertexTolerance);
        ASSERT_EQ(midpoint.has_value(), c.midpoint.has_value());
        if (midpoint) EXPECT_NEAR(Vector3::Distance(*midpoint, *c.midpoint), 0.0f, 1e-5f);
    }
}

// On the map's objects the corners are read in world space.
TEST_F(SharedBorderOnObjects, ObjectsMeetWhereTheirWorldCornersDo) {
    const WorldMap::SharedEdgeFinder finder;
    const engine::MeshFilter* a = RegionObject(Below(1.0f), {3, 0, 0});
    const engine::MeshFilter* b = RegionObject(Above(1.0f), {3, 0, 0});
    // Its local corners match a's, but in the world a's edge runs from x = 3 to 4 and this one
    // from 0 to 1.
    const engine::MeshFilter* apart = RegionObject(Above(1.0f), {0, 0, 0});
    const std::optional<Vector3> midpoint = finder.FindSharedEdgeMidpoint(*a, *b, 0.015f);
    ASSERT_TRUE(midpoint.has_value());
    EXPECT_NEAR(Vector3::Distance(*midpoint, {3.5f, 0, 0}), 0.0f, 1e-5f);
    EXPECT_FALSE(finder.FindSharedEdgeMidpoint(*a, *apart, 0.015f).has_value());
    // The farthest corner is (4, 0, -1), one unit away along x and one along z.
    EXPECT_FLOAT_EQ(finder.GetMaxDistanceToVertex(a, {3, 0, 0}), std::sqrt(2.0f));
    EXPECT_TRUE(std::isnan(finder.GetMaxDistanceToVertex(nullptr, {0, 0, 0})));
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::MeshFilter>();
    EXPECT_TRUE(std::isnan(finder.GetMaxDistanceToVertex(empty, {0, 0, 0})));
    EXPECT_FALSE(finder.FindSharedEdgeMidpoint(*a, *empty, 0.015f).has_value());
}
