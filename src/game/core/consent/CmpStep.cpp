/*
 * Runs the platform's consent screen as a coroutine. DoStep waits for the platform to start,
 * leaves early on a timeout, a start-up error, a missing status or a status that asks for no
 * consent, and otherwise shows the screen and waits for the answer. The ready status and error
 * flag come from the shared context, where the init step's callbacks put them, so that step has to
 * run first.
 */
#include "game/core/consent/CmpStep.h"

#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/IConsentPlatformService.h"

namespace Orvane::Steps {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool PlatformInitialised() {
    const IConsentPlatformService* platform = AdServices::ConsentPlatform();
    return platform != nullptr && platform->IsInitialized();
}

} // namespace

engine::Routine CmpStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/, UserConsentContext& context) {
    UserConsentManager::Log("CMP step started. Waiting for the CMP initialization.");
    bool timedOut = false;
    co_await WaitForPlatform(context, timedOut);
    if (timedOut) {
        UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context.CmpInitializationError) {
        UserConsentManager::Log("CMP step skipped because of the CMP initialization error.");
        co_return;
    }
    // The platform can count as initialised while no status has reached the context, so the
    // optional is checked before it is dereferenced below.
    if (!context.CmpReadyStatus) {
        UserConsentManager::Log("CMP ready status not gained!");
        co_return;
    }
    const CmpReadyStatus status = *context.CmpReadyStatus;
    UserConsentManager::Log(std::string("Waiting for init is complete. Should collect consent ") + TrueFalse(status.shouldCollectConsent) +
                            " geo is " + status.countryCode);
    if (!status.shouldCollectConsent) {
        UserConsentManager::Log("CMP step skipped: the CMP says consent should not be collected for the user's country " + status.countryCode);
        co_return;
    }
    context.isCmpShownThisTime = true;
    co_await ShowConsentScreen(context);
}

// Polls once a frame and returns on start-up, on an error or on timeout. It only ever sets
// timedOut to true, so the caller has to clear it first.
engine::Routine CmpStep::WaitForPlatform(UserConsentContext& context, bool& timedOut) {
    while (!PlatformInitialised() && !context.CmpInitializationError) {
        // The total carries over between runs: after 15 s spent waiting in one run, a later run
        // has 5 s left.
        _timeWaitingCmpStep += engine::Time::unscaledDeltaTime();
        if (_timeWaitingCmpStep > MaxTimeWaitingCmp) {
            timedOut = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine CmpStep::ShowConsentScreen(UserConsentContext& context) {
    IConsentPlatformService* platform = AdServices::ConsentPlatform();
    if (platform == nullptr) {
        UserConsentManager::LogError("No consent platform is installed; the consent screen can't be shown");
        co_return;
    }
    // The answer may arrive frames later, so callback and routine share ownership of its storage,
    // which stays valid for whichever of them lives longer.
    auto response = std::make_shared<std::optional<CmpConsentResponse>>();
    platform->ShowFirstLayer([response](const CmpConsentResponse& answer) { *response = answer; });
    UserConsentManager::Log("Waiting for CMP consent.");
    while (!response->has_value()) co_await engine::NextFrame{};
    UserConsentManager::Log("Waiting for CMP consent is done.");
    UserConsentManager::Log("CMP consents received " + std::to_string((*response)->consents.size()));
    // New consents are appended, so entries already in the context stay in front of them.
    context.CmpConsents.insert(context.CmpConsents.end(), (*response)->consents.begin(), (*response)->consents.end());
    context.MarkCmpShown();
}

} // namespace Orvane::Steps
