/*
 * Takes the ads from consent to loaded units in a fixed order. CheckGDPR runs the consent flow,
 * whose end hands the answer to the mediation SDK and calls AdsUnit::StartLoadAds, which comes
 * back here through StartSdks. That starts the SDKs at once through InitMax and leaves
 * InitOtherAds, which sets up the ad units, to a delayed call by name. No state is held here: the
 * run-once flag and the dependency status live in the AdsUnit passed in.
 */
#include "game/core/ads/AdsStartUp.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Instantiate.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/consent/UserConsentContext.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/GameSettings.h"
#include "game/core/services/IAdMediationService.h"
#include "game/core/services/IAppEventService.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/ISecondAdService.h"

namespace {

constexpr const char* kGdprShownKey = "IsGDPRShown"; // the consent layer of earlier versions was accepted

} // namespace

void AdsStartUp::CheckGDPR(AdsUnit& ads) {
    // An acceptance given on the earlier layer is copied to the consent key before the flow
    // starts, so the flow can find it there.
    if (engine::PlayerPrefs::GetInt(kGdprShownKey, 0) == 1) {
        engine::PlayerPrefs::SetInt(Orvane::UserConsentContext::GdprKey, 1);
        engine::PlayerPrefs::Save();
    }
    // The flow may end after the unit is gone; the Ref then yields null and nothing starts.
    Orvane::UserConsentManager::Instance().StartFlow([self = engine::Ref<AdsUnit>(&ads)] {
        if (AdsUnit* unit = self.Get()) OnConsentFlowFinished(*unit);
    });
}

void AdsStartUp::OnConsentFlowFinished(AdsUnit& ads) {
    if (IAdMediationService* mediation = AdServices::Mediation()) {
        mediation->SetHasUserConsent(Orvane::UserConsentManager::Instance().GdprConsent());
        mediation->SetDoNotSell(false);
    } else {
        engine::Debug::LogWarning("AdsUnit: no ad-mediation SDK installed; the consent is not passed on");
    }
    engine::PlayerPrefs::Save();
    ads.StartLoadAds(consentReleaseDelay);
}

void AdsStartUp::StartSdks(AdsUnit& ads, float pause) {
    // A second call, for instance from AcceptGdpr after the consent flow, ends here, so the pause
    // of the first call stands.
    if (ads.otherStarted) return;
    InitMax(ads);
    ads.Invoke("InitOtherAds", pause);
    ads.otherStarted = true;
}

void AdsStartUp::InitMax(AdsUnit& ads) {
    engine::Debug::Log("AdsUnit: starting the ad SDKs");
    if (ISecondAdService* second = AdServices::SecondAds()) second->Initialize([] {});
    if (IAdMediationService* mediation = AdServices::Mediation()) {
        // An unset key and an empty one are treated alike: an error is logged, Initialize is not
        // called, and the analytics set-up below still runs.
        const std::string key = GameSettings::Current().adSdkKey.value_or(std::string());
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
    setup->CheckAndFixDependencies([self = engine::Ref<AdsUnit>(&ads)](DependencyStatus status) {
        // Stored on failure too, because OnAdRevenuePaid drops revenue while this is not 0.
        if (AdsUnit* unit = self.Get()) unit->dependencyStatus = static_cast<int>(status);
        IEventAnalyticsSetup* current = AdServices::AnalyticsSetup();
        if (status != DependencyStatus::Available || current == nullptr) {
            engine::Debug::LogError("AdsUnit: Could not resolve all event analytics dependencies: " + std::string(ToString(status)));
            AnalyticsSend::SetFirebaseReady(false);
            return;
        }
        // Collection and the 300 s session timeout are set before AnalyticsSend is told the
        // service is ready.
        current->SetAnalyticsCollectionEnabled(true);
        current->SetSessionTimeoutSeconds(sessionTimeoutSeconds);
        AnalyticsSend::SetFirebaseReady(true);
        current->SetDebugLogLevel(true);
    });
}

void AdsStartUp::InitOtherAds(AdsUnit& ads) {
    IAdMediationService* mediation = AdServices::Mediation();
    if (mediation == nullptr) {
        engine::Debug::LogError("AdsUnit: no ad-mediation SDK installed; no ads are loaded");
    } else {
        // Subscribed before the loaders are set up, so the revenue handlers are in place before
        // one of their ads can show.
        ads.ListenToRevenue();
        ads.LoaderOf(AdFormat::Interstitial).SetUp(ads);
        ads.LoaderOf(AdFormat::Rewarded).SetUp(ads);
        if (IAppEventService* appEvents = GameServices::AppEvents()) appEvents->SetAdvertiserTrackingEnabled(mediation->IsUserConsentSet());
    }
    // Runs with or without a mediation SDK; the object is kept across scene loads.
    if (engine::Template* startup = ads.attributionStartup.Get()) {
        if (engine::GameObject* object = engine::Instantiate(*startup)) engine::SceneManager::DontDestroyOnLoad(object);
    }
    if (AppmetricaManager* reporter = AppmetricaManager::instance()) reporter->EnableAnalytics();
    engine::Debug::Log("AdsUnit: ad units set up");
}
