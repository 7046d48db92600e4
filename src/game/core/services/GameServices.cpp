#include "game/core/services/GameServices.h"

#include <utility>

#include "game/core/services/EngineRealtimeClock.h"
#include "game/core/services/IAppEventService.h"
#include "game/core/services/IAttributionService.h"
#include "game/core/services/IEventAnalyticsService.h"
#include "game/core/services/IJsonAnalyticsService.h"
#include "game/core/services/IRemoteConfigService.h"
#include "game/core/services/LocalAppEventService.h"
#include "game/core/services/LocalAttributionService.h"
#include "game/core/services/LocalEventAnalyticsService.h"
#include "game/core/services/LocalJsonAnalyticsService.h"

namespace {

struct Installed {
    EngineRealtimeClock engineClock;
    std::unique_ptr<IMonotonicClock> clock;
    std::unique_ptr<IRemoteConfigService> remoteConfig;
    std::unique_ptr<IEventAnalyticsService> eventAnalytics;
    std::unique_ptr<IAppEventService> appEvents;
    std::unique_ptr<IJsonAnalyticsService> jsonAnalytics;
    std::unique_ptr<IAttributionService> attribution;
};

Installed& Services() {
    static Installed installed;
    return installed;
}

template <class I> I* Replace(std::unique_ptr<I>& slot, std::unique_ptr<I> service) {
    slot = std::move(service);
    return slot.get();
}

} // namespace

void GameServices::InstallLocal(const LocalServicesSettings& settings) {
    SetClock(nullptr);
    SetRemoteConfig(std::make_unique<LocalRemoteConfigService>(settings.remoteConfig));
    SetEventAnalytics(std::make_unique<LocalEventAnalyticsService>(settings.analyticsFile));
    SetAppEvents(std::make_unique<LocalAppEventService>(settings.analyticsFile));
    SetJsonAnalytics(std::make_unique<LocalJsonAnalyticsService>(settings.analyticsFile));
    SetAttribution(std::make_unique<LocalAttributionService>(settings.analyticsFile));
}

void GameServices::Reset() {
    Installed& s = Services();
    s.clock.reset();
    s.remoteConfig.reset();
    s.eventAnalytics.reset();
    s.appEvents.reset();
    s.jsonAnalytics.reset();
    s.attribution.reset();
}

const IMonotonicClock& GameServices::Clock() {
    Installed& s = Services();
    if (s.clock) return *s.clock;
    return s.engineClock;
}

IRemoteConfigService* GameServices::RemoteConfig() { return Services().remoteConfig.get(); }
IEventAnalyticsService* GameServices::EventAnalytics() { return Services().eventAnalytics.get(); }
IAppEventService* GameServices::AppEvents() { return Services().appEvents.get(); }
IJsonAnalyticsService* GameServices::JsonAnalytics() { return Services().jsonAnalytics.get(); }
IAttributionService* GameServices::Attribution() { return Services().attribution.get(); }

IMonotonicClock* GameServices::SetClock(std::unique_ptr<IMonotonicClock> clock) { return Replace(Services().clock, std::move(clock)); }

IRemoteConfigService* GameServices::SetRemoteConfig(std::unique_ptr<IRemoteConfigService> service) {
    return Replace(Services().remoteConfig, std::move(service));
}

IEventAnalyticsService* GameServices::SetEventAnalytics(std::unique_ptr<IEventAnalyticsService> service) {
    return Replace(Services().eventAnalytics, std::move(service));
}

IAppEventService* GameServices::SetAppEvents(std::unique_ptr<IAppEventService> service) {
    return Replace(Services().appEvents, std::move(service));
}

IJsonAnalyticsService* GameServices::SetJsonAnalytics(std::unique_ptr<IJsonAnalyticsService> service) {
    return Replace(Services().jsonAnalytics, std::move(service));
}

IAttributionService* GameServices::SetAttribution(std::unique_ptr<IAttributionService> service) {
    return Replace(Services().attribution, std::move(service));
}
