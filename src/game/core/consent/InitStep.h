#pragma once
#include "engine/base/Fields.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane::Steps {

// Sets up and starts the consent platform without waiting for it: the CMP step waits.
class InitStep final : public BaseStep {
public:
    // The platform's request and start-up timeouts.
    static constexpr int TimeoutMs = 10000;

    [[nodiscard]] const char* AssetType() const override { return "InitStep"; }
    ENGINE_FIELDS(InitStep)

    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& /*context*/) override { return true; }
    [[nodiscard]] engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) override;
};

} // namespace Orvane::Steps
