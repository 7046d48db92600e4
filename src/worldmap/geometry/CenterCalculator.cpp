/*
 * Computes areas, centroids and nearest outline points of polygons, and from them the one point
 * that stands for an owner's territory. GetOwnerRegionsCenter drives the rest: it weights each
 * centroid by its polygon's area, tests whether the mean lies inside a polygon, and otherwise
 * falls back to the nearest outline. Polygons are implicitly closed, the last point joining the
 * first, and must list their points in outline order. Area and inside tests ignore height, but
 * distances include it.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "worldmap/geometry/RegionGeometryManager.h"

namespace WorldMap {

using engine::Vector3;
using Polygon = std::vector<Vector3>;

// Shoelace sum, whose sign follows the winding: the (x, z) square (0,0), (2,0), (2,2), (0,2) sums
// to 8 and gives 4, the reverse order -4.
float RegionGeometryManager::CenterCalculator::ComputePolygonArea(const Polygon& points) const {
    float sum = 0.0f;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[(i + 1) % n];
        sum += a.x * b.z - a.z * b.x;
    }
    return sum * 0.5f;
}

Vector3 RegionGeometryManager::CenterCalculator::ComputePolygonCentroid(const Polygon& points) const {
    if (points.empty()) return Vector3::zero;
    float s = 0.0f;
    float sx = 0.0f;
    float sz = 0.0f;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[(i + 1) % n];
        const float cross = a.x * b.z - a.z * b.x;
        s += cross;
        sx += (a.x + b.x) * cross;
        sz += (a.z + b.z) * cross;
    }
    const float area = s / 2.0f;
    // The division below would blow up for an area near zero, so a corner stands in. Winding needs
    // no care, as the sign of the area cancels: the square of side 2 gives 24 / (6 * 4) = 1 for x.
    if (std::fabs(area) < kSliverArea) return points.front();
    return {sx / (6.0f * area), points.front().y, sz / (6.0f * area)};
}

bool RegionGeometryManager::CenterCalculator::IsPointInPolygon(Vector3 point, const Polygon& polygon) const {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector3 a = polygon[i];
        const Vector3 b = polygon[j];
        // An edge counts only when its ends lie on different sides of the point's z, with an end
        // exactly at that z taken as below. A corner met by the ray is thus not counted twice, and
        // level edges are skipped before the division by b.z - a.z.
        if ((a.z > point.z) != (b.z > point.z) && point.x < a.x + (point.z - a.z) * (b.x - a.x) / (b.z - a.z)) inside = !inside;
    }
    return inside;
}

Vector3 RegionGeometryManager::CenterCalculator::ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) const {
    const Vector3 ab = b - a;
    const float t = Vector3::Dot(p - a, ab) / ab.sqrMagnitude();
    // A zero-length segment gives its one point (fmax and fmin pass over the NaN).
    return a + ab * std::fmax(0.0f, std::fmin(1.0f, t));
}

Vector3 RegionGeometryManager::CenterCalculator::ClosestPointOnPolygon(Vector3 point, const Polygon& polygon) const {
    Vector3 best = Vector3::zero;
    float bestDistance = std::numeric_limits<float>::max();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 a = polygon[i];
        const Vector3 b = polygon[(i + 1) % n];
        if ((b - a).sqrMagnitude() == 0.0f) continue;
        const Vector3 closest = ClosestPointOnSegment(point, a, b);
        const float distance = Vector3::Distance(point, closest);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = closest;
        }
    }
    return best;
}

Vector3 RegionGeometryManager::CenterCalculator::GetOwnerRegionsCenter(const std::vector<Polygon>& polygons) const {
    if (polygons.empty()) return Vector3::zero;
    std::vector<Vector3> centroids;
    float totalWeight = 0.0f;
    Vector3 weighted = Vector3::zero;
    Vector3 centroidSum = Vector3::zero;
    for (const Polygon& polygon : polygons) {
        // The absolute value keeps polygons of opposite winding from cancelling each other. Areas
        // 3 and 1 with centroids at x = 0 and x = 4 give a centre at x = 1.
        const float weight = std::fabs(ComputePolygonArea(polygon));
        const Vector3 centroid = ComputePolygonCentroid(polygon);
        centroids.push_back(centroid);
        totalWeight += weight;
        weighted += centroid * weight;
        centroidSum += centroid;
    }
    // A territory of slivers only has no weights to divide by: the plain mean of its centroids.
    const Vector3 centre = totalWeight > 0.0f ? weighted / totalWeight : centroidSum / static_cast<float>(polygons.size());
    for (const Polygon& polygon : polygons) {
        if (IsPointInPolygon(centre, polygon)) return centre;
    }
    float nearest = std::numeric_limits<float>::max();
    std::optional<Vector3> result;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        // One point makes no edge, and the origin returned for it could pass for a near outline
        // point.
        if (polygons[i].size() < 2) continue;
        const Vector3 edgePoint = ClosestPointOnPolygon(centre, polygons[i]);
        const float distance = Vector3::Distance(centre, edgePoint);
        if (distance < nearest) {
            nearest = distance;
            // Moves inward from the border: an edge point at x = 10 and a centroid at x = 15 give
            // x = 12. The centroids share the polygons' indices, so every polygon must have pushed
            // one above.
            result = edgePoint + (centroids[i] - edgePoint) * kTowardsCentroid;
        }
    }
    return result.value_or(centre);
}

} // namespace WorldMap
