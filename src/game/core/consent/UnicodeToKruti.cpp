/*
 * Reorders Devanagari code points into drawing order without keeping any state between calls.
 * Convert decodes the UTF-8 text, splits the precomposed nukta letters first, and then walks the
 * result from left to right. A consonant hands over to AppendSyllable, which writes a whole
 * syllable and returns where the next one starts; anything else is copied unchanged.
 */
#include "game/core/consent/UnicodeToKruti.h"

#include <utility>

#include "engine/ui/Utf8.h"

namespace Orvane {
namespace {

constexpr char32_t kNukta = 0x093C;
constexpr char32_t kVirama = 0x094D;
constexpr char32_t kRa = 0x0930;
constexpr char32_t kShortI = 0x093F;

// The precomposed letters from 0x0958 on lie outside this range, so DecomposeNukta has to run
// before any syllable is looked for.
bool IsConsonant(char32_t c) { return c >= 0x0915 && c <= 0x0939; }

// Vowel signs, nasal marks and the visarga that belong to the syllable before them.
bool IsSyllableMark(char32_t c) {
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094C) || c == 0x094E || c == 0x094F ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963;
}

// Precomposed nukta letters and their base letters.
char32_t NuktaBase(char32_t c) {
    switch (c) {
    case 0x0929: return 0x0928;
    case 0x0931: return 0x0930;
    case 0x0934: return 0x0933;
    case 0x0958: return 0x0915;
    case 0x0959: return 0x0916;
    case 0x095A: return 0x0917;
    case 0x095B: return 0x091C;
    case 0x095C: return 0x0921;
    case 0x095D: return 0x0922;
    case 0x095E: return 0x092B;
    case 0x095F: return 0x092F;
    default: return 0;
    }
}

std::u32string DecomposeNukta(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size() + 4);
    for (const char32_t c : text) {
        if (const char32_t base = NuktaBase(c); base != 0) {
            out.push_back(base);
            out.push_back(kNukta);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The end of the consonant cluster starting at `at`: consonants (each with an optional nukta)
// joined by viramas.
std::size_t ClusterEnd(const std::u32string& text, std::size_t at) {
    std::size_t i = at;
    while (i < text.size() && IsConsonant(text[i])) {
        ++i;
        if (i < text.size() && text[i] == kNukta) ++i;
        // A virama joins the cluster only when a consonant follows it. One at the end of a word
        // stays outside, is no syllable mark either, and is copied by Convert on its own.
        if (i + 1 < text.size() && text[i] == kVirama && IsConsonant(text[i + 1])) {
            ++i;
            continue;
        }
        break;
    }
    return i;
}

bool StartsWithReph(const std::u32string& text, std::size_t at) {
    return at + 2 < text.size() && text[at] == kRa && text[at + 1] == kVirama && IsConsonant(text[at + 2]);
}

// Appends the syllable starting at `at` in drawing order; returns where the next one starts.
std::size_t AppendSyllable(const std::u32string& text, std::size_t at, std::u32string& out) {
    // Example: 0930 094D 0915 093F (ra, virama, ka, short i) starts with a reph, so the cluster is
    // 0915 alone and the output is 093F 0915 0930 094D.
    const bool reph = StartsWithReph(text, at);
    const std::size_t clusterStart = reph ? at + 2 : at;
    const std::size_t clusterEnd = ClusterEnd(text, clusterStart);
    std::size_t end = clusterEnd;
    bool shortI = false;
    std::u32string marks;
    for (; end < text.size() && IsSyllableMark(text[end]); ++end) {
        // Only the first short i moves to the front; a repeated one stays among the marks in its
        // typed order.
        if (text[end] == kShortI && !shortI) shortI = true;
        else marks.push_back(text[end]);
    }
    if (shortI) out.push_back(kShortI);
    out.append(text, clusterStart, clusterEnd - clusterStart);
    out += marks;
    if (reph) {
        out.push_back(kRa);
        out.push_back(kVirama);
    }
    return end;
}

} // namespace

std::string UnicodeToKruti::Convert(std::string_view utf8) {
    const std::u32string text = DecomposeNukta(engine::Utf8::Decode(utf8));
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // AppendSyllable moves past at least the one consonant found here, so the loop makes
        // progress on malformed text too.
        if (IsConsonant(text[i]) || StartsWithReph(text, i)) {
            i = AppendSyllable(text, i, out);
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return engine::Utf8::Encode(out);
}

} // namespace Orvane
