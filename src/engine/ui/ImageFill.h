#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, per method (the image's fillOrigin holds the value as an int).
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

// The part of an image a fill shows, as convex polygons in the unit square (0,0)-(1,1) of the
// image's rect. Radial fills sweep an angle proportional to the amount around a corner (90),
// an edge's midpoint (180) or the centre (360), measured in that unit square.
class ImageFill {
public:
    // amount is clamped to 0..1; an unknown origin counts as the first one.
    [[nodiscard]] static std::vector<std::vector<Vector2>> Polygons(FillMethod method, int origin, float amount, bool clockwise);
};

} // namespace engine
