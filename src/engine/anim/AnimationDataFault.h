#pragma once
#include <string>
#include <utility>

namespace engine {

// What is wrong with a clip or controller, and in which field ("events[2].time"); no message
// means nothing is.
struct AnimationDataFault {
    std::string field;
    std::string message;

    [[nodiscard]] bool IsNone() const { return message.empty(); }
    [[nodiscard]] std::string ToString() const { return field.empty() ? message : field + ": " + message; }
    [[nodiscard]] static AnimationDataFault None() { return {}; }
    [[nodiscard]] static AnimationDataFault At(std::string field, std::string message) { return {std::move(field), std::move(message)}; }
};

} // namespace engine
