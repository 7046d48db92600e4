#pragma once
#include <string>

#include "engine/base/Fields.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// One animated value of a clip: which object (a path of names below the animated root, "" for
// the root itself, "Body/Head"), which component ("" for the object and its transform), which
// property, and the curve over the clip's time (seconds).
//
// Properties: "localPosition.x|y|z", "localEulerAngles.x|y|z", "localRotation.x|y|z|w",
// "localScale.x|y|z" and "active" with no component; with a component: "enabled",
// "material.<name>" (a float of the renderer's own material), "material.<name>.r|g|b|a" (one
// channel of a colour or vector), or the name of a float, int or bool field of the component.
struct AnimationTrack {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;
    ENGINE_FIELDS(AnimationTrack, path, component, property, curve)
};

} // namespace engine
