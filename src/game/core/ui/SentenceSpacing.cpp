/*
 * Copies the text in one pass, judging each capital by its neighbours in the source, not in the
 * output.
 */
#include "game/core/ui/SentenceSpacing.h"

#include <algorithm>

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

std::string SentenceSpacing::AddSpaces(std::string_view text, bool preserveAcronyms) {
    // This is also true for an empty text, so text[0] below exists.
    if (std::all_of(text.begin(), text.end(), IsWhiteSpace)) return {};
    std::string spaced;
    // At most one blank precedes each character, so twice the length suffices.
    spaced.reserve(text.size() * 2);
    spaced += text[0];
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char before = text[i - 1];
        const bool endsAcronym = preserveAcronyms && IsCapital(before) && i + 1 < text.size() && !IsCapital(text[i + 1]);
        if (IsCapital(text[i]) && ((before != ' ' && !IsCapital(before)) || endsAcronym)) spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}
