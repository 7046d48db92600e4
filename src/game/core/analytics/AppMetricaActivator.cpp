/*
 * Looks up the JSON analytics service and an account key, fills a configuration and hands it over
 * in one Activate call. A missing service or key ends the attempt with a logged error and false.
 * Sending starts disabled, so events reach the server only after
 * AppmetricaManager::EnableAnalytics.
 */
#include "game/core/analytics/AppMetricaActivator.h"

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/GameSettings.h"
#include "game/core/services/IJsonAnalyticsService.h"

// Both checks come before the configuration is filled, so a failed attempt never writes the
// first-activation marker.
bool AppMetricaActivator::Activate() {
    IJsonAnalyticsService* service = GameServices::JsonAnalytics();
    if (service == nullptr) {
        engine::Debug::LogError("AppMetricaActivator: no JSON analytics service; its events are not reported in this run");
        return false;
    }
    const std::optional<std::string>& apiKey = GameSettings::Current().jsonAnalyticsApiKey;
    // An absent key and an empty one are treated alike.
    if (!apiKey || apiKey->empty()) {
        engine::Debug::LogError("AppMetricaActivator: the game settings have no jsonAnalyticsApiKey; the JSON analytics service stays off");
        return false;
    }
    JsonAnalyticsConfig config;
    config.apiKey = *apiKey;
    config.crashReporting = true;
    config.sessionTimeoutSeconds = 300;
    config.locationTracking = false;
    config.logs = false;
    config.firstActivationAsUpdate = !IsFirstLaunch();
    config.dataSendingEnabled = false;
    service->Activate(config);
    return true;
}

bool AppMetricaActivator::IsFirstLaunch() {
    if (engine::PlayerPrefs::HasKey(firstActivationKey)) return true;
    engine::PlayerPrefs::SetInt(firstActivationKey, 1);
    engine::PlayerPrefs::Save();
    return false;
}
