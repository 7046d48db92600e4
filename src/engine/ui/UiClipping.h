#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// Cuts UI geometry down to an axis-aligned rect (masks, fills). Points on the rect's edges
// are kept, so geometry that lies exactly inside comes back unchanged.
class UiClipping {
public:
    // A convex polygon clipped to the rect; empty when nothing is left.
    [[nodiscard]] static std::vector<Vector2> ClipPolygon(const std::vector<Vector2>& polygon, const Rect& rect);
    // Triangles (three vertices each) clipped to the rect in their x and y, with uv and colour
    // interpolated along cut edges.
    [[nodiscard]] static std::vector<UiVertex> ClipTriangles(const std::vector<UiVertex>& triangles, const Rect& rect);
    [[nodiscard]] static Rect Intersect(const Rect& a, const Rect& b);
};

} // namespace engine
