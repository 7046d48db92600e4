#include "game/core/services/AdServices.h"

#include <utility>

#include "game/core/services/IAdMediationService.h"
#include "game/core/services/IConsentPlatformService.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/ISecondAdService.h"
#include "game/core/services/LocalSecondAdService.h"

namespace {

struct Installed {
    std::unique_ptr<IAdMediationService> mediation;
    std::unique_ptr<ISecondAdService> secondAds;
    std::unique_ptr<IEventAnalyticsSetup> analyticsSetup;
    std::unique_ptr<IConsentPlatformService> consentPlatform;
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

void AdServices::InstallLocal(const LocalAdServicesSettings& settings) {
    ConsentAutoAnswerSetting::Set(settings.consentAutoAnswer);
    SetMediation(std::make_unique<LocalAdMediationService>(settings.ads));
    SetSecondAds(std::make_unique<LocalSecondAdService>());
    SetAnalyticsSetup(std::make_unique<LocalEventAnalyticsSetup>(settings.analyticsSetup));
    SetConsentPlatform(std::make_unique<LocalConsentPlatformService>(settings.consent));
}

void AdServices::Reset() {
    Installed& s = Services();
    s.mediation.reset();
    s.secondAds.reset();
    s.analyticsSetup.reset();
    s.consentPlatform.reset();
}

IAdMediationService* AdServices::Mediation() { return Services().mediation.get(); }
ISecondAdService* AdServices::SecondAds() { return Services().secondAds.get(); }
IEventAnalyticsSetup* AdServices::AnalyticsSetup() { return Services().analyticsSetup.get(); }
IConsentPlatformService* AdServices::ConsentPlatform() { return Services().consentPlatform.get(); }

IAdMediationService* AdServices::SetMediation(std::unique_ptr<IAdMediationService> service) {
    return Replace(Services().mediation, std::move(service));
}

ISecondAdService* AdServices::SetSecondAds(std::unique_ptr<ISecondAdService> service) {
    return Replace(Services().secondAds, std::move(service));
}

IEventAnalyticsSetup* AdServices::SetAnalyticsSetup(std::unique_ptr<IEventAnalyticsSetup> service) {
    return Replace(Services().analyticsSetup, std::move(service));
}

IConsentPlatformService* AdServices::SetConsentPlatform(std::unique_ptr<IConsentPlatformService> service) {
    return Replace(Services().consentPlatform, std::move(service));
}
