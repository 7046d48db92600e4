#include "game/core/ui/Options.h"

#include <utility>

#include "engine/base/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldLocal.h"
#include "game/core/profile/MainValues.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

struct ConsentButtonAnswer {
    std::function<bool()> needShowCmpButton;
};

const std::function<bool()>& NeedShowCmpButton() { return engine::WorldLocal<ConsentButtonAnswer>().needShowCmpButton; }

} // namespace

void Options::SetNeedShowCmpButton(std::function<bool()> answer) {
    engine::WorldLocal<ConsentButtonAnswer>().needShowCmpButton = std::move(answer);
}

void Options::OnEnable() {
    UpdateExtraButtons();
    MirrorSwitches();
}

void Options::Start() { MirrorSwitches(); }

void Options::Update() { MirrorSwitches(); }

void Options::MirrorSwitches() {
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    Show(vibroOn, profile->IsVibroOn);
    Show(vibroOff, !profile->IsVibroOn);
    Show(soundOn, profile->isAudioIsOn);
    Show(soundOff, !profile->isAudioIsOn);
}

void Options::UpdateExtraButtons() {
    const std::function<bool()>& needShowCmpButton = NeedShowCmpButton();
    const bool offerConsent = needShowCmpButton && needShowCmpButton();
    if (offerConsent) engine::PlayerPrefs::SetInt("NeedShowCMPButton", 1);
    Show(cmpButton, offerConsent);
    Show(ColumnButton(CmpChild), offerConsent);
    Show(ColumnButton(HiddenChild), false);
    Show(ColumnButton(RateUsChild), engine::PlayerPrefs::GetInt("IsRated", 0) != 1);
}

engine::GameObject* Options::ColumnButton(int index) const {
    const engine::Transform* panel = transform();
    if (panel->childCount() <= ColumnChild) return nullptr;
    const engine::Transform* column = panel->GetChild(ColumnChild);
    if (column->childCount() <= index) return nullptr;
    return column->GetChild(index)->gameObject();
}
