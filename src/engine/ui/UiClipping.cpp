/*
 * Clips convex polygons and triangle lists by cutting them against the four sides of a rect in
 * turn, the output of one pass being the input of the next. The same templates serve bare points
 * and full vertices through the overloads of Coordinate and Lerp. Triangles that lie wholly inside
 * skip the passes, and cut ones are split into triangles again.
 */
#include "engine/ui/UiClipping.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Edge {
    int axis;     // 0 x, 1 y
    float bound;
    bool keepBelow; // inside means coordinate <= bound
};

std::array<Edge, 4> EdgesOf(const Rect& r) {
    return {Edge{0, r.xMin(), false}, Edge{0, r.xMax(), true}, Edge{1, r.yMin(), false}, Edge{1, r.yMax(), true}};
}

float Coordinate(const Vector2& p, int axis) { return axis == 0 ? p.x : p.y; }
float Coordinate(const UiVertex& v, int axis) { return axis == 0 ? v.position.x : v.position.y; }

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Vector2::LerpUnclamped(a, b, t); }
UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    return UiVertex{Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
                    Color::LerpUnclamped(a.color, b.color, t)};
}

// Both comparisons include the bound, which is what keeps points lying on an edge.
bool Inside(float c, const Edge& e) { return e.keepBelow ? c <= e.bound : c >= e.bound; }

// One Sutherland-Hodgman pass against one edge.
template <class Point>
std::vector<Point> ClipAgainst(const std::vector<Point>& polygon, const Edge& edge) {
    std::vector<Point> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& current = polygon[i];
        const Point& next = polygon[(i + 1) % n];
        const float c0 = Coordinate(current, edge.axis);
        const float c1 = Coordinate(next, edge.axis);
        const bool in0 = Inside(c0, edge);
        const bool in1 = Inside(c1, edge);
        if (in0) out.push_back(current);
        // The ends lie on different sides, so c1 - c0 can't be zero. Going from 4 to 12 across a
        // bound of 10 gives t = 6 / 8 = 0.75.
        if (in0 != in1) out.push_back(Lerp(current, next, (edge.bound - c0) / (c1 - c0)));
    }
    return out;
}

template <class Point>
std::vector<Point> Clip(std::vector<Point> polygon, const Rect& rect) {
    for (const Edge& edge : EdgesOf(rect)) {
        if (polygon.empty()) break;
        polygon = ClipAgainst(polygon, edge);
    }
    return polygon;
}

} // namespace

std::vector<Vector2> UiClipping::ClipPolygon(const std::vector<Vector2>& polygon, const Rect& rect) {
    std::vector<Vector2> clipped = Clip(polygon, rect);
    // One or two leftover points enclose no area, so callers get either nothing or at least three
    // points.
    if (clipped.size() < 3) clipped.clear();
    return clipped;
}

std::vector<UiVertex> UiClipping::ClipTriangles(const std::vector<UiVertex>& triangles, const Rect& rect) {
    std::vector<UiVertex> out;
    out.reserve(triangles.size());
    // Vertices left over after the last full group of three are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const UiVertex* t = &triangles[i];
        const bool allInside = std::all_of(t, t + 3, [&](const UiVertex& v) {
            return v.position.x >= rect.xMin() && v.position.x <= rect.xMax() && v.position.y >= rect.yMin() &&
                   v.position.y <= rect.yMax();
        });
        if (allInside) {
            out.insert(out.end(), t, t + 3);
            continue;
        }
        const std::vector<UiVertex> polygon = Clip(std::vector<UiVertex>(t, t + 3), rect);
        // A clipped triangle stays convex, so a fan from its first vertex covers it: five vertices
        // give (0,1,2), (0,2,3) and (0,3,4). Fewer than three give nothing.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            out.push_back(polygon[0]);
            out.push_back(polygon[k]);
            out.push_back(polygon[k + 1]);
        }
    }
    return out;
}

Rect UiClipping::Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Keeps the maximum from falling below the minimum when the rects don't meet: spans 0 to 4 and
    // 6 to 9 give 6 to 6, an empty width instead of a negative one.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace engine
