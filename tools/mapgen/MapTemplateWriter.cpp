/*
 * Builds the regions of a map template from the meshes, clusters and neighbour lists of a finished
 * generator run, and stops with a message at the first check that fails. Site numbers are mapped
 * to region ids beforehand, since sites without a mesh leave gaps. The tutorial's region is chosen
 * and swapped into place last, when the neighbour lists of all regions are complete.
 */
#include "MapTemplateWriter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "worldmap/template/MapTemplateChecker.h"

namespace {

using Regions = std::vector<WorldMapData::MeshData>;

// The first region (in id order) that can be the attack tutorial's; -1 when none can.
int TutorialCandidate(const WorldMapData& data) {
    for (int id = 0; id < static_cast<int>(data.meshes.size()); ++id) {
        const WorldMapData::MeshData& region = data.meshes[id];
        if (region.colorId == data.playerId) continue;
        const bool bordersPlayer = std::any_of(region.neighbors.begin(), region.neighbors.end(),
                                               [&data](int neighbour) { return data.meshes[neighbour].colorId == data.playerId; });
        if (bordersPlayer && MapTemplateChecker::CanBeLostUnsplit(data, id)) return id;
    }
    return -1;
}

// Twice the signed area of the triangle a, b, c.
float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The first corner from which the fan covers the cell and nothing else: every fan triangle winds
// as the cell does. Where the coast turns inward on a site, that site's cell is concave and only
// the fan from its inward corner fits. -1 when no corner will do.
int FanCorner(const std::vector<engine::Vector2>& corners) {
    const std::size_t n = corners.size();
    float area = 0.0f;
    // Sums twice the cell's signed area from the origin. The test below uses it for its sign,
    // which tells which way the corners wind.
    for (std::size_t k = 0; k < n; ++k) area += Cross(engine::Vector2::zero, corners[k], corners[(k + 1) % n]);
    for (std::size_t start = 0; start < n; ++start) {
        bool fits = true;
        for (std::size_t k = 1; k + 1 < n && fits; ++k) {
            const float turn = Cross(corners[start], corners[(start + k) % n], corners[(start + k + 1) % n]);
            // Multiplying by the area makes the test the same for both windings: a triangle may
            // turn against the cell by at most kFlatTriangle. With an area of -2 a turn of -0.5
            // gives 1 and passes, while a turn of 0.5 gives -1 and fits only if the tolerance is
            // 0.5 or more.
            fits = turn * area >= -MapTemplateChecker::kFlatTriangle * std::fabs(area);
        }
        if (fits) return static_cast<int>(start);
    }
    return -1;
}

// Swaps the regions and renames both ids in one pass, so no id is changed twice: for 15 and 40,
// the neighbours {3, 15, 40} become {3, 40, 15}. Equal ids change nothing.
void SwapIds(Regions& regions, int a, int b) {
    std::swap(regions[a], regions[b]);
    for (WorldMapData::MeshData& region : regions) {
        for (int& neighbour : region.neighbors) neighbour = neighbour == a ? b : neighbour == b ? a : neighbour;
    }
}

} // namespace

MapTemplateWriter::Result MapTemplateWriter::Write(const VoronoiMeshGenerator& generator, int playerRoot) {
    const auto& meshes = generator.GetMeshes();
    const auto& colorIds = generator.GetMeshesColorId();
    std::map<int, int> regionOfSite;
    std::string unreached;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        regionOfSite[meshes[i].site] = static_cast<int>(i);
        // Unreached cells are collected so that one message names them all. Past that check every
        // region has an owner.
        if (colorIds[i] < 0) unreached += (unreached.empty() ? "" : ", ") + std::to_string(meshes[i].site);
    }
    if (!unreached.empty())
        return {std::nullopt, "no cluster reaches the cells of sites " + unreached + " within " + std::to_string(VoronoiMeshGenerator::kGrowthRounds) +
                                  " rounds; move or add roots"};
    if (playerRoot < 0 || playerRoot >= static_cast<int>(generator.rootCells.size())) return {std::nullopt, "the player's root is not one of the roots"};
    const int playerSite = generator.rootCells[playerRoot];
    const auto playerRegion = regionOfSite.find(playerSite);
    if (playerRegion == regionOfSite.end()) return {std::nullopt, "the player's root lies in site " + std::to_string(playerSite) + ", which has no cell"};

    WorldMapData data;
    // The owner comes from the mesh and not from playerRoot: two roots nearest the same site share
    // a cell, and its mesh carries the first of their clusters.
    data.playerId = colorIds[playerRegion->second];
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        WorldMapData::MeshData region;
        for (const engine::Vector3 corner : meshes[i].vertices) region.vertices.emplace_back(corner.x, corner.y);
        const int fanCorner = FanCorner(region.vertices);
        if (fanCorner < 0) return {std::nullopt, "the cell of site " + std::to_string(meshes[i].site) + " has no corner its fan fits from"};
        // The triangles fan out from corner 0, so turning the corner list moves the fan's centre
        // while the indices stay as they are.
        std::rotate(region.vertices.begin(), region.vertices.begin() + fanCorner, region.vertices.end());
        region.triangles = meshes[i].triangles;
        region.colorId = colorIds[i];
        for (const int site : generator.neighbors[meshes[i].site]) {
            // Neighbouring sites without a mesh have no region id and are left out.
            if (const auto neighbour = regionOfSite.find(site); neighbour != regionOfSite.end()) region.neighbors.push_back(neighbour->second);
        }
        data.meshes.push_back(std::move(region));
    }
    const int tutor = MapTemplateChecker::kTutorRegion;
    if (static_cast<int>(data.meshes.size()) <= tutor)
        return {std::nullopt, "the run gives " + std::to_string(data.meshes.size()) + " regions; the attack tutorial needs region " + std::to_string(tutor)};
    const int candidate = TutorialCandidate(data);
    if (candidate < 0) return {std::nullopt, "no bot region borders the player and can be taken without splitting its bot"};
    SwapIds(data.meshes, tutor, candidate);
    return {std::move(data), {}};
}
