/*
 * Cuts a cell for each site out of the border polygon, links cells that share an edge, grows
 * clusters from the root points and makes a fan mesh of each cell with at least three corners. The
 * order of the steps matters: growth follows the finished links, and the meshes take their colours
 * and cluster numbers from the finished growth. Cells, neighbours and colours are indexed by site,
 * while meshes have their own, denser index.
 */
#include "VoronoiMeshGenerator.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "worldmap/template/ClusterOutline.h"

namespace {

using engine::Vector2;

// Cluster k of c: hues around the wheel, every other one lighter so neighbours part.
engine::Color32 ClusterColor(int k, int count) {
    const float value = k % 2 == 0 ? 0.7f : 0.85f;
    const engine::Color color = engine::Color::HSVToRGB(static_cast<float>(k) / static_cast<float>(count), 0.9f, value, true);
    const auto channel = [](float c) {
        const float clamped = std::fmin(1.0f, std::fmax(0.0f, c));
        return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Two cells compute a shared edge separately and walk it in opposite directions, so its corners
// are rounded and ordered before they can match: (1, 2)-(0, 5) and (0, 5)-(1, 2) both give (0, 5,
// 1, 2).
VoronoiMeshGenerator::EdgeKey KeyOf(Vector2 a, Vector2 b) {
    Vector2 first = ClusterOutline::RoundVector(a);
    Vector2 second = ClusterOutline::RoundVector(b);
    if (second.x < first.x || (second.x == first.x && second.y < first.y)) std::swap(first, second);
    return {first.x, first.y, second.x, second.y};
}

} // namespace

void VoronoiMeshGenerator::Generate(const std::vector<Vector2>& siteList, const engine::Bounds& siteBounds, const std::vector<Vector2>& rootPoints,
                                    const std::vector<Vector2>& border) {
    meshes.clear();
    meshesColorId.clear();
    bounds = siteBounds;
    boundsOffset = {bounds.size().x * 0.5f, bounds.size().y * 0.5f};
    sites = siteList;
    borderPoints = border;
    colors.assign(sites.size(), engine::Color32(0, 0, 0, 0));
    ownerByEdge.clear();
    neighbors.clear();
    cells.clear();
    currentSite = 0;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // The cell's own list must exist before ComputeCell runs, which adds links to it and to
        // the lists of earlier cells.
        neighbors.emplace_back();
        cells.push_back(ComputeCell(sites[i], static_cast<int>(i), sites));
    }
    engine::Debug::Log("VoronoiMeshGenerator: " + std::to_string(rootPoints.size()) + " root points");
    rootCells.clear();
    for (const Vector2 root : rootPoints) {
        int nearest = 0;
        float best = INFINITY;
        for (std::size_t i = 0; i < sites.size(); ++i) {
            const float distance = Vector2::Distance(root, sites[i]);
            // The strict comparison leaves a tie to the lower site index.
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(i);
            }
        }
        rootCells.push_back(nearest);
    }
    clusters.clear();
    std::vector<engine::Color32> clusterColors;
    const int count = static_cast<int>(rootCells.size());
    for (int k = 0; k < count; ++k) {
        clusters.push_back({rootCells[k]});
        clusterColors.push_back(ClusterColor(k, count));
        colors[rootCells[k]] = clusterColors.back();
    }
    GrowClusters(clusterColors);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (cells[i].size() > 2) CreateMesh(cells[i], static_cast<int>(i));
    }
}

void VoronoiMeshGenerator::GrowClusters(const std::vector<engine::Color32>& clusterColors) {
    std::vector<bool> claimed(sites.size(), false);
    for (const std::set<int>& cluster : clusters) {
        for (const int cell : cluster) claimed[cell] = true;
    }
    for (int round = 0; round < kGrowthRounds; ++round) {
        for (std::size_t k = 0; k < clusters.size(); ++k) {
            std::set<int>& cluster = clusters[k];
            // New cells are gathered first and added after the scan, so a cluster grows by one
            // ring a round, and a cell more than kGrowthRounds links from every root stays
            // unclaimed.
            std::set<int> found;
            for (const int cell : cluster) {
                for (const int next : neighbors[cell]) {
                    if (!claimed[next]) found.insert(next);
                }
            }
            for (const int cell : found) {
                claimed[cell] = true;
                colors[cell] = clusterColors[k];
                cluster.insert(cell);
            }
        }
    }
}

std::vector<Vector2> VoronoiMeshGenerator::ComputeCell(Vector2 site, int index, const std::vector<Vector2>& allSites) {
    std::vector<Vector2> cell = borderPoints;
    for (const Vector2 other : allSites) {
        // Skips the site itself and any other within 0.00001 of it, since so short a difference
        // gives no usable direction for the cut.
        if ((other - site).sqrMagnitude() < kSameSiteSqr) continue;
        cell = ClipPolygon(cell, (site + other) / 2.0f, (other - site).normalized());
        if (cell.empty()) break;
    }
    const std::size_t n = cell.size();
    for (std::size_t k = 0; k < n; ++k) {
        const EdgeKey key = KeyOf(cell[k], cell[(k + 1) % n]);
        // The first cell to meet an edge becomes its owner. A later cell with the same key finds
        // that owner, and each is added to the other's list, so links run both ways.
        const auto [at, fresh] = ownerByEdge.try_emplace(key, index);
        if (fresh) continue;
        neighbors[at->second].push_back(index);
        neighbors[index].push_back(at->second);
    }
    return cell;
}

std::vector<Vector2> VoronoiMeshGenerator::ClipPolygon(const std::vector<Vector2>& polygon, Vector2 point, Vector2 normal) {
    std::vector<Vector2> kept;
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vector2 a = polygon[k];
        const Vector2 b = polygon[(k + 1) % n];
        const float da = Vector2::Dot(normal, a - point);
        const float db = Vector2::Dot(normal, b - point);
        if (da <= 0.0f) kept.push_back(a);
        // A corner exactly on the line has distance 0 and is kept above, so the strict test adds
        // no second point for it. With da = -1 and db = 3 the crossing lies at -1 / -4, a quarter
        // of the way from a to b.
        if (da * db < 0.0f) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

const std::set<int>* VoronoiMeshGenerator::GetCellCluster(int cell) const {
    for (const std::set<int>& cluster : clusters) {
        if (cluster.contains(cell)) return &cluster;
    }
    return nullptr;
}

void VoronoiMeshGenerator::CreateMesh(const std::vector<Vector2>& cell, int index) {
    CellMesh mesh;
    mesh.site = index;
    for (const Vector2 corner : cell) mesh.vertices.push_back(corner.ToVector3());
    // Five corners give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int k = 2; k < static_cast<int>(cell.size()); ++k) mesh.triangles.insert(mesh.triangles.end(), {0, k - 1, k});
    mesh.color = colors[index];
    meshes.push_back(std::move(mesh));
    int clusterIndex = -1;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        if (clusters[k].contains(index)) {
            clusterIndex = static_cast<int>(k);
            break;
        }
    }
    // Pushed once for each mesh, also when no cluster holds the cell, so that both lists share one
    // index; the template writer reads them side by side.
    meshesColorId.push_back(clusterIndex);
}
