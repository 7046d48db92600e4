/*
 * Switches a button and its online and offline objects as rewarded ads come and go. Update either
 * waits out the pause after a tap or polls; Poll touches the objects only when readiness differs
 * from isOn, and IsClicked clears isOn so that the next successful poll turns the button on again.
 */
#include "game/core/ads/AdsCheck.h"

#include "engine/core/Time.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/profile/MainValues.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->interactable = interactable;
}

} // namespace

void AdsCheck::Start() {
    if (MainValues::mv() != nullptr && MainValues::mv()->noAdsDev) {
        SetActive(online, true);
        SetActive(offline, false);
        alwaysOnline = true;
        // Leaves before the button is fetched, so no tap handler is attached in this mode.
        return;
    }
    button = GetComponent<engine::Button>();
    engine::Button* b = button.Get();
    if (b == nullptr) return;
    // Replacing the subscription keeps exactly one handler however often this runs.
    clickSubscription = engine::ScopedSubscription(b->onClick, [self = engine::Ref<AdsCheck>(this)] {
        if (AdsCheck* check = self.Get()) check->IsClicked();
    });
}

void AdsCheck::Update() {
    if (alwaysOnline) return;
    const float now = engine::Time::time();
    if (isClicked) {
        // A tap at 10 s blocks polling until the clock passes 14 s; the poll then follows in the
        // next frame.
        if (now > clickedTime + ClickedSeconds) isClicked = false;
        return;
    }
    // lastCheck starts at -2, so even at clock 0 the first poll is due.
    if (now > lastCheck + PollSeconds) Poll();
}

void AdsCheck::Poll() {
    const AdsUnit* ads = AdsUnit::Instance();
    const bool ready = ads != nullptr && ads->IsRewardedAdReady();
    if (ready && !isOn) {
        SetInteractable(button, true);
        isOn = true;
        SetActive(online, true);
        SetActive(offline, false);
        SetActive(turnOnObj, true);
    } else if (!ready && isOn) {
        SetInteractable(button, false);
        isOn = false;
        SetActive(online, false);
        SetActive(offline, true);
        SetActive(turnOffObj, false);
    }
    lastCheck = engine::Time::time();
}

void AdsCheck::IsClicked() {
    SetInteractable(button, false);
    isOn = false;
    isClicked = true;
    clickedTime = engine::Time::time();
}
