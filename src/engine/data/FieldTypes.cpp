/*
 * Joins field names for fault messages: "speed" and "loop" give "speed, loop", and an empty list
 * gives "none".
 */
#include "engine/data/FieldTypes.h"

namespace engine::detail {

std::string ListFieldNames(const std::vector<const char*>& names) {
    if (names.empty()) return "none";
    std::string text;
    for (const char* name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

} // namespace engine::detail
