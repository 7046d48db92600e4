#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One parameter of an event for the event analytics service: text, whole number or number.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The event analytics service: every game event with its parameters as texts, and the ad
// revenue events. It is usable only once the ad start-up has resolved its dependencies
// (AnalyticsSend::firebaseReady()).
class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
    // The player's answer for this service, as the consent platform passes it on (consent
    // mediation). The SDK keeps it across launches; until it hears one it collects as usual.
    virtual void SetConsent(bool granted) = 0;
};
