#pragma once
#include "engine/base/JsonTypes.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Keyframe.h"

// JSON forms of curves: a key is {"time", "value", "inTangent", "outTangent"} (missing tangents
// are 0; an infinite tangent, a step, is written as the string "Infinity" or "-Infinity") and a
// curve is the array of its keys. Found by the JSON reader and writer like the math types.

namespace engine {

[[nodiscard]] Json ToJsonValue(const Keyframe& key);
[[nodiscard]] Json ToJsonValue(const AnimationCurve& curve);

bool FromJsonValue(const Json& in, Keyframe& key, JsonReader& reader);
bool FromJsonValue(const Json& in, AnimationCurve& curve, JsonReader& reader);

} // namespace engine
