#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

namespace Orvane {

struct UserConsentSettings;
struct UserConsentLocalization;
class UserConsentContext;

namespace Steps {

// One step of the consent flow, an asset the settings list in order. The flow asks each step
// whether it is ready and, if so, runs it to its end before the next.
class BaseStep : public engine::Asset {
public:
    // Asked once per flow, just before the step would run: false skips it (logged).
    [[nodiscard]] virtual bool IsStepReadyToDo(const UserConsentContext& context) = 0;
    // The step's work; the flow waits for the routine to end. Settings, localisation and context
    // belong to the consent manager and outlive every step.
    [[nodiscard]] virtual engine::Routine DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                                 UserConsentContext& context) = 0;
};

} // namespace Steps
} // namespace Orvane
