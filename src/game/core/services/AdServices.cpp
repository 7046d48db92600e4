/*
 * Stores and hands out one service for each of four kinds, all through the same set of slots. The
 * interface type given to Get or Set picks the slot, so the functions here differ only in that
 * type.
 */
#include "game/core/services/AdServices.h"

#include <utility>

#include "engine/core/WorldLocal.h"
#include "game/core/services/IAdMediationService.h"
#include "game/core/services/IConsentPlatformService.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/ISecondAdService.h"
#include "game/core/services/LocalSecondAdService.h"

// The slots belong to the current world, so a lookup made in another world doesn't see what was
// installed here.
AdServices::Kinds& AdServices::Slots() { return engine::WorldLocal<Kinds>(); }

// The automatic consent answer is stored before any of the services is constructed. It is kept
// outside the slots, so Reset, which works on the slots alone, doesn't go through it.
void AdServices::InstallLocal(const LocalAdServicesSettings& settings) {
    ConsentAutoAnswerSetting::Set(settings.consentAutoAnswer);
    SetMediation(std::make_unique<LocalAdMediationService>(settings.ads));
    SetSecondAds(std::make_unique<LocalSecondAdService>());
    SetAnalyticsSetup(std::make_unique<LocalEventAnalyticsSetup>(settings.analyticsSetup));
    SetConsentPlatform(std::make_unique<LocalConsentPlatformService>(settings.consent));
}

void AdServices::Reset() { Slots().Reset(); }

IAdMediationService* AdServices::Mediation() { return Slots().Get<IAdMediationService>(); }
ISecondAdService* AdServices::SecondAds() { return Slots().Get<ISecondAdService>(); }
IEventAnalyticsSetup* AdServices::AnalyticsSetup() { return Slots().Get<IEventAnalyticsSetup>(); }
IConsentPlatformService* AdServices::ConsentPlatform() { return Slots().Get<IConsentPlatformService>(); }

// Takes over ownership; the caller keeps only the returned plain pointer.
IAdMediationService* AdServices::SetMediation(std::unique_ptr<IAdMediationService> service) { return Slots().Set(std::move(service)); }
ISecondAdService* AdServices::SetSecondAds(std::unique_ptr<ISecondAdService> service) { return Slots().Set(std::move(service)); }

IEventAnalyticsSetup* AdServices::SetAnalyticsSetup(std::unique_ptr<IEventAnalyticsSetup> service) {
    return Slots().Set(std::move(service));
}

IConsentPlatformService* AdServices::SetConsentPlatform(std::unique_ptr<IConsentPlatformService> service) {
    return Slots().Set(std::move(service));
}
