/*
 * Supplies plain shaping and the reordering that turns a line's logical characters into screen
 * order. A caller shapes a whole paragraph once, breaks it into lines on the logical text and then
 * calls VisualOrder for each line, since reversal depends on where the line ends. The two share no
 * state beyond the ShapedParagraph passed between them.
 */
#include "engine/ui/TextShaper.h"

#include <algorithm>

namespace engine {
namespace {

bool IsLineEndWhitespace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

} // namespace

// Maps each character to itself at level 0, so VisualOrder leaves such a paragraph in its stored
// order.
ShapedParagraph TextShaper::Shape(std::u32string_view paragraph) const {
    ShapedParagraph shaped;
    shaped.text.assign(paragraph.begin(), paragraph.end());
    shaped.levels.assign(paragraph.size(), 0);
    shaped.sources.resize(paragraph.size());
    for (std::size_t i = 0; i < paragraph.size(); ++i) shaped.sources[i] = i;
    return shaped;
}

std::vector<std::size_t> TextShaper::VisualOrder(const ShapedParagraph& paragraph, std::size_t start, std::size_t count) {
    // A range that runs past the text is cut short, and an empty one gives an empty order.
    const std::size_t end = std::min(paragraph.text.size(), start + count);
    std::vector<std::size_t> order;
    std::vector<std::uint8_t> levels;
    for (std::size_t i = start; i < end; ++i) {
        order.push_back(i);
        // Works on a copy, so the paragraph can serve its other lines. A character without a level
        // takes the base level.
        levels.push_back(i < paragraph.levels.size() ? paragraph.levels[i] : paragraph.baseLevel);
    }
    // L1: spaces at the end of a line take the paragraph's direction, so they sit at its far end.
    for (std::size_t i = levels.size(); i-- > 0 && IsLineEndWhitespace(paragraph.text[order[i]]);) {
        levels[i] = paragraph.baseLevel;
    }
    if (levels.empty()) return order;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    // Stays at 255 when no level is odd, so the loop below doesn't run and a purely left-to-right
    // line is unchanged.
    std::uint8_t lowestOdd = 255;
    for (const std::uint8_t level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // L2: from the highest level down to the lowest odd one, reverse every run at that level or above.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        // For levels 0 1 1 2 2, level 2 turns positions 0 1 2 3 4 into 0 1 2 4 3, then level 1
        // gives 0 3 4 2 1.
        for (std::size_t i = 0; i < levels.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < levels.size() && levels[j] >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
            std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i), levels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

// Built on first use and shared by all callers, so the reference stays valid until the program
// exits.
const TextShaper& TextShaper::Plain() {
    static const TextShaper plain;
    return plain;
}

} // namespace engine
