/*
 * Follows a rewarded ad from the request to the caller's callback and checks that the granted
 * flag, the buttons action and the analytics events agree. The fixture's Show passes two callbacks
 * that record into its members. Most tests then play the mediation notices by hand and run the
 * game clock, so that a delayed answer or the 2 s watchdog can act. The last test installs the
 * local mediation service instead, which runs the ad by itself.
 */
#include <gtest/gtest.h>

#include "game/core/AdsTestSupport.h"
#include "game/core/services/LocalAdMediationService.h"
#include "game/core/services/LocalAdOverlay.h"

using adstest::AdsTest;

namespace {

class RewardedAdFlow : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        UseProfile(6, 6);
    }

    // Shows a rewarded ad and records every result and every buttons action.
    void Show(AdsUnit& ads) {
        ads.ShowRewardedAd([this](bool granted) { results.push_back(granted); }, "continue_level", [this] { ++buttonsActions; });
    }

    // A list and not a single flag, so a second callback for the same ad would show up as an extra
    // entry.
    std::vector<bool> results;
    // Stays 0 when the ad answers in time and becomes 1 when the watchdog gives up on it.
    int buttonsActions = 0;
};

} // namespace

TEST_F(RewardedAdFlow, RewardThenCloseCallsBackTrueOnceAndReportsOneWatch) {
    AdsUnit& ads = StartedAds();
    mediation->Loaded(AdFormat::Rewarded);
    ASSERT_TRUE(ads.IsRewardedAdReady());
    Show(ads);
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).shows, 1);
    // The reward notice has to come before the close, because the close settles the result: with a
    // reward before it the callback gets true, without one false.
    mediation->Reward();
    mediation->Hidden(AdFormat::Rewarded);
    // Runs past the 2 s watchdog, so a late buttons action or a repeated callback would be caught
    // by the checks below.
    RunGameSeconds(3.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(buttonsActions, 0);
    const auto watches = Events("video_ads_watch");
    ASSERT_EQ(watches.size(), 1u);
    EXPECT_EQ(Text(*watches[0], "ad_type"), "rewarded");
    EXPECT_EQ(Text(*watches[0], "placement"), "continue_level");
    EXPECT_EQ(Text(*watches[0], "result"), "watched");
    // Before any level start the level just passed is reported: the profile points at level 6.
    EXPECT_EQ(Text(*watches[0], "level_number"), "5");
    EXPECT_EQ(Text(*watches[0], "level_name"), "level_5");
    EXPECT_EQ(Events("video_ads_available").size(), 1u);
    // at(0) throws on an empty list, so a missing start event fails the test instead of reading
    // past the end.
    EXPECT_EQ(Text(*Events("video_ads_started").at(0), "result"), "start");
    EXPECT_GE(mediation->Of(AdFormat::Rewarded).loadRequests, 2) << "the close asks for the next ad";
}

TEST_F(RewardedAdFlow, CloseWithoutRewardCallsBackFalseAndReportsCanceled) {
    AdsUnit& ads = StartedAds();
    mediation->Loaded(AdFormat::Rewarded);
    Show(ads);
    // A click earns nothing: the callback still gets false and the watch is reported as canceled,
    // not clicked.
    mediation->Clicked(AdFormat::Rewarded);
    mediation->Hidden(AdFormat::Rewarded);
    RunGameSeconds(3.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(buttonsActions, 0);
    const auto watches = Events("video_ads_watch");
    ASSERT_EQ(watches.size(), 1u);
    EXPECT_EQ(Text(*watches[0], "result"), "canceled");
}

TEST_F(RewardedAdFlow, SilenceFor2sOfGameTimeRestoresTheButtonsAndNeverCallsBack) {
    AdsUnit& ads = StartedAds();
    mediation->Loaded(AdFormat::Rewarded);
    Show(ads);
    // 1.9 s and then 0.2 s more put the checks at 1.9 s and 2.1 s, on both sides of the 2 s limit.
    RunGameSeconds(1.9f);
    EXPECT_EQ(buttonsActions, 0);
    RunGameSeconds(0.2f);
    EXPECT_EQ(buttonsActions, 1);
    mediation->Reward();
    mediation->Hidden(AdFormat::Rewarded);
    RunGameSeconds(3.0f);
    EXPECT_TRUE(results.empty()) << "a report after the watchdog fired reaches nobody";
    EXPECT_EQ(buttonsActions, 1);
}

TEST_F(RewardedAdFlow, NotLoadedReportsNotAvailableAndDevFlagGrantsSilently) {
    AdsUnit& ads = StartedAds();
    Show(ads);
    // No frame runs between the request and this check, so the refusal has to arrive inside the
    // call.
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(Events("video_ads_available").size(), 1u);
    EXPECT_EQ(Text(*Events("video_ads_available")[0], "result"), "not_available");

    MainValues::mv()->noAdsDev = true;
    // Drops the refusal recorded above, so the list holds just the developer flag's answer.
    results.clear();
    Show(ads);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Events("video_ads_available").size(), 1u) << "the developer flag sends nothing";
    EXPECT_EQ(mediation->Of(AdFormat::Rewarded).shows, 0);
}

// The local SDK's ad covers the game for longer than the watchdog's 2 s; the game clock stands
// still behind it, so the reward earned at its end still arrives.
TEST_F(RewardedAdFlow, LocalAdLongerThanTheWatchdogStillGrantsTheReward) {
    LocalAdSettings settings;
    // Three times the watchdog's 2 s, so the reward could not arrive if the watchdog counted real
    // time.
    settings.adSeconds = 6.0f;
    settings.autoClose = true;
    settings.loadLatencySeconds = 0.1f;
    settings.initLatencySeconds = 0.0f;
    // Installed before StartedAds, so that the ads unit starts up with this service and not the
    // fixture's recording one.
    auto* local = AdServices::Install(std::make_unique<LocalAdMediationService>(settings));
    AdsUnit& ads = StartedAds();
    // Covers the 0 s start-up and the 0.1 s load, after which the ad has to be ready.
    RunGameSeconds(0.5f);
    ASSERT_TRUE(ads.IsRewardedAdReady());
    Show(ads);
    ASSERT_NE(local->CurrentOverlay(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Longer than the 6 s ad, so it ends and closes itself within this run and the clock is
    // released again.
    RunGameSeconds(7.0f);
    EXPECT_EQ(local->CurrentOverlay(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(buttonsActions, 0);
    ASSERT_EQ(Events("video_ads_watch").size(), 1u);
    EXPECT_EQ(Text(*Events("video_ads_watch")[0], "result"), "watched");
}
