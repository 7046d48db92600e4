#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/services/IAppEventService.h"

// Test double: keeps every event with its table. Init waits for the test's FinishInit, so a
// test can hold the service back and watch the game queue its events.
class RecordingAppEventService final : public IAppEventService {
public:
    struct Event {
        std::string name;
        std::optional<float> valueToSum;
        AnalyticsParams parameters;
    };

    void Init(InitCompletion done, HideHandler onHide) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParams& parameters) override {
        events.push_back(Event{std::string(name), valueToSum, parameters});
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }

    // Ends a requested initialisation; false when none was requested.
    bool FinishInit(bool success);

    std::vector<Event> events;
    int initRequests = 0;
    int activations = 0;
    bool advertiserTracking = false;

private:
    InitCompletion pendingInit;
    bool initialized = false;
};
