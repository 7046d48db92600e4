/*
 * Keeps the reader's current path and its first fault: each PathScope appends one step on entry
 * and cuts it off on exit, and Fail copies the path into the error.
 */
#include "engine/base/JsonReader.h"

namespace engine {

JsonReader::PathScope::PathScope(JsonReader& reader, std::string_view field)
    : reader(reader), length(reader.path.size()) {
    if (!reader.path.empty()) reader.path += '.';
    reader.path += field;
}

JsonReader::PathScope::PathScope(JsonReader& reader, std::size_t index)
    : reader(reader), length(reader.path.size()) {
    reader.path += '[';
    reader.path += std::to_string(index);
    reader.path += ']';
}

// The unnamed flag only selects this overload over the field one; keys are quoted, as in
// items["a.b"].
JsonReader::PathScope::PathScope(JsonReader& reader, std::string_view key, bool /*isMapKey*/)
    : reader(reader), length(reader.path.size()) {
    reader.path += "[\"";
    reader.path += key;
    reader.path += "\"]";
}

bool JsonReader::Fail(std::string_view message) {
    if (Failed()) return false;
    // An empty error means no fault, so at the root, where no path is added, an empty message
    // would read as success.
    if (message.empty()) message = "invalid value";
    if (path.empty()) {
        error = message;
    } else {
        error = path;
        error += ": ";
        error += message;
    }
    return false;
}

bool JsonReader::ReadBool(const Json& in, bool& value) {
    if (!in.is_boolean()) return Fail("expected boolean");
    value = in.get<bool>();
    return true;
}

bool JsonReader::ReadString(const Json& in, std::string& value) {
    if (!in.is_string()) return Fail("expected string");
    value = in.get_ref<const std::string&>();
    return true;
}

} // namespace engine
