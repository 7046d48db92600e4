#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/base/ServiceSlots.h"
#include "game/core/services/LocalRemoteConfigService.h"

class IAppEventService;
class IAttributionService;
class IEventAnalyticsService;
class IJsonAnalyticsService;
class IMonotonicClock;
class IRemoteConfigService;

// What InstallLocal sets up.
struct LocalServicesSettings {
    // The JSON-lines file of analytics events inside the data folder.
    std::string analyticsFile = "analytics.jsonl";
    LocalRemoteConfigSettings remoteConfig;
};

// The outside services the game talks to, one of each kind, owned by the world (so each world
// starts without any). The app installs them before the start-up scene is loaded; tests install
// doubles. Lookups return null while a kind is not installed (callers then queue, skip or fall
// back); the pointers are for one call only, since a later Set replaces the service.
class GameServices {
public:
    // Installs this machine's stand-ins: analytics lines in the data folder, remote values from
    // a file, and the engine's real-time clock.
    static void InstallLocal(const LocalServicesSettings& settings = {});
    // Removes every service and goes back to the engine's real-time clock.
    static void Reset();

    // Lookups
    // Always usable: the engine's real-time clock unless another was set.
    [[nodiscard]] static const IMonotonicClock& Clock();
    [[nodiscard]] static IRemoteConfigService* RemoteConfig();
    [[nodiscard]] static IEventAnalyticsService* EventAnalytics();
    [[nodiscard]] static IAppEventService* AppEvents();
    [[nodiscard]] static IJsonAnalyticsService* JsonAnalytics();
    [[nodiscard]] static IAttributionService* Attribution();

    // Installing one kind; each returns the installed service for the caller's set-up.
    // Null clock: back to the engine's real-time clock.
    static IMonotonicClock* SetClock(std::unique_ptr<IMonotonicClock> clock);
    static IRemoteConfigService* SetRemoteConfig(std::unique_ptr<IRemoteConfigService> service);
    static IEventAnalyticsService* SetEventAnalytics(std::unique_ptr<IEventAnalyticsService> service);
    static IAppEventService* SetAppEvents(std::unique_ptr<IAppEventService> service);
    static IJsonAnalyticsService* SetJsonAnalytics(std::unique_ptr<IJsonAnalyticsService> service);
    static IAttributionService* SetAttribution(std::unique_ptr<IAttributionService> service);

    // Typed install for tests: keeps the concrete type of the double.
    template <class T> static T* Install(std::unique_ptr<T> service);

private:
    using Kinds = engine::ServiceSlots<IMonotonicClock, IRemoteConfigService, IEventAnalyticsService, IAppEventService,
                                       IJsonAnalyticsService, IAttributionService>;
    [[nodiscard]] static Kinds& Slots();
};

template <class T> T* GameServices::Install(std::unique_ptr<T> service) { return Slots().Install(std::move(service)); }
