#pragma once

// Activates the JSON analytics service once, before the first scene loads, with sending off:
// its events wait in the service's buffer until the ad start-up turns sending on after consent
// (AppmetricaManager::EnableAnalytics).
class AppMetricaActivator {
public:
    static constexpr const char* firstActivationKey = "JsonAnalyticsFirstActivation";

    // Called once by the app before the start-up scene. False (with an error logged) when there
    // is no service, or no account key in the game settings; the service then stays off.
    static bool Activate();
    // Whether the settings store already holds the first-activation marker; writes and saves the
    // marker when it does not.
    static bool IsFirstLaunch();
};
