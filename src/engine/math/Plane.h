#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0. The positive side is the one the normal points to.
struct Plane {
    Vector3 normal = Vector3::up;
    // Signed distance from the plane to the origin, along normal.
    float distance = 0.0f;

    // ---- construction ----
    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // Normal follows the left-hand rule: clockwise a, b, c seen from the positive side.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // ---- queries ----
    [[nodiscard]] float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    [[nodiscard]] bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    [[nodiscard]] bool SameSide(Vector3 a, Vector3 b) const;
    [[nodiscard]] Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    // True when the ray meets the plane ahead of its origin; enter is then the
    // distance along the ray. A parallel ray gives false with enter 0; a plane
    // behind the origin gives false with enter negative.
    [[nodiscard]] bool Raycast(const Ray& ray, float& enter) const;
    [[nodiscard]] Plane flipped() const { return Plane(-normal, -distance); }
};

} // namespace engine
