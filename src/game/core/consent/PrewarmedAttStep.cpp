/*
 * Only logs that the prewarm screen is not available and ends at once; RunStep never gets this
 * far, since the step never reports ready.
 */
#include "game/core/consent/PrewarmedAttStep.h"

#include "game/core/consent/UserConsentManager.h"

namespace Orvane::Steps {

engine::Routine PrewarmedAttStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/,
                                         UserConsentContext& /*context*/) {
    UserConsentManager::Log(std::string("ATT prewarm is not available on ") + UserConsentManager::PlatformName);
    co_return;
}

} // namespace Orvane::Steps
