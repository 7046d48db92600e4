#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "MapTestSupport.h"
#include "worldmap/geometry/OwnerRegionLists.h"
#include "worldmap/geometry/RegionGeometryManager.h"

namespace {

using engine::Vector3;
using Polygon = std::vector<Vector3>;
using Calculator = WorldMap::RegionGeometryManager::CenterCalculator;

// A rectangle in the map plane, counter-clockwise seen from above.
Polygon Box(float x0, float z0, float x1, float z1, float y = 0.0f) { return {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}; }

void ExpectPoint(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

} // namespace

using RegionGeometry = maptest::MapTest;

TEST(RegionCentres, ARegionsCentreIsItsAreaCentroidAtItsFirstPointsHeight) {
    const Calculator calculator;
    Polygon box = Box(0, 0, 4, 2);
    box[0].y = 3.0f;
    ExpectPoint(calculator.ComputePolygonCentroid(box), {2, 3, 1});
    // A sliver has no area to weigh: its first point.
    ExpectPoint(calculator.ComputePolygonCentroid({{1, 0, 1}, {5, 0, 1.00001f}, {9, 0, 1}}), {1, 0, 1});
    EXPECT_FLOAT_EQ(std::fabs(calculator.ComputePolygonArea(box)), 8.0f);
}

// The centre of a territory stands on it: inside when the weighted centre is, else 40 % of the
// way from the nearest outline point towards that region's centroid.
TEST(RegionCentres, ATerritoryCentreStandsOnTheTerritory) {
    const Calculator calculator;
    ExpectPoint(calculator.GetOwnerRegionsCenter({Box(0, 0, 2, 2)}), {1, 0, 1});
    // A thin L: its centroid (1.1, 1.1) lies in the corner it wraps round.
    const Polygon thinL = {{0, 0, 0}, {5, 0, 0}, {5, 0, 0.2f}, {0.2f, 0, 0.2f}, {0.2f, 0, 5}, {0, 0, 5}};
    const Vector3 centroid = calculator.ComputePolygonCentroid(thinL);
    ASSERT_FALSE(calculator.IsPointInPolygon(centroid, thinL));
    const Vector3 edge = calculator.ClosestPointOnPolygon(centroid, thinL);
    ExpectPoint(calculator.GetOwnerRegionsCenter({thinL}), edge + (centroid - edge) * 0.4f);
    // Two regions far apart: the weighted centre (3.83, 0, 0.5) lies between them, nearer the big one.
    const Polygon big = Box(0, 0, 2, 1);
    const Polygon small = Box(9, 0, 10, 1);
    const Vector3 near = {2, 0, 0.5f};
    ExpectPoint(calculator.GetOwnerRegionsCenter({small, big}), near + (Vector3{1, 0, 0.5f} - near) * 0.4f);
    // A territory of slivers only: the mean of their first points, then the nearest sliver.
    ExpectPoint(calculator.GetOwnerRegionsCenter({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}}}), {1.2f, 0, 0});
    ExpectPoint(calculator.GetOwnerRegionsCenter({}), {0, 0, 0});
}

// Built from a template, the manager places (x, y) at (x, 0, y) and reads each owner's regions
// from the ownership lists.
TEST_F(RegionGeometry, TerritoryCentresReadTheOwnersRegionLists) {
    WorldMapData data;
    data.meshes = {maptest::Square(0, 0), maptest::Square(1, 0), maptest::Square(5, 5)};
    const WorldMap::RegionGeometryManager manager(data);
    ExpectPoint(manager.GetRegionCenter(1), {1.5f, 0, 0.5f});
    ExpectPoint(manager.GetRegionCenter(9), {0, 0, 0});

    const std::map<int, std::vector<int>> owners = {{4, {0, 1, 99}}, {6, {}}};
    WorldMap::OwnerRegionLists::Install([&owners](int owner) -> const std::vector<int>* {
        const auto found = owners.find(owner);
        return found != owners.end() ? &found->second : nullptr;
    });
    ExpectPoint(manager.GetRegionsCenter(4), {1, 0, 0.5f});
    ExpectPoint(manager.GetRegionsCenter(6), {0, 0, 0});
    EXPECT_EQ(log.Count("owner"), 0);
    ExpectPoint(manager.GetRegionsCenter(5), {0, 0, 0});
    EXPECT_EQ(log.Count("owner 5 has no ownership entry"), 1);
    EXPECT_EQ(owners.size(), 2u) << "asking made no entry";
}
