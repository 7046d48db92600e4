/*
 * Tests points and other rects against ordered edges, so a negative width or height needs no
 * special case.
 */
#include "engine/math/Rect.h"

namespace engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

} // namespace engine
