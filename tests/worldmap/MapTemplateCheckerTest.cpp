/*
 * Runs MapTemplateChecker over a small hand-made map, first sound and then with one fault planted
 * at a time. Grid builds a fresh template on each call, so a test can damage its copy without
 * touching another's. Check returns a report whose errors refuse the template and whose warnings
 * do not. The tests look for message texts with region ids in them, so a change to the grid's
 * layout or the checker's wording must be carried into the expected strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MapTestSupport.h"
#include "worldmap/template/MapTemplateChecker.h"

namespace {

// A 5 x 4 grid of unit squares, region id = row * 5 + column, all wound one way, with their
// neighbours. Region 15 (row 3, column 0) borders the player's column and its bot keeps the rest
// of its cluster joined without it.
WorldMapData Grid() {
    WorldMapData data;
    constexpr int columns = 5;
    constexpr int rows = 4;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            WorldMapData::MeshData square = maptest::Square(static_cast<float>(column), static_cast<float>(row));
            const int id = row * columns + column;
            // The bounds tests stop ids from wrapping at a row's end: 4 and 5 are consecutive but
            // lie in different rows. Region 7 gets 6, 8, 2 and 12.
            if (column > 0) square.neighbors.push_back(id - 1);
            if (column + 1 < columns) square.neighbors.push_back(id + 1);
            if (row > 0) square.neighbors.push_back(id - columns);
            if (row + 1 < rows) square.neighbors.push_back(id + columns);
            data.meshes.push_back(square);
        }
    }
    // Clusters: 0 = the left column's lower three (0, 5, 10); 1 = the rest of the left two
    // columns (1, 6, 11, 15, 16); 2 = columns 2-4.
    for (int id = 0; id < static_cast<int>(data.meshes.size()); ++id) {
        const int column = id % columns;
        data.meshes[id].colorId = column >= 2 ? 2 : 1;
    }
    // Must follow the loop, which gives these three colour 1. Region 15 keeps that colour, since
    // it has to border the player and not be the player's.
    for (const int id : {0, 5, 10}) data.meshes[id].colorId = 0;
    data.playerId = 0;
    return data;
}

// One direction only: a forgets b while b still lists a, which is the mismatch the first fault
// needs.
void Unlink(WorldMapData& data, int a, int b) {
    auto& list = data.meshes[a].neighbors;
    list.erase(std::remove(list.begin(), list.end(), b), list.end());
}

struct PlantedFault {
    std::string name;
    std::function<void(WorldMapData&)> plant;
    std::string error;
};

} // namespace

TEST(MapTemplateChecker, AcceptsASoundTemplate) {
    const MapTemplateChecker::Report report = MapTemplateChecker::Check(Grid(), 3);
    EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front());
    EXPECT_TRUE(report.warnings.empty());
    // Without 15, regions 1, 6, 11 and 16 still form a column; without 5, regions 0 and 10 have no
    // link.
    EXPECT_TRUE(MapTemplateChecker::CanBeLostUnsplit(Grid(), 15));
    EXPECT_FALSE(MapTemplateChecker::CanBeLostUnsplit(Grid(), 5)) << "the player's middle square joins its other two";
}

// Each planted fault is refused, naming the region or cluster.
TEST(MapTemplateChecker, RefusesPlantedFaults) {
    // Region 12 has 11 between it and the player's 10, so colour 0 there splits cluster 0. Region
    // 13 has cluster 2 on all four sides, so recolouring it leaves a hole. Triangle index 4 is one
    // past the last corner, 3.
    const std::vector<PlantedFault> faults = {
        {"asymmetric neighbours", [](WorldMapData& d) { Unlink(d, 7, 8); }, "region 8 lists neighbour 7, which does not list region 8"},
        {"a colour id the map has no colour for", [](WorldMapData& d) { d.meshes[19].colorId = 4; }, "region 19: colour id 4 is outside the 4 owner colours"},
        {"a split cluster", [](WorldMapData& d) { d.meshes[12].colorId = 0; }, "cluster 0: split, region 12 is not joined to region 0"},
        {"region 15 in the player's cluster", [](WorldMapData& d) { d.meshes[15].colorId = 0; }, "region 15 (the attack tutorial's) is the player's"},
        {"region 15 away from the player", [](WorldMapData& d) { d.meshes[10].colorId = 1; }, "region 15 (the attack tutorial's) does not border the player"},
        {"region 15 its bot's only one", [](WorldMapData& d) { d.meshes[15].colorId = 3; },
         "region 15 (the attack tutorial's) cannot be taken without cluster 3 splitting or vanishing"},
        {"a player of two regions", [](WorldMapData& d) { d.meshes[0].colorId = 1; }, "the player (cluster 0) holds 2 regions, not 3 to 14"},
        {"a region of two corners", [](WorldMapData& d) { d.meshes[3].vertices.resize(2); }, "region 3: 2 vertices, a region needs 3"},
        {"a triangle past the corners", [](WorldMapData& d) { d.meshes[4].triangles = std::vector<int>{0, 1, 4}; },
         "region 4: its triangles are not index triples of its 4 vertices"},
        {"a triangle wound against the outline", [](WorldMapData& d) { d.meshes[9].triangles = std::vector<int>{0, 2, 1, 0, 3, 2}; },
         "region 9: a triangle winds against its outline"},
        {"a hole in a cluster", [](WorldMapData& d) { d.meshes[13].colorId = 1; }, "cluster 2: its outline is no closed ring"},
    };
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        WorldMapData data = Grid();
        fault.plant(data);
        // Four colours here, not three, so that colour 3 is valid for the case of region 15 on its
        // own and 4 is the first out of range.
        const MapTemplateChecker::Report report = MapTemplateChecker::Check(data, 4);
        ASSERT_FALSE(report.ok());
        // One change can break two rules: region 13 in colour 1 makes a hole in cluster 2 and is
        // also cut off from the rest of cluster 1. The expected text may therefore stand anywhere
        // among the errors.
        const bool named = std::any_of(report.errors.begin(), report.errors.end(),
                                       [&fault](const std::string& error) { return error.find(fault.error) != std::string::npos; });
        EXPECT_TRUE(named) << report.errors.front();
    }
}

// Neighbours that only touch at a corner work, but give the map no border to draw arrows on.
TEST(MapTemplateChecker, WarnsOfNeighboursWithoutASharedEdge) {
    WorldMapData data = Grid();
    // Both lists get the entry, as a one-sided link would be an error and not a warning. Squares 0
    // and 6 meet only at (1, 1).
    data.meshes[0].neighbors.push_back(6);
    data.meshes[6].neighbors.push_back(0);
    const MapTemplateChecker::Report report = MapTemplateChecker::Check(data, 3);
    EXPECT_TRUE(report.ok());
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings.front(), "region 0 and region 6 are neighbours without a shared edge from 0.1 to 5 long");
}
