/*
 * The switch pictures are polled from the profile every frame, while the extra buttons are worked
 * out only when the panel is enabled. Both paths end in Show, which accepts null, so a missing
 * picture or child is skipped.
 */
#include "game/core/ui/Options.h"

#include "engine/base/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/level/RateUsRule.h"
#include "game/core/profile/MainValues.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    // Update comes here every frame, so SetActive is called only on a real change.
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

// Asking never creates the manager: without a flow there is no ready status, so no button.
bool NeedShowCmpButton() {
    const Orvane::UserConsentManager* consent = Orvane::UserConsentManager::Existing();
    return consent != nullptr && consent->NeedShowCmpButton();
}

} // namespace

void Options::OnEnable() {
    UpdateExtraButtons();
    MirrorSwitches();
}

void Options::Start() { MirrorSwitches(); }

void Options::Update() { MirrorSwitches(); }

void Options::MirrorSwitches() {
    const MainValues* profile = MainValues::mv();
    // Without a profile the pictures stay as they are.
    if (profile == nullptr) return;
    Show(vibroOn, profile->IsVibroOn);
    Show(vibroOff, !profile->IsVibroOn);
    Show(soundOn, profile->isAudioIsOn);
    Show(soundOff, !profile->isAudioIsOn);
}

void Options::UpdateExtraButtons() {
    const bool offerConsent = NeedShowCmpButton();
    // The key is only ever set to 1 here; a later false answer does not clear it.
    if (offerConsent) engine::PlayerPrefs::SetInt(needShowCmpButtonKey, 1);
    Show(cmpButton, offerConsent);
    Show(ColumnButton(CmpChild), offerConsent);
    Show(ColumnButton(HiddenChild), false);
    // A missing key reads as 0, so the button shows until the stored value is 1.
    Show(ColumnButton(RateUsChild), engine::PlayerPrefs::GetInt(RateUsRule::isRatedKey, 0) != 1);
}

engine::GameObject* Options::ColumnButton(int index) const {
    const engine::Transform* panel = transform();
    if (panel->childCount() <= ColumnChild) return nullptr;
    const engine::Transform* column = panel->GetChild(ColumnChild);
    // A column of seven children has indices 0 to 6, so asking for 7 gives null.
    if (column->childCount() <= index) return nullptr;
    return column->GetChild(index)->gameObject();
}
