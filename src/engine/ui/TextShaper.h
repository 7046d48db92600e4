#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One paragraph ready for line breaking: the code points to draw in logical order, each one's
// bidirectional embedding level (even: left to right, odd: right to left) and where it came
// from in the input (shaping may merge letters into ligatures).
struct ShapedParagraph {
    std::u32string text;
    std::vector<std::uint8_t> levels;  // parallel to text
    std::vector<std::size_t> sources;  // parallel to text: index in the input paragraph
    std::uint8_t baseLevel = 0;        // the paragraph's own direction
};

// How text turns into displayable code points and their order on a line. The plain shaper draws
// everything left to right as stored; BidiTextShaper reorders right-to-left scripts and joins
// Arabic letters. Text layout breaks lines on the logical order and asks for each line's visual
// order afterwards, so wrapping never tears a right-to-left word apart.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    // Called once per paragraph (text between line breaks).
    [[nodiscard]] virtual ShapedParagraph Shape(std::u32string_view paragraph) const;

    // Positions in `paragraph` of the characters [start, start + count), left to right on screen
    // (rules L1 for trailing spaces and L2 of the Unicode bidirectional algorithm).
    [[nodiscard]] static std::vector<std::size_t> VisualOrder(const ShapedParagraph& paragraph, std::size_t start,
                                                              std::size_t count);

    // Left to right, one code point per character.
    [[nodiscard]] static const TextShaper& Plain();
};

} // namespace engine
