/*
 * Owns the consent state of one world and runs the consent steps as routines on a runner object.
 * The constructor loads the settings and texts and checks that the required steps are there; a
 * failure is kept in setupError and not thrown. StartFlow queues its callback, RunFlow awaits the
 * steps one by one, and FinishFlow calls back whether the flow completed, never started or died.
 * Screens opened outside the flow go through Run and share the same runner, context and
 * localisation.
 */
#include "game/core/consent/UserConsentManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/data/Instantiate.h"
#include "engine/data/RecordAsset.h"
#include "game/core/consent/CmpStep.h"
#include "game/core/consent/GDPRWindowController.h"
#include "game/core/consent/GdprStep.h"
#include "game/core/consent/UserConsentFlowRunner.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/core/services/IConsentPlatformService.h"

namespace Orvane {
namespace {

// One manager per world: a new world runs its consent flow afresh.
std::unique_ptr<UserConsentManager>& InstanceSlot() { return engine::WorldLocal<std::unique_ptr<UserConsentManager>>(); }

std::string Prefixed(std::string_view text) { return std::string(UserConsentManager::LogPrefix) + std::string(text); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void AcceptGdprWindow(const std::shared_ptr<bool>& pressed, bool fromSettings, const engine::Ref<engine::GameObject>& window) {
    // The flag makes a second press harmless. It is set before the window is destroyed, so the
    // loop in GdprWindow sees an acceptance and not a lost window. Opened from the settings, the
    // window leaves the stored answer alone.
    if (*pressed) return;
    *pressed = true;
    if (!fromSettings) {
        if (UserConsentManager* manager = UserConsentManager::Existing()) manager->Context().SetGdprConsent(true);
        UserConsentManager::Log("GDPR consent received!");
    }
    engine::Object::Destroy(window.Get());
}

} // namespace

std::string UserConsentManager::Version::Text() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
}

UserConsentManager::UserConsentManager() : _userConsentContext(ManagerVersion.Text()) {
    // The order matters: FindRequiredSteps reads the steps and the setupError that LoadSettings
    // leaves behind.
    LoadSettings();
    LoadLocalization();
    FindRequiredSteps();
    Log(ManagerVersion.Text() + " version initialized!");
    Log("CMP ruleset id: " + _userConsentSettings.cmpRulesetId);
}

UserConsentManager::~UserConsentManager() = default;

UserConsentManager& UserConsentManager::Instance() {
    std::unique_ptr<UserConsentManager>& slot = InstanceSlot();
    if (!slot) slot.reset(new UserConsentManager());
    return *slot;
}

UserConsentManager* UserConsentManager::Existing() { return InstanceSlot().get(); }

void UserConsentManager::Shutdown() {
    // The slot is emptied first, so code that runs while the runner is being destroyed gets null
    // from Existing(). The manager itself dies when this function returns.
    std::unique_ptr<UserConsentManager> ended = std::move(InstanceSlot());
    if (!ended) return;
    if (UserConsentFlowRunner* r = ended->runner.Get()) engine::Object::Destroy(r->gameObject());
}

void UserConsentManager::LoadSettings() {
    const UserConsentSettings* settings = engine::RecordAsset<UserConsentSettings>::Load(UserConsentSettings::AssetPath);
    if (settings == nullptr) {
        // The error is kept for StartFlow, which then finishes at once and calls back instead of
        // running any step.
        setupError = "Can't find User Consent Settings under Resources folder!";
        LogError(setupError);
        return;
    }
    _userConsentSettings = *settings;
}

void UserConsentManager::LoadLocalization() {
    if (const UserConsentLocalization* localization = engine::RecordAsset<UserConsentLocalization>::Load(GdprLocalizationFileName)) {
        _userConsentLocalization = *localization;
    } else {
        LogError("Can't find the GDPR window's localization; its texts stay empty");
    }
    // Also runs without the asset: there are no entries then, the index stays -1 and Current()
    // gives empty texts.
    _userConsentLocalization.SelectDeviceLanguage();
}

void UserConsentManager::FindRequiredSteps() {
    for (const engine::AssetRef<Steps::BaseStep>& step : _userConsentSettings.steps) {
        Steps::BaseStep* asset = step.Get();
        // The first step of each kind wins. A failed cast leaves the reference null, so the search
        // goes on with the next step.
        if (_gdprOrvaneStep.IsNull()) _gdprOrvaneStep = dynamic_cast<Steps::GdprStep*>(asset);
        if (_cmpOrvaneStep.IsNull()) _cmpOrvaneStep = dynamic_cast<Steps::CmpStep*>(asset);
    }
    // An earlier error is kept: without settings the step list is empty, and a second message
    // would hide the real cause.
    if (!setupError.empty() || (_gdprOrvaneStep && _cmpOrvaneStep)) return;
    setupError = "Can't find GDPR or CMP step in User Consent Settings! They are necessary!";
    LogError(setupError);
}

void UserConsentManager::StartFlow(std::function<void()> onFinished) {
    // Queued before any check, so the callback is reached on every path: by the flow already
    // running, by a new one, or by the immediate finish below.
    onFlowFinished.push_back(std::move(onFinished));
    if (flowRunning) {
        LogWarning("The consent flow is already running; it calls back once at its end");
        return;
    }
    // With a setup error Runner() is not called, so no runner object is created for a flow that
    // cannot run.
    UserConsentFlowRunner* flowRunner = setupError.empty() ? Runner() : nullptr;
    if (flowRunner == nullptr) {
        LogError((setupError.empty() ? std::string("No world to run the consent flow in.") : setupError) +
                 " The flow finishes with the stored consent.");
        FinishFlow();
        return;
    }
    // Must be set before StartCoroutine. The flow can reach FinishFlow inside that call, and
    // setting the flag afterwards would mark a finished flow as running and block later ones.
    flowRunning = true;
    const engine::RoutineHandle handle = flowRunner->StartCoroutine(RunFlow());
    // A flow whose steps needed no wait has already finished inside StartCoroutine.
    if (flowRunning) flowRoutine = handle;
}

engine::Routine UserConsentManager::RunFlow() {
    // Each step is awaited to its end before the next begins, so later steps can build on what
    // earlier ones put into the context.
    co_await RunStep(_userConsentSettings.initStep);
    for (const engine::AssetRef<Steps::BaseStep>& step : _userConsentSettings.steps) co_await RunStep(step);
    Log("Orvane flow finished!");
    FinishFlow();
}

engine::Routine UserConsentManager::RunStep(engine::AssetRef<Steps::BaseStep> step) {
    Steps::BaseStep* asset = step.Get();
    if (asset == nullptr) {
        // An empty reference means that no step was configured and is passed over silently; only a
        // named step that cannot be found is an error.
        if (!step.IsEmpty()) LogError("The step '" + step.path() + "' of the User Consent Settings is missing; skipped");
        co_return;
    }
    // Asked when the step's turn comes, not when the flow starts, so the answer reflects the steps
    // before it.
    if (!asset->IsStepReadyToDo(_userConsentContext)) {
        Log(std::string(asset->AssetType()) + " is skipped!");
        co_return;
    }
    co_await asset->DoStep(_userConsentSettings, _userConsentLocalization, _userConsentContext);
}

void UserConsentManager::FinishFlow() {
    flowRunning = false;
    flowRoutine = {};
    // The state is reset and the list taken out before the first call, so a callback may call
    // StartFlow again: its new callback lands in the emptied list and belongs to the next flow.
    for (const std::function<void()>& callback : std::exchange(onFlowFinished, {})) {
        if (callback) callback();
    }
}

void UserConsentManager::CheckFlowAlive() {
    // The handle is still null while the flow runs inside StartCoroutine, so that case is left
    // alone. A stopped routine with flowRunning still set never reached FinishFlow, and its
    // callers would wait forever.
    if (!flowRunning || flowRoutine.IsNull() || flowRoutine.IsRunning()) return;
    LogError("The consent flow stopped before its end; it finishes with the stored consent");
    FinishFlow();
}

engine::Routine UserConsentManager::GdprWindow(bool fromSettings, std::string languageCode) {
    // The code is a parameter by value, so the routine keeps its own copy across waits. An unknown
    // code keeps the current language; a known one stays selected after the window closes.
    if (!languageCode.empty()) (void)_userConsentLocalization.SetLanguage(languageCode);
    engine::Template* window = _userConsentSettings.gdprWindow.Get();
    engine::GameObject* object = window != nullptr ? engine::Instantiate(*window) : nullptr;
    auto* controller = object != nullptr ? object->GetComponentInChildren<GDPRWindowController>(true) : nullptr;
    // One check covers a missing template, a failed instantiation and a window without its
    // controller, since null is carried down the chain.
    if (controller == nullptr) {
        LogError("Can't show the GDPR window: the User Consent Settings have no usable window template; the GDPR answer stays as stored");
        engine::Object::Destroy(object);
        co_return;
    }
    const engine::Ref<engine::GameObject> windowRef(object);
    // Shared between this routine and the button's callback, so it stays valid whichever of them
    // ends first.
    const auto pressed = std::make_shared<bool>(false);
    // Refers into the localisation's list, so it is used only before the first wait; a later
    // language change cannot affect this window's texts.
    const UserConsentLanguage& language = _userConsentLocalization.Current();
    const UserConsentSettings& s = _userConsentSettings;
    controller->Initialize(GdprWindowContent{
        [pressed, fromSettings, windowRef] { AcceptGdprWindow(pressed, fromSettings, windowRef); }, language.Header(),
        language.Description(s.companyName), language.TermsButton(), language.PrivacyButton(), s.termsLink, s.privacyLink,
        language.AcceptButton(), language.IsHindi(), language.NeedsOverflow(), language.IsThai(), s.companyName, s.companyLogo,
        s.tesselLogo, UserConsentLocalization::GetCurrentLanguage()});
    if (ConsentAutoAnswerSetting::Current() != ConsentAutoAnswer::Off) controller->AutoAccept(ConsentAutoAnswerSetting::answerDelaySeconds);
    if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
    // The flag is tested before the window, because accepting also destroys the window; the other
    // way round an acceptance would be logged as a removal.
    while (!*pressed) {
        if (windowRef.IsNull()) {
            LogWarning("The GDPR window was removed before it was accepted; the GDPR answer stays as stored");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::RoutineHandle UserConsentManager::ShowGdprUnityUI(bool fromSettings, const std::string& languageCode) {
    return Run(GdprWindow(fromSettings, languageCode));
}

// RunStep asks the step for readiness first, so with SettingsCmpStep here and no reported services
// the request is logged as skipped and no screen opens.
engine::RoutineHandle UserConsentManager::ShowCmpFromSettings() { return Run(RunStep(_userConsentSettings.settingsCmpStep)); }

bool UserConsentManager::NeedShowCmpButton() const {
    const auto& status = _userConsentContext.CmpReadyStatus;
    // The button needs a ready platform, at least one service and an answer applied before. With
    // three services and no stored mark this is false and CmpIsReadyButNotShown is true, barring
    // an initialisation error; MarkCmpShown swaps the two.
    return status && !status->consents.empty() && _userConsentContext.CmpEverShown();
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    const auto& status = _userConsentContext.CmpReadyStatus;
    return status && !_userConsentContext.CmpInitializationError && !status->consents.empty() && !_userConsentContext.CmpEverShown();
}

engine::RoutineHandle UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not necessary!");
        return {};
    }
    Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
    // Uses the settings step, so its guard against a second screen holds here as well.
    return ShowCmpFromSettings();
}

// With PrewarmedAttStep in this field, RunStep only logs the skip, as that step is never ready.
engine::RoutineHandle UserConsentManager::ShowAtt() { return Run(RunStep(_userConsentSettings.prewarmedAttOrvaneStep)); }

void UserConsentManager::CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& onStatus) {
    ATTDialog::RequestAuthorization(onStatus);
}

void UserConsentManager::RemoveConsent() {
    // The GDPR answer goes at once, even when no platform is installed. The consent-screen mark is
    // removed only in the platform's first callback, so after an error CmpEverShown still holds.
    _userConsentContext.SetGdprConsent(false);
    IConsentPlatformService* platform = AdServices::ConsentPlatform();
    if (platform == nullptr) {
        LogError("Something got wrong while removing CMP consent. Details: no consent platform is installed");
        return;
    }
    platform->ClearUserConsent(
        [] {
            // Looked up again instead of captured, because the manager may be gone by the time the
            // platform calls back.
            if (UserConsentManager* manager = Existing()) manager->Context().ForgetCmpShown();
        },
        [](const std::string& error) { LogError("Something got wrong while removing CMP consent. Details: " + error); });
}

void UserConsentManager::ListenToConsentMediation(IConsentPlatformService& platform) {
    // The handler captures nothing and uses only static logging, so it holds no pointer to this
    // manager.
    mediationSubscription = engine::ScopedSubscription(platform.consentMediation, [](const CmpMediationNotice& notice) {
        Log("Consent Mediation: here we go!");
        for (const CmpMediationNotice::Applied& applied : notice.applied) {
            Log("Applied to: " + applied.name + " with id " + applied.templateId + ". Mediated: " + TrueFalse(applied.mediated));
        }
        Log("Consent Mediation: thats all!");
    });
}

engine::RoutineHandle UserConsentManager::Run(engine::Routine routine) {
    UserConsentFlowRunner* flowRunner = Runner();
    // Callers get an empty handle when there is no world; the routine is then dropped without
    // being started.
    if (flowRunner == nullptr) {
        LogError("No world to run the consent manager's work in; nothing is shown");
        return {};
    }
    return flowRunner->StartCoroutine(std::move(routine));
}

UserConsentFlowRunner* UserConsentManager::Runner() {
    // The reference no longer resolves once the runner object is destroyed, and a new runner is
    // made on the next request.
    if (UserConsentFlowRunner* existing = runner.Get()) return existing;
    if (engine::World::Current() == nullptr) return nullptr;
    runner = UserConsentFlowRunner::Create();
    return runner.Get();
}

// Static, so the localisation can log while the constructor is still running; going through
// Instance() at that point would start a second construction.
void UserConsentManager::Log(std::string_view text) { engine::Debug::Log(Prefixed(text)); }

void UserConsentManager::LogWarning(std::string_view text) { engine::Debug::LogWarning(Prefixed(text)); }

void UserConsentManager::LogError(std::string_view text) { engine::Debug::LogError(Prefixed(text)); }

} // namespace Orvane
