/*
 * Converts screen points to points on a UI rect in steps that build on each other: a ray, its hit
 * on the rect's plane, that hit in local space, and a test against the bounds. A missed plane
 * travels up as an empty result and ends as false in the containment test.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera != nullptr) return camera->ScreenPointToRay(screenPoint);
    // Overlay UI lies at depth 0; starting well in front of it lets raised elements be hit too.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return Vector2(worldPoint);
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                                const Camera* camera) {
    const Transform* t = rect.transform();
    // The plane passes through the pivot, turns with the rect and has no bounds, so a point beside
    // the rect still converts. Only RectangleContainsScreenPoint looks at the edges.
    const Plane plane(t->rotation() * Vector3::back, t->position());
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                                const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    // The hit lies in the rect's own plane, so the dropped local z is zero apart from rounding.
    return Vector2(rect.transform()->InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // Both the point and the rect have the pivot as origin, so rotation and scale are already
    // accounted for.
    return local.has_value() && rect.rect().Contains(*local);
}

} // namespace engine
