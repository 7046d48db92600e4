#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Json.h"
#include "engine/base/PlayerPrefs.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppMetricaActivator.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/IEventAnalyticsService.h"
#include "game/core/services/IEventAnalyticsSetup.h"
#include "game/core/services/LocalAdMediationService.h"
#include "game/core/services/LocalConsentPlatformService.h"

using adstest::AdsTest;

namespace {

class AdsStartUp : public AdsTest {
protected:
    // The first scene's singletons on this machine's stand-ins, as the app boots them, with the
    // consent windows answered by the runner option; the consent flow is started.
    AdsUnit& BootLocalStartUp(ConsentAutoAnswer answer) {
        // Replaces the doubles that SetUpWorld installed, so the fixture's handles to those
        // services must not be used after this call.
        GameServices::InstallLocal();
        // Frame advances the clock through this pointer, so it has to name the clock now
        // installed.
        clock = GameServices::Install(std::make_unique<ManualClock>()); // InstallLocal replaced the fixture's
        EXPECT_TRUE(AppMetricaActivator::Activate());
        LocalAdServicesSettings settings;
        settings.ads.autoClose = true;
        settings.consentAutoAnswer = answer;
        AdServices::InstallLocal(settings);
        UseProfile(3, 3);
        auto* core = engine::GameObject::Create("Startup");
        core->AddComponent<AnalyticsSend>();
        core->AddComponent<AppmetricaManager>();
        core->AddComponent<GameManager>();
        AdsUnit* ads = core->AddComponent<AdsUnit>();
        // The components get one step before the consent flow starts.
        Frame();
        ads->CheckGDPR();
        return *ads;
    }

    // The analytics file's lines of one service, parsed.
    [[nodiscard]] std::vector<engine::Json> LinesOf(const std::string& service) const {
        std::vector<engine::Json> found;
        // A file that does not exist reads as empty text and so yields no lines.
        std::istringstream text(FileText(root / "analytics.jsonl"));
        for (std::string line; std::getline(text, line);) {
            const engine::JsonParseResult parsed = engine::ParseJsonText(line);
            // Lines that do not parse are skipped; `ok` is tested first, so the parsed value is
            // read only after a successful parse.
            if (parsed.ok && parsed.json["service"] == service) found.push_back(parsed.json);
        }
        return found;
    }
};

} // namespace

// Both calls to StartLoadAds raise loadReleased, but the SDKs start once and each format asks for
// one ad, not two.
TEST_F(AdsStartUp, SecondReleaseOnlyFreesTheLoaderAgain) {
    UseProfile();
    AdsUnit& ads = MakeAdsUnit();
    int releases = 0;
    // Declared after the counter it captures, so the subscription ends before the counter does.
    engine::ScopedSubscription hold(AdsUnit::loadReleased(), [&releases] { ++releases; });
    ads.StartLoadAds(2.0f);
    ads.StartLoadAds(2.0f);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(mediation->initializeCount, 1);
    EXPECT_EQ(secondAds->initializeCount, 1);
    EXPECT_EQ(analyticsSetup->checks, 1);
    // Count looks for a substring, and an empty key would match every line, so the key is checked
    // to be present before the log is searched for it.
    EXPECT_FALSE(mediation->sdkKey.empty());
    EXPECT_EQ(log.Count(mediation->sdkKey), 0) << "the SDK key is never logged";
    // The two runs bracket the 2 s pause: 114 frames end at 1.9 s, and 12 more reach 2.1 s.
    RunGameSeconds(1.9f);
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).loadRequests, 0) << "the units wait for the pause";
    RunGameSeconds(0.2f);
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).loadRequests, 1);
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).loadRequests, 1);
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).lastUnitId, *GameSettings::Current().interstitialAdUnitId);
    EXPECT_EQ(log.Count(mediation->Of(AdFormat::Rewarded).lastUnitId), 0) << "unit ids are never logged";

    // StartLoadAds began the dependency check, but the double answers it only here. The session
    // timeout expected afterwards is five minutes.
    analyticsSetup->Complete(DependencyStatus::Available);
    EXPECT_TRUE(AnalyticsSend::firebaseReady());
    EXPECT_TRUE(analyticsSetup->collectionEnabled);
    EXPECT_EQ(analyticsSetup->sessionTimeoutSeconds, 300);
    EXPECT_EQ(engine::PlayerPrefs::GetString(IEventAnalyticsSetup::debugModeKey), "false");
}

// Three payments cover the cases: 0.01 while the service is unusable, -1.0 once it is usable, and
// 0.25, the only one that is recorded.
TEST_F(AdsStartUp, RevenueGoesToAttributionAndAnalyticsOnlyWhenTheServiceIsUsable) {
    UseProfile();
    AdsUnit& ads = StartedAds();
    analyticsSetup->Complete(DependencyStatus::UnavailableMissing);
    mediation->RevenuePaid(AdFormat::Rewarded, 0.01);
    EXPECT_TRUE(attribution->records.empty());
    EXPECT_EQ(log.Count("Could not resolve all event analytics dependencies: UnavailableMissing"), 1);

    // Setting the field directly lets revenue through without a second dependency check.
    ads.dependencyStatus = 0;
    mediation->RevenuePaid(AdFormat::Interstitial, -1.0);
    EXPECT_TRUE(attribution->records.empty()) << "an impression without revenue is not reported";
    mediation->RevenuePaid(AdFormat::Interstitial, 0.25);
    ASSERT_EQ(attribution->records.size(), 1u);
    EXPECT_EQ(attribution->records[0].monetizationNetwork, "ScriptedNetwork");
    EXPECT_EQ(attribution->records[0].revenue, 0.25);
    // One payment makes two events, the purchase first. The total of two also shows that the
    // earlier payments left none.
    ASSERT_EQ(eventAnalytics->events.size(), 2u);
    EXPECT_EQ(eventAnalytics->events[0].name, "purchase");
    EXPECT_EQ(eventAnalytics->events[1].name, "ad_impression");
    // The format is read by position, so a parameter inserted before the fourth would break this
    // line.
    EXPECT_EQ(std::get<std::string>(eventAnalytics->events[1].parameters[3].value), "INTER");
}

// Revenue is heard for every format from the SDK start-up on, whichever units the settings
// name: without an interstitial unit the rewarded and banner revenue still goes out.
TEST_F(AdsStartUp, RevenueIsReportedWithoutAnInterstitialUnit) {
    // Works on a copy of the real settings with one key removed, so everything else stays as the
    // game has it and the original file is untouched.
    engine::Json settings = engine::Json::parse(FileText(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json"));
    settings.erase("interstitialAdUnitId");
    const std::filesystem::path file = root / "GameSettings.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << settings.dump();
    // Replaces the settings loaded by SetUpWorld, and must come before StartedAds, which sets up
    // the units from them.
    ASSERT_TRUE(GameSettings::Load(file));
    UseProfile();
    StartedAds();
    EXPECT_EQ(log.Count("no interstitialAdUnitId in the game settings"), 1);
    // The dependency check is never answered in this test: a pending check does not hold revenue
    // back, while a failed one does, as the test above shows.
    mediation->RevenuePaid(AdFormat::Rewarded, 0.02);
    mediation->RevenuePaid(AdFormat::Banner, 0.01);
    ASSERT_EQ(attribution->records.size(), 2u);
    EXPECT_EQ(attribution->records[1].revenue, 0.01);
}

TEST_F(AdsStartUp, TheConsentFlowPassesItsAnswerOnAndReleasesTheLoader) {
    UseProfile();
    engine::PlayerPrefs::SetInt("IsGDPRShown", 1); // an earlier version's own consent layer
    AdsUnit& ads = MakeAdsUnit();
    int releases = 0;
    engine::ScopedSubscription hold(AdsUnit::loadReleased(), [&releases] { ++releases; });
    ads.CheckGDPR();
    Frame();
    // The platform double stays silent until this call; the flow then has 12 frames to finish.
    platform->Ready(CmpReadyStatus{false, {}, false, "US", ""});
    RunGameSeconds(0.2f);
    EXPECT_EQ(releases, 1);
    // Comparing with an optional tells a passed-on yes from no answer at all.
    EXPECT_EQ(mediation->userConsent, std::optional<bool>(true));
    EXPECT_FALSE(mediation->doNotSell);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons"), 1);
    // The test never calls StartLoadAds itself, so this start comes from the consent flow.
    EXPECT_EQ(mediation->initializeCount, 1);
}

// A whole start-up on this machine's stand-ins, answered by the runner option: the log and the
// analytics file show the consent flow ending and the ads starting.
TEST_F(AdsStartUp, HeadlessRunOnTheStandInsAnswersConsentAndStartsTheAds) {
    int releases = 0;
    // Subscribed before the boot, so a release during start-up is counted too.
    engine::ScopedSubscription hold(AdsUnit::loadReleased(), [&releases] { ++releases; });
    AdsUnit* ads = &BootLocalStartUp(ConsentAutoAnswer::Accept);
    RunGameSeconds(8.0f);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("conscmp"), 1);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] GDPR consent received!"), 1);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] Orvane flow finished!"), 1);
    EXPECT_EQ(log.Count("AdsUnit: starting the ad SDKs"), 1);
    EXPECT_EQ(log.Count("AdsUnit: ad units set up"), 1);
    EXPECT_TRUE(AnalyticsSend::firebaseReady());
    // Fatal, because the rest of the test needs an ad that can be shown.
    ASSERT_TRUE(ads->IsRewardedAdReady());

    ads->ShowRewardedAd([](bool) {}, "get_x_win_reward", [] {});
    // 420 frames for the ad to play and close by itself before the file is read; the placement
    // name given above must turn up in it.
    RunGameSeconds(7.0f);
    const std::string file = FileText(root / "analytics.jsonl");
    EXPECT_NE(file.find("\"video_ads_watch\""), std::string::npos);
    EXPECT_NE(file.find("\"ad_revenue\""), std::string::npos);
    EXPECT_NE(file.find("get_x_win_reward"), std::string::npos);
}

// The consent screen's answer reaches the event analytics stand-in through the platform's
// consent mediation: refused, every event it records (the ones queued before consent too) is
// only a name marked "consent": false, at this launch and the next.
TEST_F(AdsStartUp, TheConsentScreensAnswerDecidesWhatEventAnalyticsRecords) {
    // The refusal comes second on purpose: the launch after the loop relies on the answer left by
    // the last round.
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        // Settings and analytics file are cleared before the new world is made, so the second
        // round neither remembers the first answer nor counts its lines.
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(root / "analytics.jsonl");
        NewWorld();
        BootLocalStartUp(accept ? ConsentAutoAnswer::Accept : ConsentAutoAnswer::Decline);
        RunGameSeconds(8.0f);
        ASSERT_TRUE(AnalyticsSend::firebaseReady());
        // This value is 1 in both rounds, so the refusal shows only in the recorded lines.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("cons"), 1) << "the GDPR window offers nothing to decline";
        GameManager::Instance()->SendLevelStartEvent();
        Frame();

        const std::vector<engine::Json> lines = LinesOf("event_analytics");
        ASSERT_GE(lines.size(), 2u) << "the queued start-up step and the level start";
        for (const engine::Json& line : lines) {
            SCOPED_TRACE(line.dump());
            if (accept) {
                // With consent the key is left out altogether, not written as true.
                EXPECT_FALSE(line.contains("consent"));
                EXPECT_FALSE(line["parameters"].empty());
            } else {
                EXPECT_EQ(line["consent"], false);
                EXPECT_TRUE(line["parameters"].empty()) << "nothing about the player without consent";
            }
        }
        EXPECT_EQ(lines.back()["name"], "level_start");
    }

    // The next launch asks no more; the stand-in still keeps to the refusal.
    NewWorld();
    // Only the game services are installed, with no ads and no consent flow, so the refusal can
    // come only from what the last round stored.
    GameServices::InstallLocal();
    GameServices::EventAnalytics()->LogEvent("technical", {{"step_name", std::string("01_start_load_game")}});
    const std::vector<engine::Json> lines = LinesOf("event_analytics");
    ASSERT_FALSE(lines.empty());
    // The file still holds the last round's lines, so the newest one is the event just logged.
    EXPECT_EQ(lines.back()["consent"], false);
}
