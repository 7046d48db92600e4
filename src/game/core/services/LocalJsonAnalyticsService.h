#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/services/IJsonAnalyticsService.h"
#include "game/core/services/JsonLinesEventLog.h"

// The JSON analytics service of this machine: events wait in memory while sending is off and
// are written, in order, as lines with service "json_analytics" once sending is on. The
// "parameters" of a line is the event's JSON text as a string, exactly as reported. Events
// reported before activation are refused with a warning, as the real service would drop them.
class LocalJsonAnalyticsService final : public IJsonAnalyticsService {
public:
    explicit LocalJsonAnalyticsService(std::string fileName) : log(std::move(fileName)) {}

    void Activate(const JsonAnalyticsConfig& config) override;
    void ReportEvent(std::string_view name, std::string_view jsonText) override;
    void SetDataSendingEnabled(bool enabled) override { sendingEnabled = enabled; }
    void SendEventsBuffer() override;

private:
    JsonLinesEventLog log;
    bool activated = false;
    bool sendingEnabled = false;
    std::vector<std::pair<std::string, std::string>> buffer; // name, JSON text
};
