/*
 * Logs that the dialog is ignored on this platform and ends at once, touching neither settings nor
 * context.
 */
#include "game/core/consent/AttStep.h"

#include "game/core/consent/UserConsentManager.h"

namespace Orvane::Steps {

engine::Routine AttStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/, UserConsentContext& /*context*/) {
    UserConsentManager::Log(std::string("ATT dialog is ignored on ") + UserConsentManager::PlatformName);
    co_return;
}

} // namespace Orvane::Steps
