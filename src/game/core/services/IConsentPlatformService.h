#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

// One service of the consent screen and the user's answer for it.
struct CmpServiceConsent {
    std::string templateId;
    std::string name;
    bool status = false; // consent given
};

// What the platform knows once it is ready.
struct CmpReadyStatus {
    bool shouldCollectConsent = false;      // the consent screen must be shown in this region
    std::vector<CmpServiceConsent> consents;
    bool bannerRequired = false;            // the geolocation ruleset's flag
    std::string countryCode;                // e.g. "DE"
    std::string regionCode;
};

// The answer the consent screen was dismissed with.
struct CmpConsentResponse {
    std::vector<CmpServiceConsent> consents;
};

// The platform passed consent on to other SDKs itself.
struct CmpMediationNotice {
    struct Applied {
        std::string name;
        std::string templateId;
        bool mediated = false;
    };
    std::vector<Applied> applied;
};

// The consent-management platform SDK. Every callback and notice arrives on the main thread,
// from Poll.
class IConsentPlatformService {
public:
    using ReadyCallback = std::function<void(const CmpReadyStatus&)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using DismissCallback = std::function<void(const CmpConsentResponse&)>;

    virtual ~IConsentPlatformService() = default;

    // Set-up, before Initialize
    virtual void SetRulesetId(const std::string& rulesetId) = 0;
    virtual void SetInitializationTimeoutMs(int milliseconds) = 0;
    virtual void SetRequestTimeoutMs(int milliseconds) = 0;
    virtual void SetDebugMode(bool debug) = 0;
    // On: the platform passes the user's answers on to the ad and analytics SDKs itself.
    virtual void SetConsentMediation(bool enabled) = 0;
    virtual void SetSystemBackButtonDisabled(bool disabled) = 0;

    // Raised each time the platform passed consent on.
    engine::Event<IConsentPlatformService, const CmpMediationNotice&> consentMediation;

    // Start-up: exactly one of the two callbacks runs, once.
    virtual void Initialize(ReadyCallback onReady, ErrorCallback onError) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    // Shows the first layer of the consent screen; onDismiss gets the user's answer.
    virtual void ShowFirstLayer(DismissCallback onDismiss) = 0;
    // Forgets the stored answer, so the screen is asked for again.
    virtual void ClearUserConsent(std::function<void()> onSuccess, ErrorCallback onError) = 0;

    // Called once a frame on the main thread.
    virtual void Poll() = 0;

protected:
    void RaiseConsentMediation(const CmpMediationNotice& notice) { consentMediation.Invoke(notice); }
};
