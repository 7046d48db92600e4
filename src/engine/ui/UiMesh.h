#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct UiVertex {
    Vector3 position;
    // 0..1 across the texture as stored: v 0 is stored row 0 (a Texture2D's bottom row, a font
    // atlas page's top row), the way the window uploads both.
    Vector2 uv;
    Color color;
};

// The triangles of one UI element, three vertices per triangle, in whatever space the builder
// works in (widgets build in their local rect space; the draw list moves them to world space).
class UiMesh {
public:
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // Two triangles covering `position`, sampling `uv`, all in one colour.
    void AddQuad(const Rect& position, const Rect& uv, Color color);
    // A convex polygon as a fan from its first point; uvs come from mapping `position` onto `uv`.
    void AddConvexPolygon(const std::vector<Vector2>& points, const Rect& position, const Rect& uv, Color color);
    void Clear() { vertices_.clear(); }

    [[nodiscard]] const std::vector<UiVertex>& vertices() const { return vertices_; }
    [[nodiscard]] std::vector<UiVertex>& vertices() { return vertices_; }
    [[nodiscard]] bool empty() const { return vertices_.empty(); }
    // Sum of the triangles' areas (for tests and culling of empty fills).
    [[nodiscard]] float Area() const;

private:
    std::vector<UiVertex> vertices_;
};

} // namespace engine
