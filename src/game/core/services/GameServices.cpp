/*
 * Keeps one replaceable service of each kind for the world and hands out plain pointers to them.
 * Setters and lookups all go through Slots, which finds the WorldServices belonging to the world.
 * InstallLocal fills the slots with the same setters that install a single kind, and Reset empties
 * them. Clock is the one lookup with a fallback, so it returns a reference where the others return
 * a pointer that may be null.
 */
#include "game/core/services/GameServices.h"

#include <utility>

#include "engine/core/WorldLocal.h"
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

// The fallback clock sits beside the slots rather than in one, so emptying the slots leaves it in
// place and Clock still has an object to refer to.
struct WorldServices {
    EngineRealtimeClock engineClock;
    engine::ServiceSlots<IMonotonicClock, IRemoteConfigService, IEventAnalyticsService, IAppEventService, IJsonAnalyticsService,
                         IAttributionService>
        slots;
};

WorldServices& Services() { return engine::WorldLocal<WorldServices>(); }

} // namespace

GameServices::Kinds& GameServices::Slots() { return Services().slots; }

void GameServices::InstallLocal(const LocalServicesSettings& settings) {
    // An empty clock slot makes Clock fall back to engineClock, so a clock set before this call no
    // longer counts.
    SetClock(nullptr);
    SetRemoteConfig(std::make_unique<LocalRemoteConfigService>(settings.remoteConfig));
    // The four services from here on get the same file name, so a change of analyticsFile reaches
    // them together.
    SetEventAnalytics(std::make_unique<LocalEventAnalyticsService>(settings.analyticsFile));
    SetAppEvents(std::make_unique<LocalAppEventService>(settings.analyticsFile));
    SetJsonAnalytics(std::make_unique<LocalJsonAnalyticsService>(settings.analyticsFile));
    SetAttribution(std::make_unique<LocalAttributionService>(settings.analyticsFile));
}

void GameServices::Reset() { Slots().Reset(); }

const IMonotonicClock& GameServices::Clock() {
    if (const IMonotonicClock* clock = Slots().Get<IMonotonicClock>()) return *clock;
    return Services().engineClock;
}

IRemoteConfigService* GameServices::RemoteConfig() { return Slots().Get<IRemoteConfigService>(); }
IEventAnalyticsService* GameServices::EventAnalytics() { return Slots().Get<IEventAnalyticsService>(); }
IAppEventService* GameServices::AppEvents() { return Slots().Get<IAppEventService>(); }
IJsonAnalyticsService* GameServices::JsonAnalytics() { return Slots().Get<IJsonAnalyticsService>(); }
IAttributionService* GameServices::Attribution() { return Slots().Get<IAttributionService>(); }

IMonotonicClock* GameServices::SetClock(std::unique_ptr<IMonotonicClock> clock) { return Slots().Set(std::move(clock)); }

IRemoteConfigService* GameServices::SetRemoteConfig(std::unique_ptr<IRemoteConfigService> service) {
    return Slots().Set(std::move(service));
}

IEventAnalyticsService* GameServices::SetEventAnalytics(std::unique_ptr<IEventAnalyticsService> service) {
    return Slots().Set(std::move(service));
}

IAppEventService* GameServices::SetAppEvents(std::unique_ptr<IAppEventService> service) { return Slots().Set(std::move(service)); }

IJsonAnalyticsService* GameServices::SetJsonAnalytics(std::unique_ptr<IJsonAnalyticsService> service) {
    return Slots().Set(std::move(service));
}

IAttributionService* GameServices::SetAttribution(std::unique_ptr<IAttributionService> service) {
    return Slots().Set(std::move(service));
}
