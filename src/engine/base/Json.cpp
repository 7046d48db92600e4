/*
 * Converts between JSON values and text, turning parser exceptions into a failed result.
 */
#include "engine/base/Json.h"

namespace engine {

std::string DumpJsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

JsonParseResult ParseJsonText(std::string_view text) {
    try {
        return {true, Json::parse(text.begin(), text.end()), {}};
    } catch (const Json::exception& e) {
        return {false, Json(), std::string("invalid JSON: ") + e.what()};
    } catch (const std::exception& e) {
        // Json::exception derives from std::exception, so this broader handler must come second;
        // it catches other failures such as std::bad_alloc.
        return {false, Json(), std::string("cannot parse JSON: ") + e.what()};
    }
}

} // namespace engine
