#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box. Every containment and overlap test counts touching as inside.
struct Bounds {
    Vector3 center;
    // Half the size; never negative after SetMinMax or Encapsulate.
    Vector3 extents;

    // ---- construction ----
    constexpr Bounds() = default;
    // Takes the full size, as box colliders and meshes state it.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    // ---- queries ----
    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
    [[nodiscard]] bool Contains(Vector3 point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    // The point itself when it is inside.
    [[nodiscard]] Vector3 ClosestPoint(Vector3 point) const;
    // 0 inside the box.
    [[nodiscard]] float SqrDistance(Vector3 point) const;
    // True when the ray enters or starts inside the box. distance (may be null)
    // gets the distance along the ray to the entry point, 0 when it starts inside.
    [[nodiscard]] bool IntersectRay(const Ray& ray, float* distance = nullptr) const;

    // ---- commands ----
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    void SetMinMax(Vector3 min, Vector3 max);
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);
};

[[nodiscard]] inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
[[nodiscard]] inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

} // namespace engine
