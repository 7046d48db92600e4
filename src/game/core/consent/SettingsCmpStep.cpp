#include "game/core/consent/SettingsCmpStep.h"

#include "engine/core/WorldLocal.h"
#include "game/core/consent/CmpStep.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"

namespace Orvane::Steps {

namespace {

struct SettingsScreen {
    bool isShowing = false;
};

bool& Showing() { return engine::WorldLocal<SettingsScreen>().isShowing; }

} // namespace

bool SettingsCmpStep::isShowing() { return Showing(); }

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) {
    return context.CmpReadyStatus && !context.CmpReadyStatus->consents.empty();
}

engine::Routine SettingsCmpStep::DoStep(UserConsentSettings& /*settings*/, UserConsentLocalization& /*localization*/,
                                        UserConsentContext& context) {
    if (Showing()) {
        UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    Showing() = true;
    UserConsentManager::Log("Show CMP not from start flow!");
    co_await CmpStep::ShowConsentScreen(context);
    Showing() = false;
}

} // namespace Orvane::Steps
