#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/Json.h"
#include "engine/base/PlayerPrefs.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppMetricaActivator.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/LocalAdMediationService.h"
#include "game/core/services/LocalConsentPlatformService.h"

using adstest::AdsTest;

using AdsStartUp = AdsTest;

TEST_F(AdsStartUp, SecondReleaseOnlyFreesTheLoaderAgain) {
    UseProfile();
    AdsUnit& ads = MakeAdsUnit();
    int releases = 0;
    engine::ScopedSubscription hold(AdsUnit::loadReleased(), [&releases] { ++releases; });
    ads.StartLoadAds(2.0f);
    ads.StartLoadAds(2.0f);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(mediation->initializeCount, 1);
    EXPECT_EQ(secondAds->initializeCount, 1);
    EXPECT_EQ(analyticsSetup->checks, 1);
    EXPECT_FALSE(mediation->sdkKey.empty());
    EXPECT_EQ(log.Count(mediation->sdkKey), 0) << "the SDK key is never logged";
    RunGameSeconds(1.9f);
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).loadRequests, 0) << "the units wait for the pause";
    RunGameSeconds(0.2f);
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).loadRequests, 1);
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).loadRequests, 1);
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).lastUnitId, *GameSettings::Current().interstitialAdUnitId);
    EXPECT_EQ(log.Count(mediation->Of(AdFormat::Rewarded).lastUnitId), 0) << "unit ids are never logged";

    analyticsSetup->Complete(DependencyStatus::Available);
    EXPECT_TRUE(AnalyticsSend::firebaseReady());
    EXPECT_TRUE(analyticsSetup->collectionEnabled);
    EXPECT_EQ(analyticsSetup->sessionTimeoutSeconds, 300);
    EXPECT_EQ(engine::PlayerPrefs::GetString(IEventAnalyticsSetup::debugModeKey), "false");
}

TEST_F(AdsStartUp, RevenueGoesToAttributionAndAnalyticsOnlyWhenTheServiceIsUsable) {
    UseProfile();
    AdsUnit& ads = StartedAds();
    analyticsSetup->Complete(DependencyStatus::UnavailableMissing);
    mediation->RevenuePaid(AdFormat::Rewarded, 0.01);
    EXPECT_TRUE(attribution->records.empty());
    EXPECT_EQ(log.Count("Could not resolve all event analytics dependencies: UnavailableMissing"), 1);

    ads.dependencyStatus = 0;
    mediation->RevenuePaid(AdFormat::Interstitial, -1.0);
    EXPECT_TRUE(attribution->records.empty()) << "an impression without revenue is not reported";
    mediation->RevenuePaid(AdFormat::Interstitial, 0.25);
    ASSERT_EQ(attribution->records.size(), 1u);
    EXPECT_EQ(attribution->records[0].monetizationNetwork, "ScriptedNetwork");
    EXPECT_EQ(attribution->records[0].revenue, 0.25);
    ASSERT_EQ(eventAnalytics->events.size(), 2u);
    EXPECT_EQ(eventAnalytics->events[0].name, "purchase");
    EXPECT_EQ(eventAnalytics->events[1].name, "ad_impression");
    EXPECT_EQ(std::get<std::string>(eventAnalytics->events[1].parameters[3].value), "INTER");
}

TEST_F(AdsStartUp, TheConsentFlowPassesItsAnswerOnAndReleasesTheLoader) {
    UseProfile();
    engine::PlayerPrefs::SetInt("IsGDPRShown", 1); // an earlier version's own consent layer
    AdsUnit& ads = MakeAdsUnit();
    int releases = 0;
    engine::ScopedSubscription hold(AdsUnit::loadReleased(), [&releases] { ++releases; });
    ads.CheckGDPR();
    Frame();
    platform->Ready(CmpReadyStatus{false, {}, false, "US", ""});
    RunGameSeconds(0.2f);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(mediation->userConsent, std::optional<bool>(true));
    EXPECT_FALSE(mediation->doNotSell);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons"), 1);
    EXPECT_EQ(mediation->initializeCount, 1);
}

// A whole start-up on this machine's stand-ins, answered by the runner option: the log and the
// analytics file show the consent flow ending and the ads starting.
TEST_F(AdsStartUp, HeadlessRunOnTheStandInsAnswersConsentAndStartsTheAds) {
    GameServices::InstallLocal();
    clock = GameServices::Install(std::make_unique<ManualClock>()); // InstallLocal replaced the fixture's
    ASSERT_TRUE(AppMetricaActivator::Activate());
    LocalAdServicesSettings settings;
    settings.ads.autoClose = true;
    settings.consentAutoAnswer = ConsentAutoAnswer::Accept;
    AdServices::InstallLocal(settings);
    UseProfile(3, 3);
    auto* core = engine::GameObject::Create("Startup");
    core->AddComponent<AnalyticsSend>();
    core->AddComponent<AppmetricaManager>();
    core->AddComponent<GameManager>();
    AdsUnit* ads = core->AddComponent<AdsUnit>();
    int releases = 0;
    engine::ScopedSubscription hold(AdsUnit::loadReleased(), [&releases] { ++releases; });
    Frame();
    ads->CheckGDPR();
    RunGameSeconds(8.0f);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("conscmp"), 1);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] GDPR consent received!"), 1);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] Orvane flow finished!"), 1);
    EXPECT_EQ(log.Count("AdsUnit: starting the ad SDKs"), 1);
    EXPECT_EQ(log.Count("AdsUnit: ad units set up"), 1);
    EXPECT_TRUE(AnalyticsSend::firebaseReady());
    ASSERT_TRUE(ads->IsRewardedAdReady());

    ads->ShowRewardedAd([](bool) {}, "get_x_win_reward", [] {});
    RunGameSeconds(7.0f);
    const std::string file = FileText(root / "analytics.jsonl");
    EXPECT_NE(file.find("\"video_ads_watch\""), std::string::npos);
    EXPECT_NE(file.find("\"ad_revenue\""), std::string::npos);
    EXPECT_NE(file.find("get_x_win_reward"), std::string::npos);
}
