#pragma once
#include "engine/base/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {

// Three curves, one per axis; an empty curve leaves its axis out (it reads as `fallback`).
struct Vector3Curve {
    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve z;
    ENGINE_FIELDS(Vector3Curve, x, y, z)

    [[nodiscard]] bool IsEmpty() const { return x.length() == 0 && y.length() == 0 && z.length() == 0; }
    [[nodiscard]] Vector3 Evaluate(float time, Vector3 fallback = Vector3::zero) const {
        return {x.length() > 0 ? x.Evaluate(time) : fallback.x, y.length() > 0 ? y.Evaluate(time) : fallback.y,
                z.length() > 0 ? z.Evaluate(time) : fallback.z};
    }
    [[nodiscard]] const AnimationCurve& Axis(int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

} // namespace engine
