/*
 * Decides whether an interstitial may run and reports how it ended. Show goes through its checks
 * from the profile to the loaded ad, and each early exit calls resultFunc itself: true for a rule,
 * false for an ad that is not loaded. Once an ad is shown, the outcome comes through the two
 * one-shot handlers, which both lead to End.
 */
#include "game/core/ads/InterstitialShow.h"

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/IAdMediationService.h"

namespace {

constexpr const char* kInterstitial = "interstitial";
constexpr const char* kPlacement = "interstitial_ad";

struct ShowEvents {
    engine::Event<InterstitialShow> starting;
};

} // namespace

engine::Event<InterstitialShow>& InterstitialShow::Starting() { return engine::WorldLocal<ShowEvents>().starting; }

void InterstitialShow::Show(AdsUnit& ads, ResultFunc resultFunc) {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) {
        engine::Debug::LogWarning("AdsUnit: no profile loaded; the interstitial is skipped");
        resultFunc(true);
        return;
    }
    if (profile->noAdsDev || profile->noAds) {
        resultFunc(true);
        return;
    }
    ads.interAdClicked = false;
    if (profile->globalLevel < ads.firstIntersShowAfterLvl) {
        resultFunc(true);
        return;
    }
    // Until a first show adsTimerFirst applies, afterwards interstTimeOut. With lastAdTime 0 and
    // 30 s, time 30.0 still skips and 30.1 passes; after an ad that closed at 100, the next needs
    // a time above 130.
    const float interval = profile->firstInter ? ads.interstTimeOut : ads.adsTimerFirst;
    if (!(engine::Time::time() > ads.lastAdTime + interval)) {
        resultFunc(true);
        return;
    }
    if (!ads.IsInterstitialReady()) {
        ads.VideoAdsAvailableEvent(kInterstitial, kPlacement, false);
        resultFunc(false);
        return;
    }
    // Set before the show, so an attempt that fails to display also ends the first-ad timing.
    profile->firstInter = true;
    Starting().Invoke();
    ads.VideoAdsAvailableEvent(kInterstitial, kPlacement, true);
    ads.VideoAdsStartedEvent(kInterstitial, kPlacement, true);
    const engine::Ref<AdsUnit> self(&ads);
    IAdMediationService* mediation = AdServices::Mediation();
    IAdMediationService::UnitNotices& n = mediation->Notices(AdFormat::Interstitial);
    // Subscribed before the show call, so a failure reported at once is still heard.
    oneShots_.emplace_back(n.hidden, [self, resultFunc](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->interstitialShow().End(*a, resultFunc, a->interAdClicked ? "clicked" : "watched");
    });
    oneShots_.emplace_back(n.displayFailed, [self, resultFunc](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->interstitialShow().End(*a, resultFunc, "failed");
    });
    mediation->ShowInterstitial(ads.LoaderOf(AdFormat::Interstitial).Unit());
}

void InterstitialShow::End(AdsUnit& ads, const ResultFunc& resultFunc, const std::string& result) {
    // Dropping both handlers keeps one show from reporting twice.
    oneShots_.clear();
    resultFunc(false);
    ads.VideoAdsWatch(kInterstitial, kPlacement, result);
}
