/*
 * Starts the consent platform and records the outcome in the shared context. DoStep checks the
 * ruleset id and the platform, configures the platform, waits a frame and then starts it with
 * OnReady and OnError as callbacks. It ends without waiting for either of them; the CMP step later
 * reads the status or error flag they leave behind.
 */
#include "game/core/consent/InitStep.h"

#include "engine/core/Routine.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/consent/UserConsentSettings.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/IConsentPlatformService.h"

namespace Orvane::Steps {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void OnReady(const CmpReadyStatus& status) {
    // The callback may arrive when no manager exists; the status is then dropped.
    UserConsentManager* manager = UserConsentManager::Existing();
    if (manager == nullptr) return;
    manager->Context().CmpReadyStatus = status;
    UserConsentManager::Log(std::string("CMP is ready. Should collect consent: ") + TrueFalse(status.shouldCollectConsent) +
                            ", banner required: " + TrueFalse(status.bannerRequired) + ", consents: " +
                            std::to_string(status.consents.size()) + ", country: " + status.countryCode + ", region: " + status.regionCode);
}

// The warning is logged even without a manager. The flag lets the CMP step stop waiting before its
// time limit.
void OnError(const std::string& error) {
    UserConsentManager::LogWarning("CMP initialization error: " + error);
    if (UserConsentManager* manager = UserConsentManager::Existing()) manager->Context().CmpInitializationError = true;
}

} // namespace

engine::Routine InitStep::DoStep(UserConsentSettings& settings, UserConsentLocalization& /*localization*/, UserConsentContext& context) {
    if (settings.cmpRulesetId.empty()) {
        UserConsentManager::LogError("The User Consent Settings hold no CMP ruleset id; the consent platform is not started");
        co_return;
    }
    IConsentPlatformService* platform = AdServices::ConsentPlatform();
    if (platform == nullptr) {
        // No platform can ever report; the CMP step then skips at once instead of waiting 20 s.
        UserConsentManager::LogError("No consent platform is installed; the consent screen is skipped");
        context.CmpInitializationError = true;
        co_return;
    }
    context.StoreVersion();
    // Ruleset, timeouts and modes are set before Initialize is called, and the mediation listener
    // is attached by then too, so it is in place for consents reported during start-up.
    platform->SetRulesetId(settings.cmpRulesetId);
    platform->SetInitializationTimeoutMs(TimeoutMs);
    platform->SetRequestTimeoutMs(TimeoutMs);
#ifdef NDEBUG
    platform->SetDebugMode(false);
#else
    platform->SetDebugMode(true);
#endif
    platform->SetConsentMediation(true);
    UserConsentManager::Instance().ListenToConsentMediation(*platform);
    platform->SetSystemBackButtonDisabled(true);
    // Code added after this wait should fetch the service again, as the next line does, and not
    // use the local pointer.
    co_await engine::NextFrame{};
    // The platform may have been replaced while this step waited a frame.
    if (IConsentPlatformService* current = AdServices::ConsentPlatform()) current->Initialize(OnReady, OnError);
}

} // namespace Orvane::Steps
