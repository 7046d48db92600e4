/*
 * Builds the readable text of a reference, such as "id 3, component Gun #1", leaving out an index
 * of 0.
 */
#include "engine/data/ObjectReference.h"

namespace engine {

std::string ObjectReference::Describe() const {
    std::string text = id ? "id " + std::to_string(*id) : "path '" + path + "'";
    if (!component.empty()) {
        text += ", component " + component;
        if (index > 0) text += " #" + std::to_string(index);
    }
    return text;
}

} // namespace engine
