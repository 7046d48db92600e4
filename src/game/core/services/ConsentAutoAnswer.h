#pragma once
#include <optional>
#include <string_view>

// How a run without a player answers the consent windows. Off: a person answers them. Accept:
// the GDPR window is accepted and every service of the consent screen allowed. Decline: the GDPR
// window is still accepted (it offers nothing else) and every service of the consent screen is
// refused. The headless runner sets it from "--consent accept|decline".
enum class ConsentAutoAnswer { Off, Accept, Decline };

class ConsentAutoAnswerSetting {
public:
    // Unscaled seconds a window stays up before it answers itself, so a run shows it in the log.
    static constexpr float answerDelaySeconds = 0.5f;

    static void Set(ConsentAutoAnswer answer);
    [[nodiscard]] static ConsentAutoAnswer Current();
    // "accept", "decline" or "off"; empty for anything else.
    [[nodiscard]] static std::optional<ConsentAutoAnswer> Parse(std::string_view text);
};
