#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/core/services/ConsentAutoAnswer.h"

// The consent screen the local consent platform shows: "Accept all" or "Deny all". With an
// automatic answer set it presses that button itself after a short unscaled delay. The platform
// polls the answer.
class LocalConsentScreen : public engine::Behaviour {
public:
    static LocalConsentScreen* Create(ConsentAutoAnswer autoAnswer);

    // True: every service allowed; false: every service refused; empty: not answered yet.
    [[nodiscard]] std::optional<bool> Answer() const { return answer; }
    void Choose(bool acceptAll) { answer = acceptAll; }

    void Update() override;

private:
    ConsentAutoAnswer autoAnswer = ConsentAutoAnswer::Off;
    float autoAnswerIn = 0.0f; // unscaled seconds
    std::optional<bool> answer;
};
