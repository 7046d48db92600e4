#pragma once
#include <string>

#include "engine/base/Fields.h"
#include "engine/base/JsonTypes.h"

namespace engine {

// In files by name ("Trigger").
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

[[nodiscard]] Json ToJsonValue(AnimatorControllerParameterType value);
bool FromJsonValue(const Json& in, AnimatorControllerParameterType& value, JsonReader& reader);

// A value of an animator that game code sets and transitions test. A trigger is a bool that the
// transition using it clears.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false; // bools and triggers
    ENGINE_FIELDS(AnimatorControllerParameter, name, type, defaultFloat, defaultInt, defaultBool)
};

} // namespace engine
