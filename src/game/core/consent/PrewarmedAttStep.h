#pragma once
#include "engine/base/Fields.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane::Steps {

// The tracking-permission prewarm screen of the other mobile platform; never ready here.
class PrewarmedAttStep final : public BaseStep {
public:
    [[nodiscard]] const char* AssetType() const override { return "PrewarmedAttStep"; }
    bool _attConsent = false;
    ENGINE_FIELDS(PrewarmedAttStep, _attConsent)

    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& /*context*/) override { return false; }
    [[nodiscard]] engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) override;
};

} // namespace Orvane::Steps
