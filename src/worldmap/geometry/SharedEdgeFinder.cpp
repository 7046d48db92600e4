/*
 * Compares the corners of two regions pair by pair to find the middle of their common border, and
 * measures how far a region reaches from a point. The mesh overload only converts to world-space
 * corners and leaves the search to the list overload. Both meshes must be in world space, since
 * corners are matched by distance alone.
 */
#include "worldmap/geometry/SharedEdgeFinder.h"

#include <cmath>
#include <limits>
#include <utility>

#include "worldmap/geometry/RegionGeometryManager.h"

namespace WorldMap {

using engine::Vector3;

std::optional<Vector3> SharedEdgeFinder::FindSharedEdgeMidpoint(const engine::MeshFilter& a, const engine::MeshFilter& b, float vertexTolerance) const {
    if (a.sharedMesh.Get() == nullptr || b.sharedMesh.Get() == nullptr) return std::nullopt;
    return FindSharedEdgeMidpoint(GetWorldVertices(a), GetWorldVertices(b), vertexTolerance);
}

std::optional<Vector3> SharedEdgeFinder::FindSharedEdgeMidpoint(const std::vector<Vector3>& a, const std::vector<Vector3>& b,
                                                                float vertexTolerance) const {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // One corner of A may match several of B and so appear in several pairs; such pairs
            // lie 0 apart and fail the shortest-edge test below.
            if (Vector3::Distance(a[i], b[j]) < vertexTolerance) pairs.emplace_back(i, j);
        }
    }
    std::optional<Vector3> midpoint;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        for (std::size_t l = k + 1; l < pairs.size(); ++l) {
            const Vector3 first = a[pairs[k].first];
            const Vector3 second = a[pairs[l].first];
            const float length = Vector3::Distance(first, second);
            // Both ends come from A, so swapping the arguments can shift the result slightly.
            // Corners at x = 0 and x = 2 give x = 1.
            if (length > kShortestEdge && length < kLongestEdge) midpoint = (first + second) * 0.5f;
        }
    }
    return midpoint;
}

float SharedEdgeFinder::GetMaxDistanceToVertex(const engine::MeshFilter* filter, Vector3 point) const {
    const std::vector<Vector3> corners = filter != nullptr ? GetWorldVertices(*filter) : std::vector<Vector3>{};
    // NaN compares false with everything, so callers must test for it with std::isnan.
    if (corners.empty()) return std::numeric_limits<float>::quiet_NaN();
    float farthest = 0.0f;
    for (const Vector3 corner : corners) farthest = std::fmax(farthest, Vector3::Distance(point, corner));
    return farthest;
}

std::vector<Vector3> SharedEdgeFinder::GetWorldVertices(const engine::MeshFilter& filter) const {
    return RegionGeometryManager::ExtractWorldPolygon(filter);
}

} // namespace WorldMap
