#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/services/IJsonAnalyticsService.h"

// Test double: keeps the activation and every reported event (whether or not sending is on),
// and counts buffer flushes.
class RecordingJsonAnalyticsService final : public IJsonAnalyticsService {
public:
    struct Event {
        std::string name;
        std::string jsonText;
    };

    void Activate(const JsonAnalyticsConfig& config) override { activations.push_back(config); }
    void ReportEvent(std::string_view name, std::string_view jsonText) override {
        events.push_back(Event{std::string(name), std::string(jsonText)});
    }
    void SetDataSendingEnabled(bool enabled) override { sendingEnabled = enabled; }
    void SendEventsBuffer() override { ++bufferFlushes; }

    std::vector<JsonAnalyticsConfig> activations;
    std::vector<Event> events;
    bool sendingEnabled = false;
    int bufferFlushes = 0;
};
