#pragma once
#include <functional>
#include <optional>

#include "game/core/services/IEventAnalyticsSetup.h"

struct LocalEventAnalyticsSetupSettings {
    // What the dependency check reports; anything but Available keeps the service's events queued.
    DependencyStatus status = DependencyStatus::Available;
};

// The event analytics start-up of this machine: the dependency check answers at the next Poll
// with the set status; the switches are kept and logged.
class LocalEventAnalyticsSetup final : public IEventAnalyticsSetup {
public:
    explicit LocalEventAnalyticsSetup(LocalEventAnalyticsSetupSettings settings = {}) : settings(settings) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutSeconds(int seconds) override;
    void SetDebugLogLevel(bool debug) override { debugLog = debug; }
    void Poll() override;

    [[nodiscard]] bool CollectionEnabled() const { return collectionEnabled; }

private:
    LocalEventAnalyticsSetupSettings settings;
    std::optional<std::function<void(DependencyStatus)>> pendingCheck;
    bool collectionEnabled = false;
    int sessionTimeoutSeconds = 1800;
    bool debugLog = false;
};
