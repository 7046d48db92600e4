#pragma once
#include <functional>
#include <string_view>

// The result of the event analytics SDK's dependency check (0 is the only usable one).
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

[[nodiscard]] std::string_view ToString(DependencyStatus status);

// The start-up side of the event analytics service: the dependency check the ad start-up runs
// after consent, and the switches it sets once the service is usable. The events themselves go
// through IEventAnalyticsService.
class IEventAnalyticsSetup {
public:
    // The settings-store keys the SDK reads as its debug-mode switches; the game writes "false"
    // to both so a developer build never ships with debug analytics on.
    static constexpr const char* debugModeKey = "EventAnalytics.DebugMode";
    static constexpr const char* debugLogKey = "EventAnalytics.DebugLog";

    virtual ~IEventAnalyticsSetup() = default;

    // `done` runs from Poll on the main thread with the check's result.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Inactivity after which the service counts a new visit.
    virtual void SetSessionTimeoutSeconds(int seconds) = 0;
    virtual void SetDebugLogLevel(bool debug) = 0;
    // Called once a frame on the main thread.
    virtual void Poll() = 0;
};
