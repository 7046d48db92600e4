#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/consent/ATTDialog.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentLocalization.h"
#include "game/core/consent/UserConsentSettings.h"

class IConsentPlatformService;

namespace Orvane {

class UserConsentFlowRunner;
namespace Steps {
class GdprStep;
class CmpStep;
} // namespace Steps

// The publisher's consent manager: runs the consent flow once at start-up (the ad start-up asks
// for it), keeps the consent state, and serves the settings screens (the GDPR window again, the
// consent screen again, whether to offer the consent-screen button). It is created on first use
// and lives for the process; its routines run on a runner object kept across scene loads, which
// also polls the consent platform every frame.
//
// The flow always ends with its callback: a missing settings asset, a step list without a GDPR or
// CMP step, or a step that stops early is logged, and the flow then finishes with the consent
// as stored (none: not given), so the held start-up scene is never left waiting.
class UserConsentManager {
public:
    struct Version {
        int major = 0;
        int minor = 0;
        int build = 0;
        [[nodiscard]] std::string Text() const;
    };
    static constexpr Version ManagerVersion{5, 4, 3};
    static constexpr const char* GdprLocalizationFileName = "UserConsentLocalization";
    static constexpr const char* LogPrefix = "[Velmo User Consent Manager] ";
    static constexpr const char* PlatformName = "Linux";

    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;
    ~UserConsentManager();

    // Creates the manager on first use (reading its assets from the current world's resources).
    [[nodiscard]] static UserConsentManager& Instance();
    // Null before the first Instance() and after Shutdown().
    [[nodiscard]] static UserConsentManager* Existing();
    // Ends the manager and its runner; the next Instance() reads the assets again.
    static void Shutdown();

    // Flow
    // Runs every step without blocking; onFlowFinished (may be empty) runs on the main thread at
    // the end. A call while the flow runs adds its callback to the running flow.
    void StartFlow(std::function<void()> onFlowFinished);
    [[nodiscard]] bool IsFlowRunning() const { return flowRunning; }
    // The stored GDPR consent.
    [[nodiscard]] bool GdprConsent() const { return _userConsentContext.GdprConsent(); }

    // Settings screens
    // The GDPR window; from the settings it only informs and closes. An empty code keeps the language.
    engine::RoutineHandle ShowGdprUnityUI(bool fromSettings, const std::string& languageCode);
    engine::RoutineHandle ShowCmpFromSettings();
    [[nodiscard]] bool NeedShowCmpButton() const;
    [[nodiscard]] bool CmpIsReadyButNotShown() const;
    engine::RoutineHandle TryShowCmpIfNeverShown();
    engine::RoutineHandle ShowAtt();
    static void CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& onStatus);
    [[nodiscard]] static bool IsIosAttVersion() { return false; }
    // Forgets the GDPR answer and asks the platform to forget its consent.
    void RemoveConsent();

    // Log lines, prefixed with LogPrefix.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // For the steps
    [[nodiscard]] UserConsentContext& Context() { return _userConsentContext; }
    [[nodiscard]] UserConsentLocalization& Localization() { return _userConsentLocalization; }
    [[nodiscard]] const UserConsentSettings& Settings() const { return _userConsentSettings; }
    // Shows the GDPR window and waits for its accept button.
    [[nodiscard]] engine::Routine GdprWindow(bool fromSettings, std::string languageCode);
    void ListenToConsentMediation(IConsentPlatformService& platform);
    // Why the flow can't run (missing assets); empty when it can.
    [[nodiscard]] const std::string& SetupError() const { return setupError; }

    // For the runner: ends a flow whose routine stopped without reaching its end.
    void CheckFlowAlive();

private:
    UserConsentManager();
    void LoadSettings();
    void LoadLocalization();
    void FindRequiredSteps();
    [[nodiscard]] engine::Routine RunFlow();
    [[nodiscard]] engine::Routine RunStep(engine::AssetRef<Steps::BaseStep> step);
    void FinishFlow();
    engine::RoutineHandle Run(engine::Routine routine);
    [[nodiscard]] UserConsentFlowRunner* Runner();

    UserConsentContext _userConsentContext;
    UserConsentSettings _userConsentSettings;
    UserConsentLocalization _userConsentLocalization;
    engine::Ref<Steps::GdprStep> _gdprOrvaneStep;
    engine::Ref<Steps::CmpStep> _cmpOrvaneStep;
    std::string setupError;
    std::vector<std::function<void()>> onFlowFinished;
    bool flowRunning = false;
    engine::RoutineHandle flowRoutine;
    engine::Ref<UserConsentFlowRunner> runner;
    engine::ScopedSubscription mediationSubscription;
};

} // namespace Orvane
