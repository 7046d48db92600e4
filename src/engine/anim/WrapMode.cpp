/*
 * Gives each WrapMode its JSON name through one table that writing and reading share; a value
 * outside the table is written as the first entry, "Default".
 */
#include "engine/anim/WrapMode.h"

#include "engine/anim/EnumJson.h"

namespace engine {
namespace {

constexpr detail::EnumNameTable<WrapMode, 5> kNames{{
    {WrapMode::Default, "Default"},
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
    {WrapMode::PingPong, "PingPong"},
    {WrapMode::ClampForever, "ClampForever"},
}};

} // namespace

Json ToJsonValue(WrapMode value) { return detail::EnumToJson(value, kNames); }

bool FromJsonValue(const Json& in, WrapMode& value, JsonReader& reader) { return detail::EnumFromJson(in, value, reader, kNames); }

} // namespace engine
