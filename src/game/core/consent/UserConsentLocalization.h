#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "game/core/consent/UserConsentLanguage.h"

namespace Orvane {

// The GDPR window's texts in every language (asset "UserConsentLocalization") and the language
// the window uses. The asset gives the entries; the current language is chosen from the device
// when the manager takes its copy of the asset.
struct UserConsentLocalization {
    static constexpr const char* EnglishIso = "en-US";

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;   // the chosen entry's code
    int currentLanguageIndex = -1; // into localizations; -1 when there are none
    ENGINE_FIELDS(UserConsentLocalization, localizations)

    // The device's language and country, lower case ("de-at"), read afresh.
    [[nodiscard]] static std::string GetCurrentLanguage();

    // Chooses the entry for the device language (English, logged, when none fits).
    void SelectDeviceLanguage();
    // Chooses the entry for a code the same way; false (and nothing changes) when none fits.
    bool SetLanguage(std::string_view code);
    // The entry whose code equals `code` (case ignored), else the first of the same language part;
    // -1 for none.
    [[nodiscard]] int FindIndex(std::string_view code) const;
    // The chosen entry; an empty one when the asset has none.
    [[nodiscard]] const UserConsentLanguage& Current() const;

private:
    void Select(int index);
};

} // namespace Orvane
