#pragma once
#include <string>

#include "game/core/services/IEventAnalyticsService.h"
#include "game/core/services/JsonLinesEventLog.h"

// The event analytics service of this machine: each event becomes a line of the analytics file
// with service "event_analytics" and its parameters as a JSON object in their order.
class LocalEventAnalyticsService final : public IEventAnalyticsService {
public:
    explicit LocalEventAnalyticsService(std::string fileName) : log(std::move(fileName)) {}

    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

private:
    JsonLinesEventLog log;
};
