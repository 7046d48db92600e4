#include "game/core/consent/SettingsCmpStep.h"

#include "game/core/consent/CmpStep.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"

namespace Orvane::Steps {

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) {
    return context.CmpReadyStatus && !context.CmpReadyStatus->consents.empty();
}

engine::Routine SettingsCmpStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/,
                                        UserConsentContext& context) {
    if (isShowing) {
        UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    isShowing = true;
    UserConsentManager::Log("Show CMP not from start flow!");
    co_await CmpStep::ShowConsentScreen(context);
    isShowing = false;
}

} // namespace Orvane::Steps
