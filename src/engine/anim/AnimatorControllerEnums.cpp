/*
 * Converts the parameter types and condition modes to and from the names used in files. Each enum
 * has one table that serves both directions, so writing and reading cannot drift apart.
 */
#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/EnumJson.h"

namespace engine {
namespace {

// The number in the type is the count of rows, so a new enum value needs a row here and a higher
// count. Changing a name changes what existing files must contain.
constexpr detail::EnumNameTable<AnimatorControllerParameterType, 4> kParameterTypes{{
    {AnimatorControllerParameterType::Float, "Float"},
    {AnimatorControllerParameterType::Int, "Int"},
    {AnimatorControllerParameterType::Bool, "Bool"},
    {AnimatorControllerParameterType::Trigger, "Trigger"},
}};

constexpr detail::EnumNameTable<AnimatorConditionMode, 6> kConditionModes{{
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
}};

} // namespace

Json ToJsonValue(AnimatorControllerParameterType value) { return detail::EnumToJson(value, kParameterTypes); }

bool FromJsonValue(const Json& in, AnimatorControllerParameterType& value, JsonReader& reader) {
    return detail::EnumFromJson(in, value, reader, kParameterTypes);
}

Json ToJsonValue(AnimatorConditionMode value) { return detail::EnumToJson(value, kConditionModes); }

bool FromJsonValue(const Json& in, AnimatorConditionMode& value, JsonReader& reader) {
    return detail::EnumFromJson(in, value, reader, kConditionModes);
}

} // namespace engine
