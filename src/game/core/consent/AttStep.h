#pragma once
#include "engine/base/Fields.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane::Steps {

// The tracking-permission dialog of the other mobile platform; never ready here.
class AttStep final : public BaseStep {
public:
    [[nodiscard]] const char* AssetType() const override { return "AttStep"; }
    bool callAttOnlyOnDemand = false;
    ENGINE_FIELDS(AttStep, callAttOnlyOnDemand)

    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& /*context*/) override { return false; }
    [[nodiscard]] engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) override;
};

} // namespace Orvane::Steps
