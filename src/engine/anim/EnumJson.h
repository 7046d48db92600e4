#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/JsonReader.h"
#include "engine/base/JsonTypes.h"

// Enums of the animation data are written by name ("Loop", "Trigger"), so clips and controllers
// read like what an animator authors rather than as numbers.

namespace engine::detail {

template <class E, std::size_t N> using EnumNameTable = std::array<std::pair<E, const char*>, N>;

template <class E, std::size_t N> [[nodiscard]] Json EnumToJson(E value, const EnumNameTable<E, N>& names) {
    for (const auto& [item, name] : names) {
        if (item == value) return name;
    }
    return names[0].second;
}

template <class E, std::size_t N>
bool EnumFromJson(const Json& in, E& value, JsonReader& reader, const EnumNameTable<E, N>& names) {
    if (!in.is_string()) return reader.Fail("expected a name");
    const std::string& text = in.get_ref<const std::string&>();
    std::string known;
    for (const auto& [item, name] : names) {
        if (text == name) {
            value = item;
            return true;
        }
        known += known.empty() ? name : std::string(", ") + name;
    }
    return reader.Fail("unknown value '" + text + "' (one of: " + known + ")");
}

} // namespace engine::detail
