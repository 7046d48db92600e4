/*
 * Turns UTF-8 text into the order in which it is drawn, and makes small edits to window texts.
 * Both shapers share one path: decode to code points, split at line feeds, prepare each line,
 * reorder it and encode the result. Reordering line by line keeps the first line on top.
 */
#include "game/core/consent/ConsentTextShaping.h"

#include <algorithm>
#include <vector>

#include "engine/ui/BidiTextShaper.h"
#include "engine/ui/Utf8.h"

namespace Orvane {
namespace {

bool IsArabicDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

std::u32string ArabicPrepared(std::u32string line) {
    std::u32string out;
    out.reserve(line.size());
    for (const char32_t c : line) {
        if (IsArabicDiacritic(c)) continue;
        // ASCII digits are mapped by their offset from zero, so '3' becomes U+0663.
        out.push_back(c >= U'0' && c <= U'9' ? static_cast<char32_t>(0x0660 + (c - U'0')) : c);
    }
    return out;
}

// One paragraph (no line breaks) in the order it is seen on screen, left to right.
std::u32string DisplayOrder(std::u32string_view paragraph) {
    const engine::ShapedParagraph shaped = engine::BidiTextShaper::Instance().Shape(paragraph);
    std::u32string visual;
    visual.reserve(shaped.text.size());
    // The indices refer to the shaped text, not to the paragraph, because ligatures can make the
    // two differ in length.
    for (const std::size_t i : engine::TextShaper::VisualOrder(shaped, 0, shaped.text.size())) visual.push_back(shaped.text[i]);
    return visual;
}

template <class Prepare> std::string EachLineInDisplayOrder(std::string_view utf8, Prepare prepare) {
    const std::u32string text = engine::Utf8::Decode(utf8);
    std::u32string out;
    std::size_t start = 0;
    // The <= keeps a final empty line: for "ab\n" start reaches 3, which equals the size, and one
    // more pass handles the empty rest before the break.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        out += DisplayOrder(prepare(text.substr(start, end - start)));
        if (end == text.size()) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return engine::Utf8::Encode(out);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

std::string ConsentTextShaping::ShapeArabic(std::string_view utf8) { return EachLineInDisplayOrder(utf8, ArabicPrepared); }

std::string ConsentTextShaping::ShapeHebrew(std::string_view utf8) {
    return EachLineInDisplayOrder(utf8, [](std::u32string line) { return line; });
}

std::string ConsentTextShaping::Trim(std::string_view utf8) {
    std::size_t first = 0;
    std::size_t last = utf8.size();
    while (first < last && IsBlank(utf8[first])) ++first;
    while (last > first && IsBlank(utf8[last - 1])) --last;
    return std::string(utf8.substr(first, last - first));
}

// The length test counts code points, while the search works on bytes. That is sound because no
// multi-byte UTF-8 sequence contains the byte of a space. With a minimum of 10, "Accept all terms"
// becomes "Accept all\nterms"; a text without a space is returned as it was.
std::string ConsentTextShaping::BreakAtLastBlank(std::string_view utf8, std::size_t minCharacters) {
    std::string text(utf8);
    if (CharacterCount(text) < minCharacters) return text;
    const std::size_t blank = text.rfind(' ');
    if (blank != std::string::npos) text[blank] = '\n';
    return text;
}

std::size_t ConsentTextShaping::CharacterCount(std::string_view utf8) { return engine::Utf8::Decode(utf8).size(); }

} // namespace Orvane
