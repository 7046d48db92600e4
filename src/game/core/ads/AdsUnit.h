#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"
#include "game/core/ads/AdFormatLoader.h"
#include "game/core/ads/InterstitialShow.h"
#include "game/core/ads/RewardedShow.h"

struct AdInfo;

// Everything about ads: it starts the consent flow when the loader asks, passes the consent to
// the ad-mediation SDK, starts the ad SDKs and the services that wait for consent, keeps one
// interstitial and one rewarded ad loaded (retrying with a back-off), decides whether an
// interstitial may show, runs the rewarded flow with its 2 s watchdog, polls the connectivity
// every second and reports the ad events and the ad revenue. It sits in the first scene and
// survives scene loads; a later copy removes its own object.
//
// The fields below are the ads' state; the work is done by its parts: the start-up
// (AdsStartUp), one loader per ad format (AdFormatLoader), the interstitial show and the
// rewarded show with its watchdog.
//
// The unit ids and the SDK key are game settings (GameSettings); they are never logged.
class AdsUnit : public engine::Behaviour {
public:
    using ResultFunc = std::function<void(bool)>;

    // The singleton; null before it wakes and after it is destroyed.
    [[nodiscard]] static AdsUnit* Instance();

    // Raised by StartLoadAds: the loader clears its pauseLoad, so the held first scene activates.
    [[nodiscard]] static engine::Event<AdsUnit>& loadReleased();
    // Raised when an interstitial is about to show: the level music goes silent.
    [[nodiscard]] static engine::Event<InterstitialShow>& InterstitialStarting() { return InterstitialShow::Starting(); }

    // Timers (remote configuration replaces the first three at its decision)
    int firstIntersShowAfterLvl = 1; // lowest global level that shows interstitials
    float interstTimeOut = 30.0f;    // seconds between interstitials
    float adsTimerFirst = 30.0f;     // seconds before the first interstitial the player ever sees
    float lastAdTime = 0.0f;         // game clock when the last ad closed or granted its reward
    // Consecutive load failures per unit; the next load waits 2^min(6, n) seconds.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // The rewarded ad on screen: its placement (empty otherwise), reward granted, tapped.
    std::string rewardedPlaceholder;
    bool rewarded = false;
    bool rewardedAdClicked = false;
    bool interAdClicked = false;
    bool adsCallbackReceived = false; // the rewarded ad on screen has reported back
    bool isInternetOn = false;
    bool otherStarted = false;        // the SDK start-up has run
    int dependencyStatus = 0;         // the event analytics dependency check; 0 = available
    bool isBannerShowing = false;
    int bannerShowFromLevel = 1;
    engine::Ref<engine::GameObject> gdprLayer;             // the game's own consent layer
    engine::AssetRef<engine::Template> attributionStartup; // starts the attribution service
    ENGINE_COMPONENT(AdsUnit, firstIntersShowAfterLvl, interstTimeOut, adsTimerFirst, bannerShowFromLevel, gdprLayer,
                     attributionStartup)

    AdsUnit();

    // Rewarded ads
    [[nodiscard]] bool IsRewardedAdReady() const;
    // resultFunc hears true once the reward is granted, false when the ad closed without it or
    // could not show; buttonsAction restores the caller's buttons when the ad never reports back
    // within 2 s of game time (resultFunc is then never called).
    void ShowRewardedAd(ResultFunc resultFunc, const std::string& placement, std::function<void()> buttonsAction);

    // Interstitials
    [[nodiscard]] bool IsInterstitialReady() const;
    // resultFunc always runs: true when the rules skip the ad, false after it showed or failed.
    void ShowInterstitial(ResultFunc resultFunc);

    // Connectivity: 1 when the device reports a network, else 0.
    [[nodiscard]] int CheckInternet() const { return isInternetOn ? 1 : 0; }

    // Start-up
    // Runs the consent flow and then starts the SDKs (the loader calls it once).
    void CheckGDPR();
    // Releases the loader's held scene and starts the SDKs once per process.
    void StartLoadAds(float pause);
    void InitMax();
    void InitOtherAds();
    void LoadInterstitial();
    void LoadRewardedAd();

    // Analytics
    void VideoAdsAvailableEvent(const std::string& adType, const std::string& placement, bool result);
    void VideoAdsStartedEvent(const std::string& adType, const std::string& placement, bool result);
    void VideoAdsWatch(const std::string& adType, const std::string& placement, const std::string& result);
    // Hears the paid revenue of every ad format, once, whichever units are set up.
    void ListenToRevenue();
    void OnAdRevenuePaid(const std::string& unitId, const AdInfo& info);

    // Parts
    [[nodiscard]] AdFormatLoader& LoaderOf(AdFormat format) {
        return format == AdFormat::Interstitial ? interstitialLoader_ : rewardedLoader_;
    }
    [[nodiscard]] const AdFormatLoader& LoaderOf(AdFormat format) const {
        return format == AdFormat::Interstitial ? interstitialLoader_ : rewardedLoader_;
    }
    [[nodiscard]] InterstitialShow& interstitialShow() { return interstitialShow_; }
    [[nodiscard]] RewardedShow& rewardedShow() { return rewardedShow_; }

    // Developer panel and the game's own consent layer (scene buttons reach them by name:
    // "ShowGDPR", "AcceptGdpr", "OpenPrivacyLink", "OpenTermsLink")
    void ShowMaxDebug();
    void ShowGDPR();
    void OpenGdprLink(bool privacy);
    void AcceptGdpr();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsInCharge() const { return Instance() == this; }
    void RegisterOperations();
    [[nodiscard]] engine::Routine PollConnectivity();

    AdFormatLoader interstitialLoader_;
    AdFormatLoader rewardedLoader_;
    InterstitialShow interstitialShow_;
    RewardedShow rewardedShow_;
    std::vector<engine::ScopedSubscription> revenueSubscriptions_;
};
