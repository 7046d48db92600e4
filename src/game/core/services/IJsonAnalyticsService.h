#pragma once
#include <string>
#include <string_view>

// How the JSON analytics service is activated before the first scene.
struct JsonAnalyticsConfig {
    std::string apiKey;               // the account key; a setting, never logged
    bool crashReporting = true;
    int sessionTimeoutSeconds = 300;  // inactivity after which a new visit counts
    bool locationTracking = false;
    bool logs = false;                // the service's own log lines
    bool firstActivationAsUpdate = false;
    bool dataSendingEnabled = false;  // events are buffered until sending is switched on
};

// The JSON analytics service: selected events, each with one JSON text as its parameter.
// Events reported while sending is off wait in the service's buffer.
class IJsonAnalyticsService {
public:
    virtual ~IJsonAnalyticsService() = default;

    virtual void Activate(const JsonAnalyticsConfig& config) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view jsonText) = 0;
    virtual void SetDataSendingEnabled(bool enabled) = 0;
    // Sends the buffered events now, if sending is on.
    virtual void SendEventsBuffer() = 0;
};
