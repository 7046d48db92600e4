/*
 * Appends triangles to one flat vertex list and sums their area. Quads and polygons both go
 * through AddTriangle, and with no index list shared corners are stored again: a quad takes six
 * vertices.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace engine {
namespace {

// Linear mapping: with position x 10 and width 20, a point at 15 lies 0.25 of the way across uv. A
// zero width or height would divide by zero, so that axis takes uv's starting edge.
Vector2 MapUv(Vector2 point, const Rect& position, const Rect& uv) {
    const float u = position.width != 0.0f ? (point.x - position.x) / position.width : 0.0f;
    const float v = position.height != 0.0f ? (point.y - position.y) / position.height : 0.0f;
    return Vector2(uv.x + u * uv.width, uv.y + v * uv.height);
}

} // namespace

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void UiMesh::AddQuad(const Rect& position, const Rect& uv, Color color) {
    const UiVertex bl{Vector3(position.x, position.y, 0.0f), Vector2(uv.x, uv.y), color};
    const UiVertex tl{Vector3(position.x, position.y + position.height, 0.0f), Vector2(uv.x, uv.y + uv.height), color};
    const UiVertex tr{Vector3(position.x + position.width, position.y + position.height, 0.0f),
                      Vector2(uv.x + uv.width, uv.y + uv.height), color};
    const UiVertex br{Vector3(position.x + position.width, position.y, 0.0f), Vector2(uv.x + uv.width, uv.y), color};
    // Both triangles run clockwise with y up; keep the same winding for both.
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

void UiMesh::AddConvexPolygon(const std::vector<Vector2>& points, const Rect& position, const Rect& uv, Color color) {
    if (points.size() < 3) return;
    auto vertex = [&](Vector2 p) { return UiVertex{p.ToVector3(), MapUv(p, position, uv), color}; };
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) AddTriangle(vertex(points[0]), vertex(points[i]), vertex(points[i + 1]));
}

float UiMesh::Area() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        const Vector3 a = vertices_[i].position;
        const Vector3 b = vertices_[i + 1].position;
        const Vector3 c = vertices_[i + 2].position;
        // Half the cross product in x and y; fabs makes the winding irrelevant, and z is ignored.
        area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

} // namespace engine
