#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/core/services/IConsentPlatformService.h"

class LocalConsentScreen;

// The template id of the event analytics service on this machine's consent screen.
inline constexpr const char* localEventAnalyticsTemplateId = "EventAnalytics-1";

struct LocalConsentPlatformSettings {
    float initLatencySeconds = 1.0f;
    std::string initError;            // when set, initialisation fails with this text
    bool shouldCollectConsent = true; // the player's region asks for the consent screen
    bool bannerRequired = true;
    std::string countryCode = "DE";
    std::string regionCode;
    std::vector<CmpServiceConsent> services{{"LocalMediation-1", "Ad mediation", false},
                                            {localEventAnalyticsTemplateId, "Event analytics", false},
                                            {"Attribution-1", "Attribution", false}};
};

// The consent-management platform of this machine. Initialisation answers after the set latency
// (with no network it fails once the initialisation timeout has passed, as the real SDK does);
// the consent screen is a LocalConsentScreen overlay. The answer is remembered in the settings
// store under its own key, so a region that asks for consent asks once, until ClearUserConsent.
// With consent mediation on, an answer is passed on to the event analytics service itself, as
// the real platform passes it to the SDKs it mediates. Timing is measured on the GameServices
// clock; callbacks run in Poll.
class LocalConsentPlatformService final : public IConsentPlatformService {
public:
    static constexpr const char* answerKey = "LocalCmp.answer"; // 1 all allowed, 0 all refused

    explicit LocalConsentPlatformService(LocalConsentPlatformSettings settings = {});

    void SetRulesetId(const std::string& id) override { rulesetId = id; }
    void SetInitializationTimeoutMs(int milliseconds) override { initTimeoutMs = milliseconds; }
    void SetRequestTimeoutMs(int milliseconds) override { requestTimeoutMs = milliseconds; }
    void SetDebugMode(bool debug) override { debugMode = debug; }
    void SetConsentMediation(bool enabled) override { consentMediationOn = enabled; }
    void SetSystemBackButtonDisabled(bool disabled) override { backButtonDisabled = disabled; }

    void Initialize(ReadyCallback onReady, ErrorCallback onError) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void ShowFirstLayer(DismissCallback onDismiss) override;
    void ClearUserConsent(std::function<void()> onSuccess, ErrorCallback onError) override;
    void Poll() override;

    // The consent screen on show, for scripted runs and tests; null when none.
    [[nodiscard]] LocalConsentScreen* CurrentScreen() const { return screen.Get(); }

private:
    struct PendingInit {
        double due = 0.0; // GameServices clock
        std::string error; // empty: ready
        ReadyCallback onReady;
        ErrorCallback onError;
    };

    void FinishInit();
    void FinishScreen(bool acceptAll);
    static void MediateToSdks(const std::vector<CmpServiceConsent>& consents);
    [[nodiscard]] std::vector<CmpServiceConsent> StoredConsents() const;

    LocalConsentPlatformSettings settings;
    std::string rulesetId;
    int initTimeoutMs = 10000;
    int requestTimeoutMs = 10000;
    bool debugMode = false;
    bool consentMediationOn = false;
    bool backButtonDisabled = false;
    bool initialized = false;
    std::optional<PendingInit> pendingInit;
    engine::Ref<LocalConsentScreen> screen;
    DismissCallback onScreenDismissed;
    std::vector<std::function<void()>> ready; // answers due at the next Poll
};
