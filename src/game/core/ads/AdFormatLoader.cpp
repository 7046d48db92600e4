/*
 * Keeps one ad format loaded by reacting to the mediation service's notices. SetUp subscribes the
 * handlers and requests the first ad; a failed load schedules the next through AdsUnit's named
 * operation, and a failed display loads again at once. The retry count and the clicked flag live
 * in AdsUnit and are reached through the member pointers of the row.
 */
#include "game/core/ads/AdFormatLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/GameSettings.h"

std::string AdFormatLoader::Unit() const { return (GameSettings::Current().*row_.unitId).value_or(std::string()); }

bool AdFormatLoader::IsReady() const {
    const IAdMediationService* mediation = AdServices::Mediation();
    if (!setUp_ || mediation == nullptr) return false;
    return row_.format == AdFormat::Interstitial ? mediation->IsInterstitialReady(Unit()) : mediation->IsRewardedAdReady(Unit());
}

void AdFormatLoader::SetUp(AdsUnit& ads) {
    if (setUp_) return;
    if (Unit().empty()) {
        engine::Debug::LogError(std::string("AdsUnit: no ") + row_.unitSetting + " in the game settings; " +
                                (row_.format == AdFormat::Interstitial ? "interstitials" : "rewarded ads") + " stay off");
        return;
    }
    IAdMediationService* mediation = AdServices::Mediation();
    if (mediation == nullptr) return;
    // Set only once a unit id and a mediation service exist, so a SetUp call that came too early
    // can be repeated.
    setUp_ = true;
    // Handlers hold a Ref and a copy of the row, not this loader: they find the loader through
    // LoaderOf, and do nothing once AdsUnit is gone.
    const engine::Ref<AdsUnit> self(&ads);
    const Row row = row_;
    IAdMediationService::UnitNotices& n = mediation->Notices(row.format);
    subscriptions_.emplace_back(n.loaded, [self, row](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->*row.retryAttempt = 0;
    });
    subscriptions_.emplace_back(n.loadFailed, [self, row](const std::string&, const AdErrorInfo&) {
        if (AdsUnit* a = self.Get()) a->LoaderOf(row.format).ScheduleRetry(*a, ++(a->*row.retryAttempt));
    });
    subscriptions_.emplace_back(n.displayFailed, [self, row](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->LoaderOf(row.format).Load();
    });
    subscriptions_.emplace_back(n.clicked, [self, row](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->*row.clicked = true;
    });
    subscriptions_.emplace_back(n.hidden, [self, row](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) row.onHidden(*a);
    });
    if (row.onReward != nullptr) {
        subscriptions_.emplace_back(n.receivedReward, [self, row](const std::string&, const AdReward&, const AdInfo&) {
            if (AdsUnit* a = self.Get()) row.onReward(*a);
        });
    }
    // Comes after the subscriptions, so the outcome of the first load cannot be missed.
    Load();
}

void AdFormatLoader::Load() const {
    IAdMediationService* mediation = AdServices::Mediation();
    const std::string unit = Unit();
    if (mediation == nullptr || unit.empty()) return;
    if (row_.format == AdFormat::Interstitial) mediation->LoadInterstitial(unit);
    else mediation->LoadRewardedAd(unit);
}

void AdFormatLoader::ScheduleRetry(AdsUnit& ads, int attempt) const {
    // The count is raised before the call, so the first failure waits 2 s, the second 4 s, and
    // from the sixth on 64 s; a successful load sets it back to 0.
    const float delay = std::pow(2.0f, static_cast<float>(std::min(maxRetryExponent, attempt)));
    ads.Invoke(row_.loadOperation, delay);
}
