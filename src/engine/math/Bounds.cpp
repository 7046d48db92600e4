/*
 * Overlap, distance and ray tests for a box kept as a center and half sizes, plus the methods that
 * grow it. The tests work on corners derived through min() and max(), and Encapsulate rebuilds the
 * box through SetMinMax.
 */
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

// Slab test: intersects the ray's entry and exit ranges over the three axes. For a box from -1 to
// 1 on each axis and a ray from (-3, 0, 0) along (1, 0, 0), x gives 2 to 4 while y and z are
// parallel and inside, so the distance is 2.
bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    const Vector3 origin = ray.origin;
    const Vector3 direction = ray.direction;
    const Vector3 lo = min();
    const Vector3 hi = max();
    float entry = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (d == 0.0f) {
            // Parallel to this slab: either always inside it or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        const float t0 = (lo[axis] - o) / d;
        const float t1 = (hi[axis] - o) / d;
        // With a negative direction t0 is the far side, so Min and Max put the pair in order.
        entry = Mathf::Max(entry, Mathf::Min(t0, t1));
        exit = Mathf::Min(exit, Mathf::Max(t0, t1));
    }
    // A negative exit means the whole box lies behind the origin.
    if (entry > exit || exit < 0.0f) return false;
    // entry is negative when the ray starts inside, hence the floor at 0.
    if (distance != nullptr) *distance = Mathf::Max(entry, 0.0f);
    return true;
}

// The corners may come in any order, as they are sorted per axis first.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    const Vector3 lo = Vector3::Min(min, max);
    const Vector3 hi = Vector3::Max(min, max);
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

// Half the amount goes to each side: 2 on a size of 4 takes the extents from 2 to 3 and the size
// to 6.
void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

} // namespace engine
