#include "game/core/ads/AdsUnit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Connectivity.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"
#include "engine/data/Instantiate.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/ads/AdsEvents.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/services/GameSettings.h"
#include "game/core/profile/MainValues.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IAdMediationService.h"
#include "game/core/services/IAppEventService.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/ISecondAdService.h"

namespace {

constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
constexpr const char* kInterstitialPlacement = "interstitial_ad";
constexpr const char* kGdprShownKey = "IsGDPRShown"; // the consent layer of earlier versions was accepted
constexpr float kWatchdogSeconds = 2.0f;             // game clock
constexpr int kMaxRetryExponent = 6;                 // the back-off stops growing at 64 s
constexpr float kConsentReleaseDelay = 2.0f;
constexpr float kOwnLayerReleaseDelay = 5.0f;
constexpr int kSessionTimeoutSeconds = 300;

struct AdsEventsOfWorld {
    engine::Event<AdsUnit> loadReleased;
    engine::Event<AdsUnit> interstitialStarting;
};

std::string Setting(const std::optional<std::string>& value) { return value.value_or(std::string()); }
std::string InterstitialUnit() { return Setting(GameSettings::Current().interstitialAdUnitId); }
std::string RewardedUnit() { return Setting(GameSettings::Current().rewardedAdUnitId); }

IAdMediationService* Mediation() { return AdServices::Mediation(); }

} // namespace

AdsUnit* AdsUnit::Instance() { return engine::Singleton<AdsUnit>::Get(); }

engine::Event<AdsUnit>& AdsUnit::loadReleased() { return engine::WorldLocal<AdsEventsOfWorld>().loadReleased; }

engine::Event<AdsUnit>& AdsUnit::InterstitialStarting() { return engine::WorldLocal<AdsEventsOfWorld>().interstitialStarting; }

// Lifecycle

void AdsUnit::Awake() {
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
    if (IAdMediationService* mediation = Mediation()) mediation->Poll();
}

void AdsUnit::OnDestroy() {
    if (!IsInCharge()) return;
    interstitialOneShots.clear();
    rewardedOneShots.clear();
    unitSubscriptions.clear();
    engine::Singleton<AdsUnit>::Release(*this);
}

void AdsUnit::RegisterOperations() {
    RegisterOperation("LoadInterstitial", [this] { LoadInterstitial(); });
    RegisterOperation("LoadRewardedAd", [this] { LoadRewardedAd(); });
    RegisterOperation("InitOtherAds", [this] { InitOtherAds(); });
    RegisterOperation("ShowGDPR", [this] { ShowGDPR(); });
    RegisterOperation("AcceptGdpr", [this] { AcceptGdpr(); });
    RegisterOperation("OpenPrivacyLink", [this] { OpenGdprLink(true); });
    RegisterOperation("OpenTermsLink", [this] { OpenGdprLink(false); });
}

engine::Routine AdsUnit::PollConnectivity() {
    while (true) {
        isInternetOn = engine::Connectivity::internetReachability() != engine::NetworkReachability::NotReachable;
        co_await engine::WaitForSeconds{1.0f};
    }
}

// Start-up

void AdsUnit::CheckGDPR() {
    if (engine::PlayerPrefs::GetInt(kGdprShownKey, 0) == 1) {
        engine::PlayerPrefs::SetInt(Orvane::UserConsentContext::GdprKey, 1);
        engine::PlayerPrefs::Save();
    }
    Orvane::UserConsentManager::Instance().StartFlow([self = engine::Ref<AdsUnit>(this)] {
        if (AdsUnit* ads = self.Get()) ads->OnConsentFlowFinished();
    });
}

void AdsUnit::OnConsentFlowFinished() {
    if (IAdMediationService* mediation = Mediation()) {
        mediation->SetHasUserConsent(Orvane::UserConsentManager::Instance().GdprConsent());
        mediation->SetDoNotSell(false);
    } else {
        engine::Debug::LogWarning("AdsUnit: no ad-mediation SDK installed; the consent is not passed on");
    }
    engine::PlayerPrefs::Save();
    StartLoadAds(kConsentReleaseDelay);
}

void AdsUnit::StartLoadAds(float pause) {
    loadReleased().Invoke();
    if (otherStarted) return;
    InitMax();
    Invoke("InitOtherAds", pause);
    otherStarted = true;
}

void AdsUnit::InitMax() {
    engine::Debug::Log("AdsUnit: starting the ad SDKs");
    if (ISecondAdService* second = AdServices::SecondAds()) second->Initialize([] {});
    if (IAdMediationService* mediation = Mediation()) {
        const std::string key = Setting(GameSettings::Current().adSdkKey);
        if (key.empty()) engine::Debug::LogError("AdsUnit: no adSdkKey in the game settings; the ad-mediation SDK stays off");
        else mediation->Initialize(key, [] {});
#ifndef NDEBUG
        mediation->SetCreativeDebuggerEnabled(true);
#endif
    }
    IEventAnalyticsSetup* setup = AdServices::AnalyticsSetup();
    if (setup == nullptr) {
        engine::Debug::LogWarning("AdsUnit: no event analytics set-up installed; its events stay queued");
        return;
    }
    setup->CheckAndFixDependencies([self = engine::Ref<AdsUnit>(this)](DependencyStatus status) {
        AdsUnit* ads = self.Get();
        if (ads != nullptr) ads->dependencyStatus = static_cast<int>(status);
        IEventAnalyticsSetup* current = AdServices::AnalyticsSetup();
        if (status != DependencyStatus::Available || current == nullptr) {
            engine::Debug::LogError("AdsUnit: Could not resolve all event analytics dependencies: " + std::string(ToString(status)));
            AnalyticsSend::firebaseReady = false;
            return;
        }
        current->SetAnalyticsCollectionEnabled(true);
        current->SetSessionTimeoutSeconds(kSessionTimeoutSeconds);
        AnalyticsSend::firebaseReady = true;
        current->SetDebugLogLevel(true);
    });
}

void AdsUnit::InitOtherAds() {
    IAdMediationService* mediation = Mediation();
    if (mediation == nullptr) {
        engine::Debug::LogError("AdsUnit: no ad-mediation SDK installed; no ads are loaded");
    } else {
        SetUpInterstitial();
        SetUpRewarded();
        if (IAppEventService* appEvents = GameServices::AppEvents()) appEvents->SetAdvertiserTrackingEnabled(mediation->IsUserConsentSet());
    }
    if (engine::Template* startup = attributionStartup.Get()) {
        if (engine::GameObject* object = engine::Instantiate(*startup)) engine::SceneManager::DontDestroyOnLoad(object);
    }
    if (AppmetricaManager* reporter = AppmetricaManager::instance()) reporter->EnableAnalytics();
    engine::Debug::Log("AdsUnit: ad units set up");
}

void AdsUnit::SetUpInterstitial() {
    if (interstitialSetUp) return;
    if (InterstitialUnit().empty()) {
        engine::Debug::LogError("AdsUnit: no interstitialAdUnitId in the game settings; interstitials stay off");
        return;
    }
    interstitialSetUp = true;
    const engine::Ref<AdsUnit> self(this);
    IAdMediationService::UnitNotices& n = Mediation()->Notices(AdFormat::Interstitial);
    unitSubscriptions.emplace_back(n.loaded, [self](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->interstitialRetryAttempt = 0;
    });
    unitSubscriptions.emplace_back(n.loadFailed, [self](const std::string&, const AdErrorInfo&) {
        if (AdsUnit* a = self.Get()) a->ScheduleRetry("LoadInterstitial", ++a->interstitialRetryAttempt);
    });
    unitSubscriptions.emplace_back(n.displayFailed, [self](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->LoadInterstitial();
    });
    unitSubscriptions.emplace_back(n.hidden, [self](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) {
            a->lastAdTime = engine::Time::time();
            a->LoadInterstitial();
        }
    });
    unitSubscriptions.emplace_back(n.clicked, [self](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->interAdClicked = true;
    });
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec}) {
        unitSubscriptions.emplace_back(Mediation()->Notices(format).revenuePaid, [self](const std::string& unitId, const AdInfo& info) {
            if (AdsUnit* a = self.Get()) a->OnAdRevenuePaid(unitId, info);
        });
    }
    LoadInterstitial();
}

void AdsUnit::SetUpRewarded() {
    if (rewardedSetUp) return;
    if (RewardedUnit().empty()) {
        engine::Debug::LogError("AdsUnit: no rewardedAdUnitId in the game settings; rewarded ads stay off");
        return;
    }
    rewardedSetUp = true;
    const engine::Ref<AdsUnit> self(this);
    IAdMediationService::UnitNotices& n = Mediation()->Notices(AdFormat::Rewarded);
    unitSubscriptions.emplace_back(n.loaded, [self](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->rewardedRetryAttempt = 0;
    });
    unitSubscriptions.emplace_back(n.loadFailed, [self](const std::string&, const AdErrorInfo&) {
        if (AdsUnit* a = self.Get()) a->ScheduleRetry("LoadRewardedAd", ++a->rewardedRetryAttempt);
    });
    unitSubscriptions.emplace_back(n.displayFailed, [self](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->LoadRewardedAd();
    });
    unitSubscriptions.emplace_back(n.clicked, [self](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->rewardedAdClicked = true;
    });
    unitSubscriptions.emplace_back(n.hidden, [self](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->OnRewardedClosed();
    });
    unitSubscriptions.emplace_back(n.receivedReward, [self](const std::string&, const AdReward&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->OnRewardedReward();
    });
    LoadRewardedAd();
}

void AdsUnit::LoadInterstitial() {
    IAdMediationService* mediation = Mediation();
    const std::string unit = InterstitialUnit();
    if (mediation != nullptr && !unit.empty()) mediation->LoadInterstitial(unit);
}

void AdsUnit::LoadRewardedAd() {
    IAdMediationService* mediation = Mediation();
    const std::string unit = RewardedUnit();
    if (mediation != nullptr && !unit.empty()) mediation->LoadRewardedAd(unit);
}

void AdsUnit::ScheduleRetry(const char* operation, int attempt) {
    const float delay = std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, attempt)));
    Invoke(operation, delay);
}

// Interstitials

bool AdsUnit::IsInterstitialReady() const {
    const IAdMediationService* mediation = AdServices::Mediation();
    return interstitialSetUp && mediation != nullptr && mediation->IsInterstitialReady(InterstitialUnit());
}

void AdsUnit::ShowInterstitial(ResultFunc resultFunc) {
    MainValues* profile = MainValues::mv.get();
    if (profile == nullptr) {
        engine::Debug::LogWarning("AdsUnit: no profile loaded; the interstitial is skipped");
        resultFunc(true);
        return;
    }
    if (profile->noAdsDev || profile->noAds) {
        resultFunc(true);
        return;
    }
    interAdClicked = false;
    if (profile->globalLevel < firstIntersShowAfterLvl) {
        resultFunc(true);
        return;
    }
    const float interval = profile->firstInter ? interstTimeOut : adsTimerFirst;
    if (!(engine::Time::time() > lastAdTime + interval)) {
        resultFunc(true);
        return;
    }
    if (!IsInterstitialReady()) {
        VideoAdsAvailableEvent(kInterstitial, kInterstitialPlacement, false);
        resultFunc(false);
        return;
    }
    profile->firstInter = true;
    InterstitialStarting().Invoke();
    VideoAdsAvailableEvent(kInterstitial, kInterstitialPlacement, true);
    VideoAdsStartedEvent(kInterstitial, kInterstitialPlacement, true);
    const engine::Ref<AdsUnit> self(this);
    IAdMediationService::UnitNotices& n = Mediation()->Notices(AdFormat::Interstitial);
    interstitialOneShots.emplace_back(n.hidden, [self, resultFunc](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->EndInterstitialShow(resultFunc, a->interAdClicked ? "clicked" : "watched");
    });
    interstitialOneShots.emplace_back(n.displayFailed, [self, resultFunc](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->EndInterstitialShow(resultFunc, "failed");
    });
    Mediation()->ShowInterstitial(InterstitialUnit());
}

void AdsUnit::EndInterstitialShow(const ResultFunc& resultFunc, const std::string& result) {
    interstitialOneShots.clear();
    resultFunc(false);
    VideoAdsWatch(kInterstitial, kInterstitialPlacement, result);
}

// Rewarded ads

bool AdsUnit::IsRewardedAdReady() const {
    if (MainValues::mv != nullptr && MainValues::mv->noAdsDev) return true;
    const IAdMediationService* mediation = AdServices::Mediation();
    return rewardedSetUp && mediation != nullptr && mediation->IsRewardedAdReady(RewardedUnit());
}

void AdsUnit::ShowRewardedAd(ResultFunc resultFunc, const std::string& placement, std::function<void()> buttonsAction) {
    if (MainValues::mv != nullptr && MainValues::mv->noAdsDev) {
        resultFunc(true);
        return;
    }
    if (!IsRewardedAdReady()) {
        VideoAdsAvailableEvent(kRewarded, placement, false);
        resultFunc(false);
        return;
    }
    adsCallbackReceived = false;
    StopCoroutine(watchdog);
    watchdog = StartCoroutine(RewardedWatchdog(std::move(buttonsAction)));
    const engine::Ref<AdsUnit> self(this);
    IAdMediationService::UnitNotices& n = Mediation()->Notices(AdFormat::Rewarded);
    rewardedOneShots.emplace_back(n.receivedReward, [self, resultFunc](const std::string&, const AdReward&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->EndRewardedShow(resultFunc, true);
    });
    rewardedOneShots.emplace_back(n.hidden, [self, resultFunc](const std::string&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->EndRewardedShow(resultFunc, false);
    });
    rewardedOneShots.emplace_back(n.displayFailed, [self, resultFunc](const std::string&, const AdErrorInfo&, const AdInfo&) {
        if (AdsUnit* a = self.Get()) a->EndRewardedShow(resultFunc, false);
    });
    VideoAdsAvailableEvent(kRewarded, placement, true);
    VideoAdsStartedEvent(kRewarded, placement, true);
    rewardedPlaceholder = placement;
    rewarded = false;
    rewardedAdClicked = false;
    Mediation()->ShowRewardedAd(RewardedUnit());
}

void AdsUnit::EndRewardedShow(const ResultFunc& resultFunc, bool result) {
    adsCallbackReceived = true;
    // Dropped first, so the close that follows a reward does not call back a second time.
    rewardedOneShots.clear();
    resultFunc(result);
}

engine::Routine AdsUnit::RewardedWatchdog(std::function<void()> buttonsAction) {
    const float start = engine::Time::time();
    while (!adsCallbackReceived) {
        if (engine::Time::time() - start >= kWatchdogSeconds) {
            rewardedOneShots.clear();
            if (buttonsAction) buttonsAction();
            adsCallbackReceived = true;
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

void AdsUnit::OnRewardedReward() {
    VideoAdsWatch(kRewarded, rewardedPlaceholder, rewardedAdClicked ? "clicked" : "watched");
    rewardedAdClicked = false;
    rewarded = true;
    rewardedPlaceholder.clear();
    lastAdTime = engine::Time::time();
}

void AdsUnit::OnRewardedClosed() {
    if (!rewarded) VideoAdsWatch(kRewarded, rewardedPlaceholder, "canceled");
    rewardedPlaceholder.clear();
    LoadRewardedAd();
    rewarded = false;
    lastAdTime = engine::Time::time();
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

void AdsUnit::OnAdRevenuePaid(const std::string& unitId, const AdInfo& info) {
    if (info.revenue == -1.0 || dependencyStatus != 0) return;
    AdsEvents::ReportRevenue(unitId, info);
}

// Developer panel and the own consent layer

void AdsUnit::ShowMaxDebug() {
    if (IAdMediationService* mediation = Mediation()) mediation->ShowMediationDebugger();
}

void AdsUnit::ShowGDPR() {
    if (engine::GameObject* layer = gdprLayer.Get()) layer->SetActive(true);
}

void AdsUnit::OpenGdprLink(bool privacy) {
    const std::optional<std::string>& link = privacy ? GameSettings::Current().privacyLink : GameSettings::Current().termsLink;
    if (!link || link->empty()) {
        engine::Debug::LogError(std::string("AdsUnit: no ") + (privacy ? "privacyLink" : "termsLink") + " in the game settings; nothing opened");
        return;
    }
    (void)engine::Application::OpenURL(*link);
}

void AdsUnit::AcceptGdpr() {
    if (engine::PlayerPrefs::GetInt(kGdprShownKey, 0) == 0) {
        engine::PlayerPrefs::SetInt(kGdprShownKey, 1);
        if (IAdMediationService* mediation = Mediation()) mediation->SetHasUserConsent(true);
    }
    if (engine::GameObject* layer = gdprLayer.Get()) layer->SetActive(false);
    StartLoadAds(kOwnLayerReleaseDelay);
}
