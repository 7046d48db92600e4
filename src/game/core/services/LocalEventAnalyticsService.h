#pragma once
#include <string>

#include "game/core/services/IEventAnalyticsService.h"
#include "game/core/services/JsonLinesEventLog.h"

// The event analytics service of this machine: each event becomes a line of the analytics file
// with service "event_analytics" and its parameters as a JSON object in their order. Once the
// player refused it consent, it records what a consenting SDK still may: that an event of that
// name happened, marked "consent": false, without its parameters. The answer is kept in the
// settings store under its own key, so it holds at the next launch too.
class LocalEventAnalyticsService final : public IEventAnalyticsService {
public:
    static constexpr const char* consentKey = "EventAnalytics.consent"; // 1 granted, 0 refused; absent: granted

    explicit LocalEventAnalyticsService(std::string fileName) : log(std::move(fileName)) {}

    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
    void SetConsent(bool granted) override;

private:
    JsonLinesEventLog log;
};
