#pragma once
#include <memory>
#include <type_traits>

#include "game/core/services/LocalAdMediationService.h"
#include "game/core/services/LocalConsentPlatformService.h"
#include "game/core/services/LocalEventAnalyticsSetup.h"

class IAdMediationService;
class IConsentPlatformService;
class IEventAnalyticsSetup;
class ISecondAdService;

// What InstallLocal sets up.
struct LocalAdServicesSettings {
    LocalAdSettings ads;
    LocalConsentPlatformSettings consent;
    LocalEventAnalyticsSetupSettings analyticsSetup;
    ConsentAutoAnswer consentAutoAnswer = ConsentAutoAnswer::Off;
};

// The ad and consent SDKs the game talks to, one of each kind, owned here for the life of the
// process (the analytics and attribution services are in GameServices). Lookups return null while
// a kind is not installed; the pointers are for one call only. Replace a service only while no
// AdsUnit and no consent flow is alive: they hold subscriptions to its notices.
class AdServices {
public:
    // This machine's stand-ins: an ad overlay in the window, fill and timing from the settings,
    // a consent platform with its own consent screen.
    static void InstallLocal(const LocalAdServicesSettings& settings = {});
    static void Reset();

    // Lookups
    [[nodiscard]] static IAdMediationService* Mediation();
    [[nodiscard]] static ISecondAdService* SecondAds();
    [[nodiscard]] static IEventAnalyticsSetup* AnalyticsSetup();
    [[nodiscard]] static IConsentPlatformService* ConsentPlatform();

    // Installing one kind
    static IAdMediationService* SetMediation(std::unique_ptr<IAdMediationService> service);
    static ISecondAdService* SetSecondAds(std::unique_ptr<ISecondAdService> service);
    static IEventAnalyticsSetup* SetAnalyticsSetup(std::unique_ptr<IEventAnalyticsSetup> service);
    static IConsentPlatformService* SetConsentPlatform(std::unique_ptr<IConsentPlatformService> service);

    // Typed install for tests: keeps the concrete type of the double.
    template <class T> static T* Install(std::unique_ptr<T> service);
};

template <class T> T* AdServices::Install(std::unique_ptr<T> service) {
    T* raw = service.get();
    if constexpr (std::is_base_of_v<IAdMediationService, T>) SetMediation(std::move(service));
    else if constexpr (std::is_base_of_v<ISecondAdService, T>) SetSecondAds(std::move(service));
    else if constexpr (std::is_base_of_v<IEventAnalyticsSetup, T>) SetAnalyticsSetup(std::move(service));
    else if constexpr (std::is_base_of_v<IConsentPlatformService, T>) SetConsentPlatform(std::move(service));
    else static_assert(sizeof(T) == 0, "not a service kind of AdServices");
    return raw;
}
