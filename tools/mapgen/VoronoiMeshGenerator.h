#pragma once
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The geometry of a map template: one Voronoi cell per site cut out of the border polygon, the
// cells that share an edge, clusters grown from root points (each a future owner's territory)
// and a coloured fan mesh per cell. Cells and meshes are plain records; the template writer turns
// them into regions.
class VoronoiMeshGenerator {
public:
    // A cell's mesh: its corners as (x, y, 0) and the fan from corner 0.
    struct CellMesh {
        int site = 0;
        std::vector<engine::Vector3> vertices;
        std::vector<int> triangles;
        engine::Color32 color;
    };
    // An edge by its two corners rounded to two decimals, the smaller corner first.
    using EdgeKey = std::tuple<float, float, float, float>;

    // The whole run: cells, neighbours, clusters from the roots, meshes.
    void Generate(const std::vector<engine::Vector2>& sites, const engine::Bounds& siteBounds, const std::vector<engine::Vector2>& rootPoints,
                  const std::vector<engine::Vector2>& border);
    // The border polygon cut down to the points nearer `site` than any other site; registers the
    // cell's edges, linking it to the cells met on them.
    std::vector<engine::Vector2> ComputeCell(engine::Vector2 site, int index, const std::vector<engine::Vector2>& allSites);
    // Keeps the half plane normal . (x - point) <= 0 (the site's side).
    [[nodiscard]] static std::vector<engine::Vector2> ClipPolygon(const std::vector<engine::Vector2>& polygon, engine::Vector2 point,
                                                                  engine::Vector2 normal);
    // The first cluster holding the cell; null when none does.
    [[nodiscard]] const std::set<int>* GetCellCluster(int cell) const;
    void CreateMesh(const std::vector<engine::Vector2>& cell, int index);

    [[nodiscard]] const std::vector<CellMesh>& GetMeshes() const { return meshes; }
    [[nodiscard]] const std::vector<int>& GetMeshesColorId() const { return meshesColorId; }

    engine::Bounds bounds;        // the site area
    engine::Vector2 boundsOffset; // half the box in x and y
    std::vector<engine::Vector2> sites;
    std::vector<engine::Vector2> borderPoints;
    std::vector<engine::Color32> colors; // per site; clear for a cell no cluster reached
    std::map<EdgeKey, int> ownerByEdge;  // the first cell that registered each edge
    std::vector<std::vector<int>> neighbors; // per site, in the order later cells met it
    int currentSite = 0;
    std::vector<std::set<int>> clusters; // one per root, in root order
    std::vector<int> rootCells;          // the site nearest each root
    std::vector<std::vector<engine::Vector2>> cells; // per site
    std::vector<CellMesh> meshes;        // cells with more than two corners, in site order
    std::vector<int> meshesColorId;      // per mesh: its cell's cluster, or -1

    static constexpr int kGrowthRounds = 11;
    static constexpr float kSameSiteSqr = 1e-10f;

private:
    // Earlier clusters claim a contested cell first.
    void GrowClusters(const std::vector<engine::Color32>& clusterColors);
};
