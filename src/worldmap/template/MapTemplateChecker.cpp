/*
 * Gathers a template's faults into one report, in stages that lean on each other. Check first runs
 * the region checks and groups region ids by colour id. If that stage finds an error it returns,
 * because the later stages index regions and corners without testing them again in full. Sound
 * regions go on to the cluster, player and border checks, and of these the border check adds
 * warnings, which leave ok() true. CanBeLostUnsplit shares the same flood fill and can be asked on
 * its own.
 */
#include "worldmap/template/MapTemplateChecker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <set>

#include "worldmap/geometry/RegionGeometryManager.h"
#include "worldmap/geometry/SharedEdgeFinder.h"
#include "worldmap/template/ClusterOutline.h"

namespace {

using Regions = std::vector<WorldMapData::MeshData>;

std::string Region(int id) { return "region " + std::to_string(id); }

std::string Cluster(int id) { return "cluster " + std::to_string(id); }

bool ValidId(const Regions& regions, int id) { return id >= 0 && id < static_cast<int>(regions.size()); }

// The regions of `members` reached from the first of them through neighbours among them.
std::set<int> Reached(const Regions& regions, const std::vector<int>& members) {
    // A breadth-first walk. A neighbour id is looked up in `allowed` before it is used as an
    // index, so a bad id in a neighbour list is dropped here, but the members themselves must be
    // valid ids. Callers compare the result's size with the member count, which works because they
    // pass no id twice.
    std::set<int> reached;
    if (members.empty()) return reached;
    const std::set<int> allowed(members.begin(), members.end());
    std::queue<int> open;
    open.push(members.front());
    reached.insert(members.front());
    while (!open.empty()) {
        const int region = open.front();
        open.pop();
        for (const int next : regions[region].neighbors) {
            // The insert doubles as the visited test: a region already reached is not queued
            // again, so the loop ends although neighbour lists run in circles.
            if (allowed.contains(next) && reached.insert(next).second) open.push(next);
        }
    }
    return reached;
}

// Twice the signed area of triangle abc; the sign tells which way it turns. (0,0), (1,0), (0,1)
// gives 1, and swapping the last two gives -1.
float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Whether every triangle winds as the outline does, so the mesh covers the region and no more (a
// fan from a corner that cannot see the whole region reaches outside it).
bool TrianglesFollowTheOutline(const std::vector<engine::Vector2>& corners, const std::vector<int>& triangles) {
    // Twice the signed area of the outline, summed over its edges with the last corner joined to
    // the first. The unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, and listed the
    // other way round it gives -2.
    float area = 0.0f;
    for (std::size_t k = 0; k < corners.size(); ++k) area += Cross(engine::Vector2::zero, corners[k], corners[(k + 1) % corners.size()]);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const float turn = Cross(corners[triangles[t]], corners[triangles[t + 1]], corners[triangles[t + 2]]);
        // The product is negative when triangle and outline turn opposite ways, so either winding
        // of the outline is accepted. With area 2, a turn of -1 fails (-2 < -0.00002), while a
        // turn of -0.000001 passes as flat.
        if (turn * area < -MapTemplateChecker::kFlatTriangle * std::fabs(area)) return false;
    }
    return true;
}

void CheckRegion(const Regions& regions, int id, int ownerCount, MapTemplateChecker::Report& report) {
    const WorldMapData::MeshData& region = regions[id];
    const int corners = static_cast<int>(region.vertices.size());
    // Too few corners do not end the check, so the region's colour and neighbour faults land in
    // the same report.
    if (corners < 3) report.errors.push_back(Region(id) + ": " + std::to_string(corners) + " vertices, a region needs 3");
    // The fan that the map builds when a region has no triangles of its own, checked in their
    // place. Five corners give 0 1 2, 0 2 3, 0 3 4; fewer than three give none.
    std::vector<int> fan;
    for (int k = 1; k + 1 < corners; ++k) fan.insert(fan.end(), {0, k, k + 1});
    const std::vector<int>& triangles = region.triangles ? *region.triangles : fan;
    const bool inside = std::all_of(triangles.begin(), triangles.end(), [corners](int index) { return index >= 0 && index < corners; });
    // This has to come before the winding test, which uses the indices on the corners unchecked.
    if (triangles.size() % 3 != 0 || !inside) {
        report.errors.push_back(Region(id) + ": its triangles are not index triples of its " + std::to_string(corners) + " vertices");
    } else if (!TrianglesFollowTheOutline(region.vertices, triangles)) {
        report.errors.push_back(Region(id) + ": a triangle winds against its outline, so the mesh reaches outside the region");
    }
    if (region.colorId < 0 || region.colorId >= ownerCount)
        report.errors.push_back(Region(id) + ": colour id " + std::to_string(region.colorId) + " is outside the " + std::to_string(ownerCount) +
                                " owner colours");
    for (const int neighbour : region.neighbors) {
        if (!ValidId(regions, neighbour) || neighbour == id) {
            report.errors.push_back(Region(id) + ": neighbour " + std::to_string(neighbour) + " is not another region of the template");
            // The id cannot be used as an index below, so the test for the way back is skipped.
            continue;
        }
        const std::vector<int>& back = regions[neighbour].neighbors;
        // A one-sided link is reported once, by the region that lists it: if 3 lists 5 but 5 does
        // not list 3, the error comes from region 3.
        if (std::find(back.begin(), back.end(), id) == back.end())
            report.errors.push_back(Region(id) + " lists neighbour " + std::to_string(neighbour) + ", which does not list " + Region(id));
    }
}

void CheckCluster(const Regions& regions, int id, const std::vector<int>& members, MapTemplateChecker::Report& report) {
    // `members` holds at least one id, since Check creates a cluster's entry by adding a region to
    // it. Connection is tested first, and a split cluster is reported as such without its outline
    // being traced.
    const std::set<int> reached = Reached(regions, members);
    if (reached.size() != members.size()) {
        // This finds a region whenever it runs: `reached` is a subset of the distinct members, so
        // a smaller size means one is absent. The first member is where the walk started, so the
        // two regions named differ.
        const auto apart = std::find_if(members.begin(), members.end(), [&reached](int region) { return !reached.contains(region); });
        report.errors.push_back(Cluster(id) + ": split, " + Region(*apart) + " is not joined to " + Region(members.front()));
        return;
    }
    std::vector<const WorldMapData::MeshData*> records;
    for (const int region : members) records.push_back(&regions[region]);
    const ClusterOutline::Ring ring = ClusterOutline::Trace(records);
    if (!ring.IsWhole())
        report.errors.push_back(Cluster(id) + ": its outline is no closed ring of all its " + std::to_string(ring.outerEdges) +
                                " outer edges (the walk holds " + std::to_string(ring.points.size()) + (ring.stuck ? " and stops)" : ")"));
}

void CheckPlayer(const WorldMapData& data, const std::map<int, std::vector<int>>& clusters, MapTemplateChecker::Report& report) {
    const auto player = clusters.find(data.playerId);
    if (player == clusters.end()) {
        report.errors.push_back("playerId " + std::to_string(data.playerId) + ": no region has that colour id");
        return;
    }
    const int held = static_cast<int>(player->second.size());
    // Both bounds are allowed, so 3 and 14 pass. A wrong count does not return, as the tutorial
    // region can still be judged.
    if (held < MapTemplateChecker::kFewestPlayerRegions || held > MapTemplateChecker::kMostPlayerRegions)
        report.errors.push_back("the player (" + Cluster(data.playerId) + ") holds " + std::to_string(held) + " regions, not " +
                                std::to_string(MapTemplateChecker::kFewestPlayerRegions) + " to " + std::to_string(MapTemplateChecker::kMostPlayerRegions));
    const int tutor = MapTemplateChecker::kTutorRegion;
    // Region ids are indices, so region 15 needs a template of at least 16 regions.
    if (!ValidId(data.meshes, tutor)) {
        report.errors.push_back("the template has no " + Region(tutor) + " for the attack tutorial");
        return;
    }
    const WorldMapData::MeshData& target = data.meshes[tutor];
    if (target.colorId == data.playerId) {
        report.errors.push_back(Region(tutor) + " (the attack tutorial's) is the player's");
        return;
    }
    const bool bordersPlayer = std::any_of(target.neighbors.begin(), target.neighbors.end(), [&data](int neighbour) {
        return ValidId(data.meshes, neighbour) && data.meshes[neighbour].colorId == data.playerId;
    });
    if (!bordersPlayer) report.errors.push_back(Region(tutor) + " (the attack tutorial's) does not border the player");
    // False covers two cases, which the message names together: the owner's other regions fall
    // apart, or the owner has no other region.
    if (!MapTemplateChecker::CanBeLostUnsplit(data, tutor))
        report.errors.push_back(Region(tutor) + " (the attack tutorial's) cannot be taken without " + Cluster(target.colorId) + " splitting or vanishing");
}

void CheckBorders(const Regions& regions, MapTemplateChecker::Report& report) {
    const WorldMap::SharedEdgeFinder finder;
    for (int id = 0; id < static_cast<int>(regions.size()); ++id) {
        for (const int neighbour : regions[id].neighbors) {
            // Neighbour lists are symmetric by now, so taking the pair at its lower id measures it
            // once: 2 and 5 are compared at region 2 and skipped at region 5.
            if (!ValidId(regions, neighbour) || neighbour <= id) continue;
            const auto a = WorldMap::RegionGeometryManager::ExtractPolygonFromMeshData(regions[id]);
            const auto b = WorldMap::RegionGeometryManager::ExtractPolygonFromMeshData(regions[neighbour]);
            if (!finder.FindSharedEdgeMidpoint(a, b, WorldMap::SharedEdgeFinder::kVertexTolerance))
                report.warnings.push_back(Region(id) + " and " + Region(neighbour) + " are neighbours without a shared edge from 0.1 to 5 long");
        }
    }
}

} // namespace

MapTemplateChecker::Report MapTemplateChecker::Check(const WorldMapData& data, int ownerCount) {
    Report report;
    const Regions& regions = data.meshes;
    std::map<int, std::vector<int>> clusters;
    // Ids are added in rising order, so a cluster's first member is its lowest region id, the one
    // a split is reported against.
    for (int id = 0; id < static_cast<int>(regions.size()); ++id) {
        CheckRegion(regions, id, ownerCount, report);
        clusters[regions[id].colorId].push_back(id);
    }
    // A cluster's walk reads neighbours and corners, which must be sound first.
    if (!report.ok()) return report;
    for (const auto& [id, members] : clusters) CheckCluster(regions, id, members, report);
    CheckPlayer(data, clusters, report);
    CheckBorders(regions, report);
    return report;
}

bool MapTemplateChecker::CanBeLostUnsplit(const WorldMapData& data, int region) {
    if (!ValidId(data.meshes, region)) return false;
    const int owner = data.meshes[region].colorId;
    std::vector<int> rest;
    int held = 0;
    for (int id = 0; id < static_cast<int>(data.meshes.size()); ++id) {
        if (data.meshes[id].colorId != owner) continue;
        ++held;
        if (id != region) rest.push_back(id);
    }
    // An owner with one region leaves `rest` empty, and the comparison below would then hold as 0
    // == 0; this test refuses that case.
    if (held < 2) return false;
    // In a chain 4 - 5 - 6 of one owner, losing 5 leaves 4 and 6 with 4 alone reached, 1 against
    // 2, so false. Losing 6 leaves 4 and 5 joined, 2 against 2, so true.
    return Reached(data.meshes, rest).size() == rest.size();
}
