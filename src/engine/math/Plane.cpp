/*
 * Builds planes from a normal or three points and answers side and ray queries using signed
 * distances along the normal.
 */
#include "engine/math/Plane.h"

namespace engine {

// distance is computed from the already normalized member, which works because normal is declared
// before it.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

// d is stored unscaled, so it must be measured along the unit normal.
Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
    const float da = GetDistanceToPoint(a);
    const float db = GetDistanceToPoint(b);
    // Points on the plane count with the negative side, matching GetSide.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float alongNormal = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(alongNormal, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From (0, 5, 0) straight down onto y = 0, this is -5 / -1 = 5.
    enter = toPlane / alongNormal;
    return enter > 0.0f;
}

} // namespace engine
