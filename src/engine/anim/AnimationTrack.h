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
// channel of a colour or vector), the name of a float, int or bool field of the component, or
// "<field>.x|y|z|w" / "<field>.r|g|b|a" for one channel of a colour or vector field ("color.a" of
// an image, "anchoredPosition.y" and "sizeDelta.x" of a RectTransform).
struct AnimationTrack {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;
    ENGINE_FIELDS(AnimationTrack, path, component, property, curve)
};

} // namespace engine
