/*
 * Finds the text entry for a language code and remembers the choice. The device code is read, put
 * in lower case and mapped to the older Hebrew code; FindIndex then looks it up, and Select stores
 * the result that Current() hands out. Failures end in English, the first entry or an empty one,
 * so callers need no check of their own.
 */
#include "game/core/consent/UserConsentLocalization.h"

#include <cctype>
#include <exception>

#include "engine/base/SystemInfo.h"
#include "game/core/consent/UserConsentManager.h"

namespace Orvane {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Linux names Hebrew "he"; the localisation keeps the older code that phones report.
std::string PhoneLanguageCode(std::string code) {
    // Expects lower case: "he-il" becomes "iw-il", while a longer code that merely begins with the
    // same letters is left alone.
    if (code == "he" || code.rfind("he-", 0) == 0) code.replace(0, 2, "iw");
    return code;
}

} // namespace

std::string UserConsentLocalization::GetCurrentLanguage() {
    try {
        const std::string device = engine::SystemInfo::LanguageCode();
        UserConsentManager::Log("Android lang: " + device);
        const std::string code = PhoneLanguageCode(Lower(device));
        UserConsentManager::Log("Lang ISO " + code);
        return code;
    } catch (const std::exception& e) {
        UserConsentManager::LogError(std::string("Error! \n ") + e.what());
        return Lower(EnglishIso);
    }
}

void UserConsentLocalization::SelectDeviceLanguage() {
    const std::string code = GetCurrentLanguage();
    const int index = FindIndex(code);
    if (index >= 0) {
        Select(index);
        return;
    }
    UserConsentManager::LogError("Can't find language with iso " + code + "!");
    // FindIndex may give -1 here too; Select copes with that.
    Select(FindIndex(EnglishIso));
}

bool UserConsentLocalization::SetLanguage(std::string_view code) {
    const int index = FindIndex(code);
    if (index < 0) return false;
    Select(index);
    return true;
}

int UserConsentLocalization::FindIndex(std::string_view code) const {
    const std::string wanted = Lower(code);
    // The full code is tried over all entries before the language part. With "pt-PT" listed ahead
    // of "pt-BR", "pt-br" still gets the second entry, while "pt-ao" falls through to the first.
    for (std::size_t i = 0; i < localizations.size(); ++i) {
        if (Lower(localizations[i].languageIso) == wanted) return static_cast<int>(i);
    }
    const std::string part = UserConsentLanguage::LanguagePart(wanted);
    for (std::size_t i = 0; i < localizations.size(); ++i) {
        if (UserConsentLanguage::LanguagePart(localizations[i].languageIso) == part) return static_cast<int>(i);
    }
    return -1;
}

const UserConsentLanguage& UserConsentLocalization::Current() const {
    // A static entry, because the function returns a reference that must outlive the call.
    static const UserConsentLanguage none;
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size())) return none;
    return localizations[static_cast<std::size_t>(currentLanguageIndex)];
}

void UserConsentLocalization::Select(int index) {
    // Without an English entry the first one is the best the asset offers.
    if (index < 0 && !localizations.empty()) index = 0;
    // The index stays -1 only when there are no entries at all, and the code is then empty.
    currentLanguageIndex = index;
    currentLanguage = index >= 0 ? localizations[static_cast<std::size_t>(index)].languageIso : std::string();
}

} // namespace Orvane
