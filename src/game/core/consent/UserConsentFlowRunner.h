#pragma once
#include "engine/core/Behaviour.h"

namespace Orvane {

// Where the consent manager's routines run: an object kept across scene loads. Every frame it
// polls the consent platform, so the platform's callbacks arrive on the main thread.
class UserConsentFlowRunner : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "UserConsentManager";

    [[nodiscard]] static UserConsentFlowRunner* Create();

    void Update() override;
};

} // namespace Orvane
