#include "game/core/services/LocalConsentScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/services/StandInOverlay.h"

namespace {

const engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.85f};
const engine::Color kAccept{0.3f, 0.8f, 0.4f, 1.0f};
const engine::Color kDeny{0.85f, 0.85f, 0.85f, 1.0f};

} // namespace

LocalConsentScreen* LocalConsentScreen::Create(ConsentAutoAnswer autoAnswer) {
    engine::GameObject* root = StandInOverlay::CreateCanvas("LocalConsentScreen", kBackdrop);
    auto* screen = root->AddComponent<LocalConsentScreen>();
    screen->autoAnswer = autoAnswer;
    screen->autoAnswerIn = ConsentAutoAnswerSetting::answerDelaySeconds;
    StandInOverlay::AddText(root->transform(), "Title", "Your privacy choices", {0.0f, 500.0f}, {1000.0f, 140.0f}, 72);
    StandInOverlay::AddText(root->transform(), "Body", "We and our partners use data for ads and analytics.", {0.0f, 250.0f},
                            {1000.0f, 300.0f}, 44);
    const engine::Ref<LocalConsentScreen> self(screen);
    (void)StandInOverlay::AddButton(root->transform(), "AcceptAll", "Accept all", {0.0f, -200.0f}, {700.0f, 150.0f}, kAccept)->onClick.Add([self] {
        if (LocalConsentScreen* s = self.Get()) s->Choose(true);
    });
    (void)StandInOverlay::AddButton(root->transform(), "DenyAll", "Deny all", {0.0f, -420.0f}, {700.0f, 150.0f}, kDeny)->onClick.Add([self] {
        if (LocalConsentScreen* s = self.Get()) s->Choose(false);
    });
    return screen;
}

void LocalConsentScreen::Update() {
    if (answer || autoAnswer == ConsentAutoAnswer::Off) return;
    autoAnswerIn -= engine::Time::unscaledDeltaTime();
    if (autoAnswerIn <= 0.0f) Choose(autoAnswer == ConsentAutoAnswer::Accept);
}
