#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"

namespace WorldMap {

// Finds where two regions meet: the midpoint of their shared border, for attack arrows and the
// start of the region-fill effect. Corners of the two meshes that lie within a tolerance of each
// other are taken as shared; two shared corners of A between 0.1 and 5 apart make the border.
class SharedEdgeFinder {
public:
    // Nothing when either holder has no mesh, or no two shared corners qualify; the last
    // qualifying pair wins, so two separate shared edges may give a point between them. Every
    // caller passes kVertexTolerance.
    [[nodiscard]] std::optional<engine::Vector3> FindSharedEdgeMidpoint(const engine::MeshFilter& a, const engine::MeshFilter& b,
                                                                        float vertexTolerance) const;
    // The same on world-space corner lists (the template checker reads template points so).
    [[nodiscard]] std::optional<engine::Vector3> FindSharedEdgeMidpoint(const std::vector<engine::Vector3>& a,
                                                                        const std::vector<engine::Vector3>& b, float vertexTolerance) const;
    // The largest distance from `point` to the mesh's corners in world space; NaN without a mesh or corners.
    [[nodiscard]] float GetMaxDistanceToVertex(const engine::MeshFilter* filter, engine::Vector3 point) const;
    [[nodiscard]] std::vector<engine::Vector3> GetWorldVertices(const engine::MeshFilter& filter) const;

    static constexpr float kVertexTolerance = 0.015f;
    static constexpr float kShortestEdge = 0.1f; // a border must be longer than this
    static constexpr float kLongestEdge = 5.0f;  // and shorter than this
};

} // namespace WorldMap
