#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Markup in UI text: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> tints the enclosed text
// (tags nest). <b> and <i> are accepted and removed but change nothing, since the shipped fonts
// have no italic face and bold is a separate font. Anything that is not a well-formed tag of
// these kinds stays in the text as written.
class RichText {
public:
    struct Result {
        std::u32string text;
        std::vector<Color> colors; // parallel to text
    };

    [[nodiscard]] static Result Parse(std::u32string_view text, Color baseColor);
    // The text as it would read with every recognised tag removed.
    [[nodiscard]] static std::u32string Strip(std::u32string_view text);
};

} // namespace engine
