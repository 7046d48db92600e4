/*
 * Builds the test ad's canvas and runs its countdown. Create sets the fields and wires the buttons
 * to ClickAd and Close; Update counts `secondsLeft` down and turns the close button on at zero.
 * Closing only sets `closed`, and taps add up in `pendingClicks`: the owner reads both and
 * destroys the overlay.
 */
#include "game/core/services/LocalAdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/services/StandInOverlay.h"

namespace {

const engine::Color kBackdrop{0.05f, 0.05f, 0.12f, 1.0f};

} // namespace

LocalAdOverlay* LocalAdOverlay::Create(const std::string& title, float seconds, bool autoClose) {
    engine::GameObject* root = StandInOverlay::CreateCanvas("LocalAdOverlay", kBackdrop);
    auto* overlay = root->AddComponent<LocalAdOverlay>();
    overlay->secondsLeft = seconds;
    overlay->autoClose = autoClose;
    // The button handlers hold this reference and check it, so a tap arriving after the overlay is
    // gone does nothing.
    const engine::Ref<LocalAdOverlay> self(overlay);
    engine::Button* body = StandInOverlay::AddButton(root->transform(), "AdBody", "TEST AD: TAP TO VISIT", {0.0f, 0.0f}, {900.0f, 900.0f}, "Blue");
    (void)body->onClick.Add([self] {
        if (LocalAdOverlay* o = self.Get()) o->ClickAd();
    });
    StandInOverlay::AddText(root->transform(), "Title", title, {0.0f, 650.0f}, {1000.0f, 140.0f}, 96, true);
    overlay->countdownText = StandInOverlay::AddText(root->transform(), "Countdown", "", {0.0f, -600.0f}, {1000.0f, 120.0f}, 56);
    engine::Button* close = StandInOverlay::AddButton(root->transform(), "Close", "CLOSE", {380.0f, 820.0f}, {240.0f, 120.0f}, "Grey");
    (void)close->onClick.Add([self] {
        if (LocalAdOverlay* o = self.Get()) o->Close();
    });
    overlay->closeButton = close->gameObject();
    // With no countdown the button must show from the start, because Update returns early for such
    // an ad and would never turn it on.
    close->gameObject()->SetActive(seconds <= 0.0f);
    overlay->ShowCountdown();
    return overlay;
}

int LocalAdOverlay::TakeClicks() {
    const int clicks = pendingClicks;
    pendingClicks = 0;
    return clicks;
}

void LocalAdOverlay::Close() {
    // Like a real ad, it cannot be skipped before its close button shows.
    if (!WatchedToEnd()) return;
    closed = true;
}

void LocalAdOverlay::Update() {
    if (closed || WatchedToEnd()) return;
    secondsLeft -= engine::Time::unscaledDeltaTime();
    ShowCountdown();
    // Passed just once, in the frame that ends the countdown; later frames stop at the first
    // check.
    if (!WatchedToEnd()) return;
    if (engine::GameObject* button = closeButton.Get()) button->SetActive(true);
    if (autoClose) closed = true;
}

void LocalAdOverlay::ShowCountdown() {
    engine::Text* text = countdownText.Get();
    if (text == nullptr) return;
    // Rounded up, so 4.2 seconds left reads "5 s" and the text never says 0 while the ad still
    // runs.
    text->text = WatchedToEnd() ? "You can close the ad" : "Ad ends in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
}
