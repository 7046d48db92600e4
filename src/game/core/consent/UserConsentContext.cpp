/*
 * Reads and writes the stored answers through PlayerPrefs. Whether a key exists tells if its
 * question was answered; only the GDPR answer also looks at the value.
 */
#include "game/core/consent/UserConsentContext.h"

#include "engine/base/PlayerPrefs.h"

namespace Orvane {

using engine::PlayerPrefs;

bool UserConsentContext::GdprEverAnswered() const { return PlayerPrefs::HasKey(GdprKey); }

bool UserConsentContext::GdprConsent() const { return PlayerPrefs::GetInt(GdprKey, 0) > 0; }

void UserConsentContext::SetGdprConsent(bool consent) {
    // Withdrawing deletes the key instead of writing 0, so GdprEverAnswered turns false as well
    // and the question counts as unanswered.
    if (consent) PlayerPrefs::SetInt(GdprKey, 1);
    else PlayerPrefs::DeleteKey(GdprKey);
    PlayerPrefs::Save();
}

bool UserConsentContext::AttEverAnswered() const { return PlayerPrefs::HasKey(AttKey); }

bool UserConsentContext::CmpEverShown() const { return PlayerPrefs::HasKey(CmpKey); }

void UserConsentContext::MarkCmpShown() {
    PlayerPrefs::SetInt(CmpKey, 1);
    PlayerPrefs::Save();
}

void UserConsentContext::ForgetCmpShown() {
    PlayerPrefs::DeleteKey(CmpKey);
    PlayerPrefs::Save();
}

void UserConsentContext::StoreVersion() {
    PlayerPrefs::SetString(VersionKey, version);
    PlayerPrefs::Save();
}

} // namespace Orvane
