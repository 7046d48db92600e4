/*
 * Parks the completion of a dependency check until Poll, which answers it with the configured
 * status.
 */
#include "game/core/services/LocalEventAnalyticsSetup.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"

void LocalEventAnalyticsSetup::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) { pendingCheck = std::move(done); }

void LocalEventAnalyticsSetup::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
    engine::Debug::Log(std::string("LocalEventAnalyticsSetup: collection ") + (enabled ? "on" : "off"));
}

void LocalEventAnalyticsSetup::SetSessionTimeoutSeconds(int seconds) { sessionTimeoutSeconds = seconds; }

void LocalEventAnalyticsSetup::Poll() {
    if (!pendingCheck) return;
    auto done = std::move(*pendingCheck);
    // Cleared before the call, so a completion that asks for another check stores it for the next
    // Poll.
    pendingCheck.reset();
    if (done) done(settings.status);
}
