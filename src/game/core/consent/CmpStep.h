#pragma once
#include "engine/base/Fields.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane::Steps {

// The platform's consent screen, when the platform says the player's region needs it. It waits
// for the platform's start-up at most MaxTimeWaitingCmp seconds of unscaled time in total.
class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20.0f;

    [[nodiscard]] const char* AssetType() const override { return "CmpStep"; }
    ENGINE_FIELDS(CmpStep)

    [[nodiscard]] bool IsStepReadyToDo(const UserConsentContext& /*context*/) override { return true; }
    [[nodiscard]] engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                         UserConsentContext& context) override;

    // Shows the platform's first consent screen, waits for its answer and applies it.
    [[nodiscard]] static engine::Routine ShowConsentScreen(UserConsentContext& context);

    // Unscaled seconds this step has waited for the platform; kept for the process, not per run.
    float _timeWaitingCmpStep = 0.0f;

private:
    // True when the wait ended by timeout.
    [[nodiscard]] engine::Routine WaitForPlatform(UserConsentContext& context, bool& timedOut);
};

} // namespace Orvane::Steps
