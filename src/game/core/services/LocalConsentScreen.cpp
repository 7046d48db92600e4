/*
 * Builds the consent window and offers two ways to an answer, the buttons and a timed automatic
 * choice, which both go through Choose. The screen doesn't remove itself: its owner polls for the
 * answer and then destroys it.
 */
#include "game/core/services/LocalConsentScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/services/StandInOverlay.h"

namespace {

// Opaque: the loading screen below does not show through the choice.
const engine::Color kBackdrop{0.05f, 0.07f, 0.12f, 1.0f};

} // namespace

LocalConsentScreen* LocalConsentScreen::Create(ConsentAutoAnswer autoAnswer) {
    engine::GameObject* root = StandInOverlay::CreateCanvas("LocalConsentScreen", kBackdrop);
    auto* screen = root->AddComponent<LocalConsentScreen>();
    screen->autoAnswer = autoAnswer;
    screen->autoAnswerIn = ConsentAutoAnswerSetting::answerDelaySeconds;
    StandInOverlay::AddWindow(root->transform(), "Window", {0.0f, 60.0f}, {940.0f, 1240.0f});
    StandInOverlay::AddText(root->transform(), "Title", "YOUR PRIVACY CHOICES", {0.0f, 520.0f}, {860.0f, 140.0f}, 96, true);
    StandInOverlay::AddText(root->transform(), "Body", "We and our partners use data for ads and analytics.", {0.0f, 250.0f},
                            {800.0f, 300.0f}, 44);
    // Checked on each tap, so a press that arrives after the screen is gone does nothing.
    const engine::Ref<LocalConsentScreen> self(screen);
    (void)StandInOverlay::AddButton(root->transform(), "AcceptAll", "ACCEPT ALL", {0.0f, -160.0f}, {700.0f, 160.0f}, "Green")->onClick.Add([self] {
        if (LocalConsentScreen* s = self.Get()) s->Choose(true);
    });
    (void)StandInOverlay::AddButton(root->transform(), "DenyAll", "DENY ALL", {0.0f, -380.0f}, {700.0f, 160.0f}, "Grey")->onClick.Add([self] {
        if (LocalConsentScreen* s = self.Get()) s->Choose(false);
    });
    return screen;
}

void LocalConsentScreen::Update() {
    // Once an answer stands the timer is ignored, so the automatic choice can't override the
    // player's tap. When off, the screen waits for a tap without limit.
    if (answer || autoAnswer == ConsentAutoAnswer::Off) return;
    // Unscaled time keeps this running even when the time scale is 0.
    autoAnswerIn -= engine::Time::unscaledDeltaTime();
    // Off has already returned, so a mode other than Accept means deny here.
    if (autoAnswerIn <= 0.0f) Choose(autoAnswer == ConsentAutoAnswer::Accept);
}
