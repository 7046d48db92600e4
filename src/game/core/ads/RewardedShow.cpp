/*
 * Runs a rewarded ad and answers its caller at most once. Two sets of handlers hear the ad: the
 * one-shots made by Show, which answer the caller through End, and OnReward and OnClosed, which
 * look after the unit's fields, the watch event and the reload. The watchdog shares
 * adsCallbackReceived with End: whichever acts first settles the show.
 */
#include "game/core/ads/RewardedShow.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/IAdMediationService.h"

namespace {

constexpr const char* kRewarded = "rewarded";

} // namespace

void RewardedShow::Show(AdsUnit& ads, ResultFunc resultFunc, const std::string& placement, std::function<void()> buttonsAction) {
    if (MainValues::mv() != nullptr && MainValues::mv()->noAdsDev) {
        resultFunc(true);
        return;
    }
    if (!ads.IsRewardedAdReady()) {
        ads.VideoAdsAvailableEvent(kRewarded, placement, false);
        resultFunc(false);
        return;
    }
    // Cleared before the watchdog starts, since its loop ends as soon as the flag is true. The
    // watchdog of an earlier show is stopped so that it cannot drop the new handlers.
    ads.adsCallbackReceived = false;
    ads.StopCoroutine(watchdog_);
    const engine::Ref<AdsUnit> self(&ads);
    watchdog_ = ads.StartCoroutine(Watchdog(self, std::move(buttonsAction)));
    IAdMediationService* mediation = AdServices::Mediation();
    IAdMediationService::UnitNotices& n = mediation->Notices(AdFormat::Rewarded);
    oneShots_.emplace_back(n.receivedReward, [self, resultFunc](const std::string&, const AdReward&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->rewardedShow().End(*a, resultFunc, true);
    });
    oneShots_.emplace_back(n.hidden, [self, resultFunc](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->rewardedShow().End(*a, resultFunc, false);
    });
    oneShots_.emplace_back(n.displayFailed, [self, resultFunc](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->rewardedShow().End(*a, resultFunc, false);
    });
    ads.VideoAdsAvailableEvent(kRewarded, placement, true);
    ads.VideoAdsStartedEvent(kRewarded, placement, true);
    // Set before the show call, because OnReward and OnClosed read these fields.
    ads.rewardedPlaceholder = placement;
    ads.rewarded = false;
    ads.rewardedAdClicked = false;
    mediation->ShowRewardedAd(ads.LoaderOf(AdFormat::Rewarded).Unit());
}

void RewardedShow::End(AdsUnit& ads, const ResultFunc& resultFunc, bool result) {
    ads.adsCallbackReceived = true;
    // Dropped first, so the close that follows a reward does not call back a second time.
    oneShots_.clear();
    resultFunc(result);
}

// Takes both parameters by value, as the coroutine outlives the call that starts it. Started at
// 10.0, it acts on the first frame at 12.0 or later; a report or the loss of the unit ends it
// earlier.
engine::Routine RewardedShow::Watchdog(engine::Ref<AdsUnit> ads, std::function<void()> buttonsAction) {
    const float start = engine::Time::time();
    while (ads && !ads->adsCallbackReceived) {
        if (engine::Time::time() - start >= watchdogSeconds) {
            // With the one-shots gone, a late report no longer reaches resultFunc.
            ads->rewardedShow().Clear();
            if (buttonsAction) buttonsAction();
            ads->adsCallbackReceived = true;
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

void RewardedShow::OnReward(AdsUnit& ads) {
    // Sent before the placement and the tap are cleared below, as the event carries both.
    ads.VideoAdsWatch(kRewarded, ads.rewardedPlaceholder, ads.rewardedAdClicked ? "clicked" : "watched");
    ads.rewardedAdClicked = false;
    ads.rewarded = true;
    ads.rewardedPlaceholder.clear();
    ads.lastAdTime = engine::Time::time();
}

void RewardedShow::OnClosed(AdsUnit& ads) {
    // After a reward OnReward has already sent the watch event, so "canceled" goes out only
    // without one.
    if (!ads.rewarded) ads.VideoAdsWatch(kRewarded, ads.rewardedPlaceholder, "canceled");
    ads.rewardedPlaceholder.clear();
    ads.LoadRewardedAd();
    ads.rewarded = false;
    // A rewarded ad restarts the interstitial wait too, even when it was canceled.
    ads.lastAdTime = engine::Time::time();
}
