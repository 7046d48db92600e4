/*
 * Builds the ad events and hands them to the services that take them. The three video_ads events
 * go through Send to AnalyticsSend, and only the watch event also carries the level identity.
 * ReportRevenue bypasses Send and passes one ad's revenue straight to the attribution and event
 * analytics services, skipping whichever is null.
 */
#include "game/core/ads/AdsEvents.h"

#include "engine/base/Log.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/LevelReport.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/AnalyticsParams.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IAdMediationService.h"
#include "game/core/services/IAttributionService.h"
#include "game/core/services/IEventAnalyticsService.h"

namespace {

void Send(const std::string& name, const AnalyticsParams& param) {
    // Without a sender the event is dropped with a warning; it is not queued for later.
    if (AnalyticsSend* sender = AnalyticsSend::analytics()) sender->SendEvent(name, param);
    else engine::Debug::LogWarning("AdsUnit: no AnalyticsSend in the scene; \"" + name + "\" is not sent");
}

// Before any level start the profile already points at the next level, so the level just
// passed is reported, unless the player is still on the first one.
void AddLevelIdentity(AnalyticsParams& param) {
    const LevelReport& report = LevelReport::Current();
    const MainValues* profile = MainValues::mv();
    // A levelToSend other than 0 means a level was started in this process, and its stored
    // identity wins over the profile. With neither a started level nor a profile, number, name and
    // count are left out.
    if (report.levelToSend != 0) {
        param.Set("level_number", report.levelGlobalToSend).Set("level_name", report.levelNameGlobalToSend).Set("level_count", report.levelcount);
    } else if (profile != nullptr) {
        // With level 5 and globalLevel 15 the report names level 4 and number 14. On level 1 there
        // is nothing to step back to, so both stay as they are.
        const bool first = profile->level == 1;
        param.Set("level_number", first ? profile->globalLevel : SaturatingAdd(profile->globalLevel, -1))
            .Set("level_name", LevelReport::LevelName(first ? profile->level : SaturatingAdd(profile->level, -1)))
            .Set("level_count", profile->level_count);
    }
    // The loop falls back on its own: a stored loop of 0 takes the profile's value even when the
    // level identity came from the report.
    if (report.loopGlobalToSend != 0) param.Set("level_loop", report.loopGlobalToSend);
    else if (profile != nullptr) param.Set("level_loop", profile->level_loop);
    param.Set("level_type", LevelReport::CurrentLevelType());
}

} // namespace

void AdsEvents::SendAvailable(const std::string& adType, const std::string& placement, bool result, int connection) {
    Send("video_ads_available", AnalyticsParams{{"ad_type", adType}, {"placement", placement},
                                                {"result", std::string(result ? "success" : "not_available")},
                                                {"connection", connection}});
}

void AdsEvents::SendStarted(const std::string& adType, const std::string& placement, int connection) {
    Send("video_ads_started", AnalyticsParams{{"ad_type", adType}, {"placement", placement}, {"result", std::string("start")},
                                              {"connection", connection}});
}

void AdsEvents::SendWatch(const std::string& adType, const std::string& placement, const std::string& result, int connection) {
    AnalyticsParams param{{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}};
    AddLevelIdentity(param);
    Send("video_ads_watch", param);
}

// Sends the same revenue as an attribution record, a "purchase" event and an "ad_impression"
// event, so adding up the two events counts it twice.
void AdsEvents::ReportRevenue(const std::string& unitId, const AdInfo& info) {
    const IAdMediationService* mediation = AdServices::Mediation();
    // Without a mediation service, country and platform are sent as empty strings and the revenue
    // is still reported.
    const std::string country = mediation != nullptr ? mediation->CountryCode() : std::string();
    const std::string platform = mediation != nullptr ? mediation->PlatformName() : std::string();
    if (IAttributionService* attribution = GameServices::Attribution()) {
        // The currency is fixed to USD here and in both events, and info.revenue is passed on
        // without conversion.
        attribution->LogAdRevenue(AdRevenueRecord{info.networkName, platform, "USD", info.revenue, {{"country", country}, {"ad_unit", unitId}}});
    }
    IEventAnalyticsService* analytics = GameServices::EventAnalytics();
    engine::Debug::Log("AdRevenue: purchase");
    // The log lines around these checks are written even when no analytics service is present, so
    // they do not prove that an event was sent.
    if (analytics != nullptr) {
        analytics->LogEvent("purchase", {{"adUnitIdentifier", unitId}, {"currency", std::string("USD")}, {"networkName", info.networkName},
                                         {"value", info.revenue}, {"location", country}});
    }
    engine::Debug::Log("AdRevenue: ad_impression report");
    if (analytics != nullptr) {
        analytics->LogEvent("ad_impression", {{"ad_platform", platform}, {"ad_source", info.networkName}, {"ad_unit_name", unitId},
                                              {"ad_format", info.adFormat}, {"value", info.revenue}, {"currency", std::string("USD")}});
    }
}
