#include "game/core/consent/SettingsCmpStep.h"

#include <memory>

#include "engine/core/WorldLocal.h"
#include "game/core/consent/CmpStep.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"

namespace Orvane::Steps {

namespace {

// The running step holds the token; the screen counts as showing while it lives. A step stopped
// before its answer (its routine ended with the runner, say) drops the token with its frame, so
// it clears the flag on every way out, not only at the end.
struct SettingsScreen {
    std::weak_ptr<const bool> showing;
};

std::weak_ptr<const bool>& Showing() { return engine::WorldLocal<SettingsScreen>().showing; }

} // namespace

bool SettingsCmpStep::isShowing() { return !Showing().expired(); }

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) {
    return context.CmpReadyStatus && !context.CmpReadyStatus->consents.empty();
}

engine::Routine SettingsCmpStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/,
                                        UserConsentContext& context) {
    if (isShowing()) {
        UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    const auto showing = std::make_shared<const bool>(true);
    Showing() = showing;
    UserConsentManager::Log("Show CMP not from start flow!");
    co_await CmpStep::ShowConsentScreen(context);
}

} // namespace Orvane::Steps
