#pragma once
#include "engine/base/Fields.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane::Steps {

// The game's own GDPR window, once: a stored answer skips it.
class GdprStep final : public BaseStep {
public:
    [[nodiscard]] const char* AssetType() const override { return "GdprStep"; }
    ENGINE_FIELDS(GdprStep)

    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& /*context*/) override { return true; }
    [[nodiscard]] engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) override;
};

} // namespace Orvane::Steps
