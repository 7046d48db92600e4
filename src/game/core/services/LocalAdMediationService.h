#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "game/core/services/IAdMediationService.h"

class LocalAdOverlay;

struct LocalAdSettings {
    float fillRate = 1.0f;            // share of load requests that get an ad, 0..1
    float loadLatencySeconds = 1.0f;  // from a load request to its answer
    float initLatencySeconds = 0.5f;
    bool grantReward = true;          // a rewarded ad watched to its end grants the reward
    float adSeconds = 5.0f;           // unscaled seconds before an ad can be closed
    bool autoClose = false;           // runs without a player: the ad closes when its countdown ends
    std::string networkName = "LocalNetwork";
    std::string countryCode = "US";
    double revenuePerImpression = 0.002; // USD
    int seed = 1;                     // of the fill draws, so a run repeats
};

// The ad-mediation SDK of this machine: loads are answered after the set latency and filled at
// the set rate; a shown ad is a full-screen overlay (LocalAdOverlay) with a countdown. While it
// covers the game the time scale is 0, as a phone pauses the game behind a full-screen ad; the
// scale the game had is put back when the ad closes, before the reward and close notices are
// raised, so a reward always arrives before any game time passes. Timing is measured on the
// GameServices clock; notices are raised in Poll.
class LocalAdMediationService final : public IAdMediationService {
public:
    explicit LocalAdMediationService(LocalAdSettings settings = {});

    void Initialize(const std::string& sdkKey, std::function<void()> done) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    [[nodiscard]] std::string CountryCode() const override { return initialized ? settings.countryCode : std::string(); }
    [[nodiscard]] std::string PlatformName() const override { return "LocalMediation"; }

    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    [[nodiscard]] bool IsUserConsentSet() const override { return userConsent.has_value(); }
    void SetDoNotSell(bool value) override { doNotSell = value; }

    void SetCreativeDebuggerEnabled(bool enabled) override { creativeDebugger = enabled; }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& unitId) override { Load(AdFormat::Interstitial, unitId); }
    [[nodiscard]] bool IsInterstitialReady(const std::string& unitId) const override { return IsReady(AdFormat::Interstitial, unitId); }
    void ShowInterstitial(const std::string& unitId) override { Show(AdFormat::Interstitial, unitId); }
    void LoadRewardedAd(const std::string& unitId) override { Load(AdFormat::Rewarded, unitId); }
    [[nodiscard]] bool IsRewardedAdReady(const std::string& unitId) const override { return IsReady(AdFormat::Rewarded, unitId); }
    void ShowRewardedAd(const std::string& unitId) override { Show(AdFormat::Rewarded, unitId); }

    void Poll() override;

    // The share of the load requests from now on that get an ad: a scripted run dries the
    // network up and brings it back. Ads already loaded stay.
    void SetFillRate(float rate) { settings.fillRate = rate; }

    // The overlay on screen, for scripted runs and tests; null when no ad shows.
    [[nodiscard]] LocalAdOverlay* CurrentOverlay() const;

private:
    struct Unit {
        std::string unitId;
        std::optional<double> loadDue; // GameServices clock; set while a load is under way
        bool ready = false;
    };
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        engine::Ref<LocalAdOverlay> overlay;
        float savedTimeScale = 1.0f;
    };
    enum class NoticeKind { Displayed, RevenuePaid, DisplayFailed };
    struct Notice {
        NoticeKind kind;
        AdFormat format;
        std::string unitId;
    };

    void Load(AdFormat format, const std::string& unitId);
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId);
    void FinishLoads(double now);
    void RaiseQueuedNotices();
    void FollowShowing();
    void EndShowing(bool watchedToEnd);
    [[nodiscard]] AdInfo InfoFor(AdFormat format, const std::string& unitId, bool withRevenue) const;
    [[nodiscard]] Unit& UnitOf(AdFormat format) { return format == AdFormat::Interstitial ? units[0] : units[1]; }
    [[nodiscard]] const Unit& UnitOf(AdFormat format) const { return format == AdFormat::Interstitial ? units[0] : units[1]; }

    LocalAdSettings settings;
    engine::RandomGenerator fill;
    bool initialized = false;
    std::optional<double> initDue;
    std::function<void()> initDone;
    std::optional<bool> userConsent;
    bool doNotSell = false;
    bool creativeDebugger = false;
    std::array<Unit, 2> units; // interstitial, rewarded
    std::optional<Showing> showing;
    std::vector<Notice> notices;
};
