/*
 * Turns the stored texts of one language into what the window displays. The language kind comes
 * from the code's part before the hyphen and decides whether a text is only trimmed or also shaped
 * for Hebrew or Arabic. Line breaks and the company name go in before shaping, while the text is
 * still in reading order. The Arabic description takes its own path, because it is broken into
 * lines by hand.
 */
#include "game/core/consent/UserConsentLanguage.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/ui/Utf8.h"
#include "game/core/consent/ConsentTextShaping.h"

namespace Orvane {
namespace {

constexpr char32_t kArabicTah = 0x0637; // the description's second line starts at its first letter tah

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position, so it is turned away first.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // placeholder cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

void BreakBefore(std::u32string& text, std::size_t at) {
    // Does nothing when the position was not found, is the start of the text, or already follows a
    // line break.
    if (at == std::u32string::npos || at == 0 || text[at - 1] == U'\n') return;
    text.insert(at, 1, U'\n');
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further line break the end is the text's size; start then becomes size + 1 and
        // the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = ConsentTextShaping::Trim(std::string_view(text).substr(start, end - start));
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string UserConsentLanguage::TermsButton() const {
    return Shown(ConsentTextShaping::BreakAtLastBlank(ConsentTextShaping::Trim(GDPRTermsButton), LinkTextBreakLength));
}

std::string UserConsentLanguage::PrivacyButton() const {
    return Shown(ConsentTextShaping::BreakAtLastBlank(ConsentTextShaping::Trim(GDPRPrivacyButton), LinkTextBreakLength));
}

std::string UserConsentLanguage::Description(std::string_view companyName) const {
    std::string text = ReplaceAll(GDPRDescription, PlaceholderCompany, companyName);
    if (IsArabic()) return ArabicDescription(std::move(text), companyName);
    if (IsHebrew()) return ConsentTextShaping::ShapeHebrew(ConsentTextShaping::Trim(text));
    return ConsentTextShaping::Trim(text);
}

bool UserConsentLanguage::IsArabic() const { return LanguagePart(languageIso) == ArabicIso; }

bool UserConsentLanguage::IsHebrew() const {
    const std::string part = LanguagePart(languageIso);
    // Accepts both codes for Hebrew: "iw-IL" gives "iw", and "he" is compared as it is.
    return part == LanguagePart(HebrewIso) || part == "he";
}

bool UserConsentLanguage::IsHindi() const { return LanguagePart(languageIso) == HindiIso; }

bool UserConsentLanguage::IsThai() const { return LanguagePart(languageIso) == ThaiIso; }

// Without a hyphen find returns npos and substr keeps the whole code, so "ar" stays "ar".
std::string UserConsentLanguage::LanguagePart(std::string_view code) { return Lower(code.substr(0, code.find('-'))); }

std::string UserConsentLanguage::Shown(std::string_view text) const {
    const std::string trimmed = ConsentTextShaping::Trim(text);
    if (IsArabic()) return ConsentTextShaping::ShapeArabic(trimmed);
    if (IsHebrew()) return ConsentTextShaping::ShapeHebrew(trimmed);
    return trimmed;
}

std::string UserConsentLanguage::ArabicDescription(std::string text, std::string_view companyName) const {
    std::u32string wide = engine::Utf8::Decode(text);
    const std::u32string company = engine::Utf8::Decode(companyName);
    // An empty name would be found at position 0, so it counts as not found.
    if (const std::size_t at = company.empty() ? std::u32string::npos : wide.find(company); at != std::u32string::npos) {
        // The break behind the name goes in first, because one in front would shift it. A
        // 12-letter name at position 5 gets its breaks at 17 and then at 5.
        if (company.size() >= LongCompanyNameLength) BreakBefore(wide, at + company.size());
        BreakBefore(wide, at);
    }
    BreakBefore(wide, wide.find(kArabicTah));
    std::string shown;
    // Each line is shaped on its own and ends with a line break, the last one included.
    for (const std::string& line : NonEmptyLines(engine::Utf8::Encode(wide))) shown += ConsentTextShaping::ShapeArabic(line) + "\n";
    return shown;
}

} // namespace Orvane
