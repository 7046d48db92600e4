#pragma once
#include <string>

#include "engine/anim/Vector3Curve.h"
#include "engine/base/Fields.h"
#include "engine/math/Quaternion.h"

namespace engine {

// The motion of a clip's character as a whole: where its root is (position, in the character's
// own space at the clip's start) and how it is turned (Euler degrees) over the clip's time. With
// root motion on, the animator moves its object by the change of these curves each frame. With
// it off they pose the bone at `path` instead (none when the path is empty), so the motion shows
// in the pose while the object stays put.
struct RootMotionCurves {
    std::string path;
    Vector3Curve position;
    Vector3Curve rotation;
    ENGINE_FIELDS(RootMotionCurves, path, position, rotation)

    [[nodiscard]] bool IsEmpty() const { return position.IsEmpty() && rotation.IsEmpty(); }
    [[nodiscard]] Vector3 PositionAt(float time) const { return position.Evaluate(time); }
    [[nodiscard]] Quaternion RotationAt(float time) const {
        return rotation.IsEmpty() ? Quaternion::identity : Quaternion::Euler(rotation.Evaluate(time));
    }
};

} // namespace engine
