/*
 * Builds a one-line message without the empty parts: file "a.json", field "x" and message "bad"
 * give "a.json: field 'x': bad".
 */
#include "engine/data/ContentError.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string text = file.empty() ? std::string("(no file)") : file;
    text += ": ";
    if (!objectPath.empty()) text += "object '" + objectPath + "'" + (field.empty() ? ": " : ", ");
    if (!field.empty()) text += "field '" + field + "': ";
    text += message;
    return text;
}

} // namespace engine
