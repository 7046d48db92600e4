#pragma once
#include <string>

#include "game/core/services/IAppEventService.h"
#include "game/core/services/JsonLinesEventLog.h"

// The app-event service of this machine: initialises at once; each event becomes a line of the
// analytics file with service "app_events" and its typed parameter table (and "value_to_sum"
// when one is given). The app activation is written as an "activate_app" line.
class LocalAppEventService final : public IAppEventService {
public:
    explicit LocalAppEventService(std::string fileName) : log(std::move(fileName)) {}

    void Init(InitCompletion done, HideHandler onHide) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParams& parameters) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }

private:
    JsonLinesEventLog log;
    bool initialized = false;
    bool advertiserTracking = false;
};
