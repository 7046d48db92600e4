#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

// The ad formats the mediation SDK serves; each has its own notices.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

// What the SDK tells about one ad.
struct AdInfo {
    std::string adUnitIdentifier; // a setting; goes to analytics, never to the log
    std::string adFormat;         // the SDK's format text ("INTER", "REWARDED", "BANNER", "MREC")
    std::string networkName;      // the ad network that filled the request
    double revenue = -1.0;        // USD for this impression; -1 when the network gives none
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The ad-mediation SDK: start-up, the consent flags it forwards to its networks, and one
// interstitial and one rewarded unit. Every notice is raised on the main thread, from Poll, in
// the order the SDK produced them; handlers run in the order they subscribed.
class IAdMediationService {
public:
    using UnitNotice = engine::Event<IAdMediationService, const std::string& /*unitId*/, const AdInfo&>;
    using LoadFailedNotice = engine::Event<IAdMediationService, const std::string& /*unitId*/, const AdErrorInfo&>;
    using DisplayFailedNotice = engine::Event<IAdMediationService, const std::string& /*unitId*/, const AdErrorInfo&, const AdInfo&>;
    using RewardNotice = engine::Event<IAdMediationService, const std::string& /*unitId*/, const AdReward&, const AdInfo&>;

    struct UnitNotices {
        UnitNotice loaded;
        LoadFailedNotice loadFailed;
        DisplayFailedNotice displayFailed;
        UnitNotice displayed;
        UnitNotice clicked;
        UnitNotice hidden; // the ad was closed
        RewardNotice receivedReward; // rewarded ads only
        UnitNotice revenuePaid;
    };

    virtual ~IAdMediationService() = default;

    [[nodiscard]] UnitNotices& Notices(AdFormat format);

    // Start-up
    // sdkKey is the account key, a setting; it is never logged. `done` runs from Poll.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // The country of the device as the SDK's configuration reports it ("US"); empty before start-up.
    [[nodiscard]] virtual std::string CountryCode() const = 0;
    // The fixed name of this mediation platform, sent with every revenue report.
    [[nodiscard]] virtual std::string PlatformName() const = 0;

    // Consent flags, passed on to the ad networks.
    virtual void SetHasUserConsent(bool consent) = 0;
    // Whether a consent value was ever set in this process.
    [[nodiscard]] virtual bool IsUserConsentSet() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    // Developer tools
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Units
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    // Called once a frame on the main thread: pending notices are raised here.
    virtual void Poll() = 0;

protected:
    // For implementations: the only way to raise the notices.
    void RaiseLoaded(AdFormat format, const std::string& unitId, const AdInfo& info) { Notices(format).loaded.Invoke(unitId, info); }
    void RaiseLoadFailed(AdFormat format, const std::string& unitId, const AdErrorInfo& error) { Notices(format).loadFailed.Invoke(unitId, error); }
    void RaiseDisplayFailed(AdFormat format, const std::string& unitId, const AdErrorInfo& error, const AdInfo& info) {
        Notices(format).displayFailed.Invoke(unitId, error, info);
    }
    void RaiseDisplayed(AdFormat format, const std::string& unitId, const AdInfo& info) { Notices(format).displayed.Invoke(unitId, info); }
    void RaiseClicked(AdFormat format, const std::string& unitId, const AdInfo& info) { Notices(format).clicked.Invoke(unitId, info); }
    void RaiseHidden(AdFormat format, const std::string& unitId, const AdInfo& info) { Notices(format).hidden.Invoke(unitId, info); }
    void RaiseReward(const std::string& unitId, const AdReward& reward, const AdInfo& info) { rewarded.receivedReward.Invoke(unitId, reward, info); }
    void RaiseRevenuePaid(AdFormat format, const std::string& unitId, const AdInfo& info) { Notices(format).revenuePaid.Invoke(unitId, info); }

private:
    UnitNotices interstitial;
    UnitNotices rewarded;
    UnitNotices banner;
    UnitNotices mrec;
};

// The SDK's format text for a format ("INTER", "REWARDED", "BANNER", "MREC").
[[nodiscard]] std::string_view AdFormatText(AdFormat format);

inline IAdMediationService::UnitNotices& IAdMediationService::Notices(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return interstitial;
    case AdFormat::Rewarded: return rewarded;
    case AdFormat::Banner: return banner;
    case AdFormat::MRec: break;
    }
    return mrec;
}
