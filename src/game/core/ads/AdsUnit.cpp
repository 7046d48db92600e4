/*
 * Holds the ad state and routes each request to the part that does the work. Awake decides which
 * copy is in charge, and only that one registers the operations and polls the connectivity and the
 * SDKs. StartLoadAds, reached from the consent flow or from AcceptGdpr, releases the held scene
 * and starts the SDKs. The shows and the close and reward hooks then share the public fields here,
 * such as lastAdTime, which the interstitial rules compare with the clock.
 */
#include "game/core/ads/AdsUnit.h"

#include <optional>
#include <utility>

#include "engine/base/Connectivity.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"
#include "game/core/ads/AdsEvents.h"
#include "game/core/ads/AdsStartUp.h"
#include "game/core/profile/MainValues.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/GameSettings.h"
#include "game/core/services/IAdMediationService.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/ISecondAdService.h"

namespace {

// AcceptGdpr writes this key and AdsStartUp::CheckGDPR reads it through its own constant, so the
// two texts must stay equal.
constexpr const char* kGdprShownKey = "IsGDPRShown"; // the consent layer of earlier versions was accepted

struct AdsEventsOfWorld {
    engine::Event<AdsUnit> loadReleased;
};

// The wait for the next interstitial counts from the close, not from the start of the show; the
// replacement is requested right away.
void OnInterstitialHidden(AdsUnit& ads) {
    ads.lastAdTime = engine::Time::time();
    ads.LoadInterstitial();
}

// The two ad units, told apart by their row alone.
constexpr AdFormatLoader::Row kInterstitialRow{AdFormat::Interstitial, "interstitialAdUnitId", &GameSettings::interstitialAdUnitId,
                                               "LoadInterstitial", &AdsUnit::interstitialRetryAttempt, &AdsUnit::interAdClicked,
                                               &OnInterstitialHidden, nullptr};
// The operation name matches the one in RegisterOperations. Unlike the interstitial row, this one
// has a reward hook as well as a close hook.
constexpr AdFormatLoader::Row kRewardedRow{AdFormat::Rewarded, "rewardedAdUnitId", &GameSettings::rewardedAdUnitId,
                                           "LoadRewardedAd", &AdsUnit::rewardedRetryAttempt, &AdsUnit::rewardedAdClicked,
                                           &RewardedShow::OnClosed, &RewardedShow::OnReward};

} // namespace

AdsUnit::AdsUnit() : interstitialLoader_(kInterstitialRow), rewardedLoader_(kRewardedRow) {}

AdsUnit* AdsUnit::Instance() { return engine::Singleton<AdsUnit>::Get(); }

engine::Event<AdsUnit>& AdsUnit::loadReleased() { return engine::WorldLocal<AdsEventsOfWorld>().loadReleased; }

// Lifecycle

void AdsUnit::Awake() {
    // Written before the claim, so a later copy writes the same two values before it gives way.
    engine::PlayerPrefs::SetString(IEventAnalyticsSetup::debugModeKey, "false");
    engine::PlayerPrefs::SetString(IEventAnalyticsSetup::debugLogKey, "false");
    if (!engine::Singleton<AdsUnit>::ClaimPersistent(*this)) return;
    RegisterOperations();
    (void)StartCoroutine(PollConnectivity());
}

void AdsUnit::Start() {
    if (!IsInCharge()) return;
    ABConfig* config = ABConfig::Instance();
    if (config == nullptr) return;
    // Until the configuration is decided the fields keep their own values, 30 s by default for
    // both timers. Both objects are looked up again because either may be gone by then.
    config->SubscribeToLoadingCompleted([self = engine::Ref<AdsUnit>(this)](ABConfig::LoadingResultType) {
        AdsUnit* ads = self.Get();
        ABConfig* remote = ABConfig::Instance();
        if (ads == nullptr || remote == nullptr) return;
        ads->interstTimeOut = remote->GetFloat(ABConfigKeys::ads_timer);
        ads->firstIntersShowAfterLvl = remote->GetInt(ABConfigKeys::first_interstitial_lvl);
        ads->adsTimerFirst = remote->GetFloat(ABConfigKeys::ads_timer_first);
    });
}

void AdsUnit::Update() {
    if (!IsInCharge()) return;
    if (ISecondAdService* second = AdServices::SecondAds()) second->Poll();
    if (IEventAnalyticsSetup* setup = AdServices::AnalyticsSetup()) setup->Poll();
    if (IAdMediationService* mediation = AdServices::Mediation()) mediation->Poll();
}

void AdsUnit::OnDestroy() {
    // Keeps a later copy from releasing the singleton held by the first.
    if (!IsInCharge()) return;
    interstitialShow_.Clear();
    rewardedShow_.Clear();
    interstitialLoader_.Clear();
    rewardedLoader_.Clear();
    revenueSubscriptions_.clear();
    engine::Singleton<AdsUnit>::Release(*this);
}

// Gives methods the names by which scene buttons and delayed calls reach them.
// AdsStartUp::StartSdks invokes "InitOtherAds" this way, so a name changed only here breaks the
// call without a compile error.
void AdsUnit::RegisterOperations() {
    RegisterOperation("LoadInterstitial", [this] { LoadInterstitial(); });
    RegisterOperation("LoadRewardedAd", [this] { LoadRewardedAd(); });
    RegisterOperation("InitOtherAds", [this] { InitOtherAds(); });
    RegisterOperation("ShowGDPR", [this] { ShowGDPR(); });
    RegisterOperation("AcceptGdpr", [this] { AcceptGdpr(); });
    RegisterOperation("OpenPrivacyLink", [this] { OpenGdprLink(true); });
    RegisterOperation("OpenTermsLink", [this] { OpenGdprLink(false); });
}

// The first check runs at once and the next ones a second apart, so CheckInternet and the
// analytics events can lag the real state by about a second.
engine::Routine AdsUnit::PollConnectivity() {
    while (true) {
        isInternetOn = engine::Connectivity::internetReachability() != engine::NetworkReachability::NotReachable;
        co_await engine::WaitForSeconds{1.0f};
    }
}

// Start-up

void AdsUnit::CheckGDPR() { AdsStartUp::CheckGDPR(*this); }

// The scene is released before the SDKs start, so it does not wait for them. The event is raised
// on each call, while StartSdks acts only on the first.
void AdsUnit::StartLoadAds(float pause) {
    loadReleased().Invoke();
    AdsStartUp::StartSdks(*this, pause);
}

void AdsUnit::InitMax() { AdsStartUp::InitMax(*this); }
void AdsUnit::InitOtherAds() { AdsStartUp::InitOtherAds(*this); }
void AdsUnit::LoadInterstitial() { interstitialLoader_.Load(); }
void AdsUnit::LoadRewardedAd() { rewardedLoader_.Load(); }

// Interstitials and rewarded ads

bool AdsUnit::IsInterstitialReady() const { return interstitialLoader_.IsReady(); }

void AdsUnit::ShowInterstitial(ResultFunc resultFunc) { interstitialShow_.Show(*this, std::move(resultFunc)); }

bool AdsUnit::IsRewardedAdReady() const {
    // With noAdsDev set the ad counts as ready even when none is loaded, because
    // RewardedShow::Show then grants the reward without one.
    if (MainValues::mv() != nullptr && MainValues::mv()->noAdsDev) return true;
    return rewardedLoader_.IsReady();
}

void AdsUnit::ShowRewardedAd(ResultFunc resultFunc, const std::string& placement, std::function<void()> buttonsAction) {
    rewardedShow_.Show(*this, std::move(resultFunc), placement, std::move(buttonsAction));
}

// Analytics

void AdsUnit::VideoAdsAvailableEvent(const std::string& adType, const std::string& placement, bool result) {
    AdsEvents::SendAvailable(adType, placement, result, CheckInternet());
}

void AdsUnit::VideoAdsStartedEvent(const std::string& adType, const std::string& placement, bool /*result*/) {
    AdsEvents::SendStarted(adType, placement, CheckInternet());
}

void AdsUnit::VideoAdsWatch(const std::string& adType, const std::string& placement, const std::string& result) {
    AdsEvents::SendWatch(adType, placement, result, CheckInternet());
}

void AdsUnit::ListenToRevenue() {
    IAdMediationService* mediation = AdServices::Mediation();
    // A filled list means the handlers are in place; subscribing again would report each payment
    // twice.
    if (mediation == nullptr || !revenueSubscriptions_.empty()) return;
    const engine::Ref<AdsUnit> self(this);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
        revenueSubscriptions_.emplace_back(mediation->Notices(format).revenuePaid, [self](const std::string& unitId, const AdInfo& info) {
            if (AdsUnit* ads = self.Get()) ads->OnAdRevenuePaid(unitId, info);
        });
    }
}

void AdsUnit::OnAdRevenuePaid(const std::string& unitId, const AdInfo& info) {
    // Exactly -1.0 is dropped, while 0.0 or 0.02 goes on. A status other than 0 means the
    // dependency check failed, and the revenue is dropped as well.
    if (info.revenue == -1.0 || dependencyStatus != 0) return;
    AdsEvents::ReportRevenue(unitId, info);
}

// Developer panel and the own consent layer

void AdsUnit::ShowMaxDebug() {
    if (IAdMediationService* mediation = AdServices::Mediation()) mediation->ShowMediationDebugger();
}

void AdsUnit::ShowGDPR() {
    if (engine::GameObject* layer = gdprLayer.Get()) layer->SetActive(true);
}

void AdsUnit::OpenGdprLink(bool privacy) {
    const std::optional<std::string>& link = privacy ? GameSettings::Current().privacyLink : GameSettings::Current().termsLink;
    // An unset link and an empty one end the same way: the error names the setting and no page
    // opens.
    if (!link || link->empty()) {
        engine::Debug::LogError(std::string("AdsUnit: no ") + (privacy ? "privacyLink" : "termsLink") + " in the game settings; nothing opened");
        return;
    }
    (void)engine::Application::OpenURL(*link);
}

void AdsUnit::AcceptGdpr() {
    // Only the first acceptance stores the flag and passes the consent on; later ones just hide
    // the layer and go through StartLoadAds again.
    if (engine::PlayerPrefs::GetInt(kGdprShownKey, 0) == 0) {
        engine::PlayerPrefs::SetInt(kGdprShownKey, 1);
        if (IAdMediationService* mediation = AdServices::Mediation()) mediation->SetHasUserConsent(true);
    }
    if (engine::GameObject* layer = gdprLayer.Get()) layer->SetActive(false);
    StartLoadAds(AdsStartUp::ownLayerReleaseDelay);
}
