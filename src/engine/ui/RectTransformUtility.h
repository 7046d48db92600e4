#pragma once
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels from the bottom-left corner) and UI rects. The
// camera is the canvas's event camera: null for screen-space overlays, whose world space is
// the screen itself.
class RectTransformUtility {
public:
    // The ray a screen point casts: through the camera, or straight into the screen without one.
    [[nodiscard]] static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Where the screen point's ray meets the rect's plane; nothing when it runs parallel to the
    // plane or the plane is behind the ray.
    [[nodiscard]] static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                                   const Camera* camera);
    // The same point in the rect's local space (origin at its pivot).
    [[nodiscard]] static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                                   const Camera* camera);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

} // namespace engine
