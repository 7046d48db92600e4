#pragma once
#include <string>
#include <string_view>

namespace Orvane {

// Puts Unicode Hindi (Devanagari) text into the order the window's Hindi font draws it in, since
// the window draws glyphs one after another without script shaping: nukta letters are split into
// letter and nukta, the short-i vowel sign goes in front of its consonant cluster and a reph
// (ra + virama at a syllable's start) behind its syllable. The shipped Hindi font is a Unicode
// font, so its character table is the identity: no further replacement follows.
class UnicodeToKruti {
public:
    [[nodiscard]] static std::string Convert(std::string_view utf8);
};

} // namespace Orvane
