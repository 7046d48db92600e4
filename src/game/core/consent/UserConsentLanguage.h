#pragma once
#include <string>
#include <string_view>

#include "engine/base/Fields.h"

namespace Orvane {

// The GDPR window's texts in one language (asset data), and the texts as the window shows
// them: right-to-left languages in display order, everything else trimmed.
struct UserConsentLanguage {
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";
    // Terms and privacy texts this long or longer go on two lines.
    static constexpr std::size_t LinkTextBreakLength = 18;
    // Company names this long or longer get the long layouts.
    static constexpr std::size_t LongCompanyNameLength = 12;

    std::string languageIso; // "en-US", "ar", "iw-IL", ...
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    ENGINE_FIELDS(UserConsentLanguage, languageIso, GDPRDescription, GDPRAcceptButton, GDPRHeader, GDPRTermsButton,
                  GDPRPrivacyButton)

    // Texts as shown
    [[nodiscard]] std::string Header() const { return Shown(GDPRHeader); }
    [[nodiscard]] std::string AcceptButton() const { return Shown(GDPRAcceptButton); }
    [[nodiscard]] std::string TermsButton() const;
    [[nodiscard]] std::string PrivacyButton() const;
    [[nodiscard]] std::string Description(std::string_view companyName) const;

    // Language kinds (by the part before "-")
    [[nodiscard]] bool IsArabic() const;
    [[nodiscard]] bool IsHebrew() const;
    [[nodiscard]] bool IsHindi() const;
    [[nodiscard]] bool IsThai() const;
    // Right-to-left texts are laid out in advance, so the description must not wrap.
    [[nodiscard]] bool NeedsOverflow() const { return IsArabic() || IsHebrew(); }

    // The part before "-", lower case ("iw-IL" -> "iw").
    [[nodiscard]] static std::string LanguagePart(std::string_view code);

private:
    [[nodiscard]] std::string Shown(std::string_view text) const;
    [[nodiscard]] std::string ArabicDescription(std::string text, std::string_view companyName) const;
};

} // namespace Orvane
