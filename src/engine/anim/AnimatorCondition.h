#pragma once
#include <string>

#include "engine/base/Fields.h"
#include "engine/base/JsonTypes.h"

namespace engine {

// In files by name ("Greater").
enum class AnimatorConditionMode {
    If,       // bool or trigger set
    IfNot,    // bool clear
    Greater,  // float or int above the threshold
    Less,     // float or int below it
    Equals,   // int equal to it
    NotEqual, // int not equal to it
};

[[nodiscard]] Json ToJsonValue(AnimatorConditionMode value);
bool FromJsonValue(const Json& in, AnimatorConditionMode& value, JsonReader& reader);

// One test of a transition on one parameter.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    ENGINE_FIELDS(AnimatorCondition, mode, parameter, threshold)
};

} // namespace engine
