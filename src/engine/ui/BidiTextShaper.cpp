/*
 * Shapes a paragraph with fribidi in place, one array per property and one slot per character,
 * then copies the result without the slots that ligatures freed. The output stays in logical
 * order, with a level and a source index beside each character. Empty paragraphs and failed level
 * resolution fall back to the base TextShaper.
 */
#include "engine/ui/BidiTextShaper.h"

#include <fribidi.h>

namespace engine {
namespace {

// fribidi keeps the string length when it forms a ligature and fills the freed slot with this.
constexpr char32_t kLigatureFill = 0xFEFF;

} // namespace

ShapedParagraph BidiTextShaper::Shape(std::u32string_view paragraph) const {
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    if (length == 0) return TextShaper::Shape(paragraph);
    std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> arabic(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // Neutral on input, so the text decides; fribidi writes the resolved direction back, and
    // baseLevel is read from it.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        return TextShaper::Shape(paragraph);
    }
    // Joining rewrites these types into the letter forms that fribidi_shape then reads, so the
    // three calls must keep this order.
    fribidi_get_joining_types(chars.data(), length, arabic.data());
    fribidi_join_arabic(types.data(), length, levels.data(), arabic.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, arabic.data(), chars.data());

    ShapedParagraph shaped;
    shaped.baseLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // A fill character already in the input is kept. Five characters with slot 1 freed give
        // sources 0, 2, 3, 4.
        if (chars[i] == kLigatureFill && paragraph[i] != kLigatureFill) continue;
        shaped.text.push_back(static_cast<char32_t>(chars[i]));
        shaped.levels.push_back(static_cast<std::uint8_t>(levels[i]));
        shaped.sources.push_back(i);
    }
    return shaped;
}

const BidiTextShaper& BidiTextShaper::Instance() {
    static const BidiTextShaper shaper;
    return shaper;
}

} // namespace engine
