#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line. The constructor normalises the direction (a zero direction stays zero);
// code that assigns direction directly must give a unit vector.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
