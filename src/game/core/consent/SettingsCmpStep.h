#pragma once
#include "engine/base/Fields.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane::Steps {

// The consent screen opened again from the game's settings. Only one can show or prepare at a
// time.
class SettingsCmpStep final : public BaseStep {
public:
    // One of them shows or prepares to show in this world.
    [[nodiscard]] static bool isShowing();

    [[nodiscard]] const char* AssetType() const override { return "SettingsCmpStep"; }
    ENGINE_FIELDS(SettingsCmpStep)

    // Ready once the platform reported at least one service.
    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& context) override;
    [[nodiscard]] engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) override;
};

} // namespace Orvane::Steps
