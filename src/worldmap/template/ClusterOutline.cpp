#include "worldmap/template/ClusterOutline.h"

#include <cmath>
#include <cstddef>

namespace {

using engine::Vector2;

// One region edge, from corner k to the next corner of that region.
struct Edge {
    Vector2 start; // rounded
    Vector2 end;   // rounded
    Vector2 rawStart;
    Vector2 rawEnd;
    std::size_t region = 0; // position in the list given
    std::size_t from = 0;
    std::size_t to = 0;
};

bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < ClusterOutline::kSamePointSqr; }

bool IsSameEdge(const Edge& a, const Edge& b) { return a.region == b.region && a.from == b.from && a.to == b.to; }

std::vector<Edge> AllEdges(const std::vector<const WorldMapData::MeshData*>& regions) {
    std::vector<Edge> edges;
    for (std::size_t r = 0; r < regions.size(); ++r) {
        const std::vector<Vector2>& corners = regions[r]->vertices;
        const std::size_t n = corners.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t next = (k + 1) % n;
            edges.push_back({ClusterOutline::RoundVector(corners[k]), ClusterOutline::RoundVector(corners[next]), corners[k], corners[next], r, k, next});
        }
    }
    return edges;
}

// Edges that appear once, either way round: a shared edge is inside the cluster.
std::vector<Edge> OuterEdges(const std::vector<Edge>& edges) {
    std::vector<Edge> outer;
    for (const Edge& edge : edges) {
        int count = 0;
        for (const Edge& other : edges) {
            const bool sameWay = Same(other.start, edge.start) && Same(other.end, edge.end);
            const bool otherWay = Same(other.start, edge.end) && Same(other.end, edge.start);
            if (sameWay || otherWay) ++count;
        }
        if (count == 1) outer.push_back(edge);
    }
    return outer;
}

// The edge holding the corner farthest from the middle of the outer corners; the earlier edge
// keeps a tie.
std::size_t StartEdge(const std::vector<Edge>& outer) {
    Vector2 sum = Vector2::zero;
    for (const Edge& edge : outer) sum += edge.rawStart;
    const Vector2 centre = sum / static_cast<float>(outer.size());
    std::size_t best = 0;
    float bestDistance = -1.0f;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        for (const Vector2 point : {outer[i].rawStart, outer[i].rawEnd}) {
            const float distance = Vector2::Distance(centre, point);
            if (distance > bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
    }
    return best;
}

} // namespace

Vector2 ClusterOutline::RoundVector(Vector2 point) {
    // nearbyint rounds halves to even in the default rounding mode, in float as the map computes.
    return {std::nearbyint(point.x * 100.0f) / 100.0f, std::nearbyint(point.y * 100.0f) / 100.0f};
}

ClusterOutline::Ring ClusterOutline::Trace(const std::vector<const WorldMapData::MeshData*>& regions) {
    Ring ring;
    const std::vector<Edge> outer = OuterEdges(AllEdges(regions));
    ring.outerEdges = static_cast<int>(outer.size());
    if (outer.empty()) return ring;
    const Edge& start = outer[StartEdge(outer)];
    std::vector<const Edge*> walked{&start};
    for (std::size_t step = 0; step + 1 < outer.size(); ++step) {
        const Vector2 corner = walked.back()->end;
        const Edge* next = nullptr;
        for (const Edge& edge : outer) {
            if (Same(edge.start, corner)) {
                next = &edge;
                break;
            }
        }
        if (next == nullptr) {
            ring.stuck = true;
            break;
        }
        if (IsSameEdge(*next, start)) break;
        walked.push_back(next);
    }
    ring.backAtStart = Same(walked.back()->end, start.start);
    for (const Edge* edge : walked) ring.points.push_back(edge->rawStart.ToVector3());
    return ring;
}
