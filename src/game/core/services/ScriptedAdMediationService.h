/*
 * Stands in for ad mediation with one record per ad format. Load and show calls count into the
 * record and remember the unit id; the notice methods then raise the inherited notices with that
 * id. A typical run is LoadInterstitial, Loaded, ShowInterstitial, Hidden, where the game makes
 * the load and show calls and the test the other two.
 */
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/core/services/IAdMediationService.h"

// Test double: records what the game asks and raises the notices the test scripts, at once.
// Nothing happens by itself: loads stay pending and ads stay on screen until the test says so.
class ScriptedAdMediationService final : public IAdMediationService {
public:
    // State of one ad format. Unit ids do not get records of their own, so lastUnitId is whichever
    // id was loaded or shown last.
    struct UnitRecord {
        int loadRequests = 0;
        int shows = 0;
        bool ready = false; // what IsReady answers
        std::string lastUnitId;
    };

    void Initialize(const std::string& key, std::function<void()> done) override {
        ++initializeCount;
        sdkKey = key;
        initDone = std::move(done);
    }
    // True as soon as Initialize was called, even before FinishInitialize runs the completion.
    [[nodiscard]] bool IsInitialized() const override { return initializeCount > 0; }
    [[nodiscard]] std::string CountryCode() const override { return countryCode; }
    [[nodiscard]] std::string PlatformName() const override { return "ScriptedMediation"; }

    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    // The optional tells "never set" from a refusal: SetHasUserConsent(false) also makes this
    // true.
    [[nodiscard]] bool IsUserConsentSet() const override { return userConsent.has_value(); }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    void SetCreativeDebuggerEnabled(bool enabled) override { creativeDebugger = enabled; }
    void ShowMediationDebugger() override { ++debuggerShows; }

    void LoadInterstitial(const std::string& unitId) override { Record(AdFormat::Interstitial, unitId).loadRequests += 1; }
    // The unit id is ignored, because readiness is kept per format.
    [[nodiscard]] bool IsInterstitialReady(const std::string&) const override { return Of(AdFormat::Interstitial).ready; }
    void ShowInterstitial(const std::string& unitId) override { Show(AdFormat::Interstitial, unitId); }
    void LoadRewardedAd(const std::string& unitId) override { Record(AdFormat::Rewarded, unitId).loadRequests += 1; }
    [[nodiscard]] bool IsRewardedAdReady(const std::string&) const override { return Of(AdFormat::Rewarded).ready; }
    void ShowRewardedAd(const std::string& unitId) override { Show(AdFormat::Rewarded, unitId); }

    void Poll() override { ++polls; }

    // Scripted notices
    void Loaded(AdFormat format) {
        // Set before the notice goes out, so a handler that checks readiness at once sees the ad
        // as ready.
        Of(format).ready = true;
        RaiseLoaded(format, Of(format).lastUnitId, Info(format));
    }
    // Raises the notice only; the ready flag keeps its value.
    void LoadFailed(AdFormat format) { RaiseLoadFailed(format, Of(format).lastUnitId, AdErrorInfo{204, "No fill"}); }
    void DisplayFailed(AdFormat format) { RaiseDisplayFailed(format, Of(format).lastUnitId, AdErrorInfo{-23, "failed"}, Info(format)); }
    void Clicked(AdFormat format) { RaiseClicked(format, Of(format).lastUnitId, Info(format)); }
    void Hidden(AdFormat format) { RaiseHidden(format, Of(format).lastUnitId, Info(format)); }
    void Reward() { RaiseReward(Of(AdFormat::Rewarded).lastUnitId, AdReward{"coins", 1}, Info(AdFormat::Rewarded)); }
    void RevenuePaid(AdFormat format, double revenue) {
        // Info fills in -1.0 as revenue; this copy carries the given amount instead.
        AdInfo info = Info(format);
        info.revenue = revenue;
        RaiseRevenuePaid(format, Of(format).lastUnitId, info);
    }
    void FinishInitialize() {
        // The exchange makes a second call do nothing until Initialize stores a new completion.
        if (auto done = std::exchange(initDone, {})) done();
    }

    // Any format other than Interstitial uses the second record.
    [[nodiscard]] UnitRecord& Of(AdFormat format) { return format == AdFormat::Interstitial ? units[0] : units[1]; }
    [[nodiscard]] const UnitRecord& Of(AdFormat format) const { return format == AdFormat::Interstitial ? units[0] : units[1]; }

    int initializeCount = 0;
    std::string sdkKey;
    std::optional<bool> userConsent;
    bool doNotSell = true; // so a test sees the game clear it
    bool creativeDebugger = false;
    int debuggerShows = 0;
    int polls = 0;
    std::string countryCode = "DE";
    std::string networkName = "ScriptedNetwork";

private:
    UnitRecord& Record(AdFormat format, const std::string& unitId) {
        // Loads and shows both pass through here, so later notices carry the id the game used
        // last.
        Of(format).lastUnitId = unitId;
        return Of(format);
    }
    void Show(AdFormat format, const std::string& unitId) {
        Record(format, unitId).shows += 1;
        // Showing uses the ad up: the flag stays false until it is set again, as Loaded does.
        // Readiness is not checked first, so a show without a loaded ad is counted too.
        Of(format).ready = false;
    }
    [[nodiscard]] AdInfo Info(AdFormat format) const {
        return AdInfo{Of(format).lastUnitId, std::string(AdFormatText(format)), networkName, -1.0};
    }

    std::array<UnitRecord, 2> units{};
    std::function<void()> initDone;
};
