/*
 * Opens the game's own window unless the context already records an answer, and ends when the
 * window's routine ends. The shown flag is set before that wait, so it is already true while the
 * window is open.
 */
#include "game/core/consent/GdprStep.h"

#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"

namespace Orvane::Steps {

engine::Routine GdprStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/, UserConsentContext& context) {
    UserConsentManager::Log("Gdpr step started");
    if (context.GdprEverAnswered()) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentManager::Log("No GDPR consent found, custom dialog flow started.");
    context.isGdprShownThisTime = true;
    co_await UserConsentManager::Instance().GdprWindow(false, "");
}

} // namespace Orvane::Steps
