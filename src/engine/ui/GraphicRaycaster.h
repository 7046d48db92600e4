#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

// Finds the graphics of one canvas under a screen point: active, enabled raycast targets whose
// rect holds the point, inside every mask above them, and not under a canvas group that lets
// taps through. Results come top-most first (the reverse of draw order).
class GraphicRaycaster {
public:
    [[nodiscard]] static std::vector<RaycastResult> Raycast(Canvas& sortingRoot, Vector2 screenPoint);
};

} // namespace engine
