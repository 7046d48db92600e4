#pragma once
#include <memory>
#include <utility>

#include "engine/base/ServiceSlots.h"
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

// The ad and consent SDKs the game talks to, one of each kind, owned by the world (the analytics
// and attribution services are in GameServices). Lookups return null while a kind is not
// installed; the pointers are for one call only. Replacing a service ends the subscriptions the
// ads and the consent flow hold to its notices.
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

private:
    using Kinds = engine::ServiceSlots<IAdMediationService, ISecondAdService, IEventAnalyticsSetup, IConsentPlatformService>;
    [[nodiscard]] static Kinds& Slots();
};

template <class T> T* AdServices::Install(std::unique_ptr<T> service) { return Slots().Install(std::move(service)); }
