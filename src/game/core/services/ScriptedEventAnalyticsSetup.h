/*
 * Holds the callback of the latest dependency check until Complete delivers a status, and keeps
 * the last value of each setting in public fields for the test to inspect.
 */
#pragma once
#include <functional>
#include <utility>

#include "game/core/services/IEventAnalyticsSetup.h"

// Test double: the dependency check completes when the test says so.
class ScriptedEventAnalyticsSetup final : public IEventAnalyticsSetup {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        ++checks;
        onChecked = std::move(done);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetSessionTimeoutSeconds(int seconds) override { sessionTimeoutSeconds = seconds; }
    void SetDebugLogLevel(bool debug) override { debugLog = debug; }
    void Poll() override {}

    void Complete(DependencyStatus status) {
        // Emptying the slot first makes a repeated Complete harmless and lets the callback start
        // another check without losing its new callback.
        if (auto done = std::exchange(onChecked, {})) done(status);
    }

    int checks = 0;
    bool collectionEnabled = false;
    int sessionTimeoutSeconds = 0;
    bool debugLog = false;

private:
    std::function<void(DependencyStatus)> onChecked;
};
