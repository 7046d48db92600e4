/*
 * Drives interstitial requests through the ads unit and checks what reaches the mediation service,
 * the caller's callback, the analytics events and the level music. The table test builds a fresh
 * world per row, sets the profile flags and ad timers, asks for the ad and, for the row that
 * shows, plays the click and close notices by hand. The music test repeats the request with a live
 * GameManager, first with a rule blocking the ad and then without.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/core/AdsTestSupport.h"
#include "game/core/level/GameManager.h"

using adstest::AdsTest;

using InterstitialRules = AdsTest;

TEST_F(InterstitialRules, TheRulesDecideWhetherAnAdShows) {
    struct Case {
        const char* name;
        bool noAdsDev;
        bool noAds;
        int globalLevel;
        bool firstInter;
        float lastAdTime;      // game clock now is 40 s
        bool loaded;
        bool expectShow;
        // An empty optional means the callback has not run when ShowInterstitial returns. A row
        // stopped by a rule gets true at once, and a row with no loaded ad gets false at once.
        std::optional<bool> expectResult; // before any close notice
        const char* expectAvailable;      // result of "video_ads_available", or null for none
    };
    const Case cases[] = {
        {"developer no-ads flag", true, false, 5, true, 0.0f, true, false, true, nullptr},
        {"no-ads purchase", false, true, 5, true, 0.0f, true, false, true, nullptr},
        {"below the first interstitial level", false, false, 1, true, 0.0f, true, false, true, nullptr},
        {"interval not strictly passed", false, false, 5, true, 10.0f, true, false, true, nullptr},
        {"first ad uses its own longer interval", false, false, 5, false, 0.0f, true, false, true, nullptr},
        {"not loaded", false, false, 5, true, 0.0f, false, false, false, "not_available"},
        {"shown", false, false, 5, true, 0.0f, true, true, std::nullopt, "success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        MainValues& profile = UseProfile(c.globalLevel, c.globalLevel);
        profile.noAdsDev = c.noAdsDev;
        profile.noAds = c.noAds;
        profile.firstInter = c.firstInter;
        AdsUnit& ads = StartedAds();
        ads.firstIntersShowAfterLvl = 2;
        ads.interstTimeOut = 30.0f;
        // At 40 s with lastAdTime 0, the 30 s interval has passed but these 45 s have not, so
        // firstInter alone decides: true lets the ad show, false holds it back.
        ads.adsTimerFirst = 45.0f;
        RunGameSeconds(40.0f);
        ads.lastAdTime = c.lastAdTime;
        // The 10.0f in the table works as a marker here. Taking the time back from the clock
        // itself makes the gap equal to the interval even if the run did not stop at exactly 40 s,
        // and an equal gap must still block the ad.
        if (c.lastAdTime == 10.0f) ads.lastAdTime = engine::Time::time() - 30.0f; // exactly the interval ago
        if (c.loaded) mediation->Loaded(AdFormat::Interstitial);
        std::optional<bool> result;
        ads.ShowInterstitial([&result](bool r) { result = r; });
        EXPECT_EQ(result, c.expectResult);
        EXPECT_EQ(mediation->Of(AdFormat::Interstitial).shows, c.expectShow ? 1 : 0);
        const auto available = Events("video_ads_available");
        if (c.expectAvailable == nullptr) {
            EXPECT_TRUE(available.empty());
        } else {
            ASSERT_EQ(available.size(), 1u);
            EXPECT_EQ(Text(*available[0], "result"), c.expectAvailable);
            EXPECT_EQ(Text(*available[0], "placement"), "interstitial_ad");
        }
        if (!c.expectShow) continue;
        EXPECT_TRUE(profile.firstInter);
        mediation->Clicked(AdFormat::Interstitial);
        mediation->Hidden(AdFormat::Interstitial);
        // The close hands false to the callback, the opposite of the true a rule-stopped request
        // gets.
        EXPECT_EQ(result, std::optional<bool>(false));
        ASSERT_EQ(Events("video_ads_watch").size(), 1u);
        EXPECT_EQ(Text(*Events("video_ads_watch")[0], "result"), "clicked");
        EXPECT_FLOAT_EQ(ads.lastAdTime, engine::Time::time());
    }
}

// The ads tell the level when an interstitial starts; the level music goes silent at once and a
// running fade ends, while an interstitial the rules skip leaves the music alone.
TEST_F(InterstitialRules, AShownInterstitialSilencesTheLevelMusic) {
    UseProfile(5, 5).firstInter = true;
    GameManager* manager = engine::GameObject::Create("Core")->AddComponent<GameManager>();
    AdsUnit& ads = StartedAds();
    RunGameSeconds(40.0f);
    // The fade has to be running first, so that the flag can tell the two requests apart: still
    // true after the skipped one, false after the shown one.
    manager->music().FadeOut();
    MainValues::mv()->noAds = true;
    ads.ShowInterstitial([](bool) {});
    EXPECT_TRUE(manager->music().isMusicFade) << "skipped by the no-ads purchase";
    MainValues::mv()->noAds = false;
    mediation->Loaded(AdFormat::Interstitial);
    ads.ShowInterstitial([](bool) {});
    EXPECT_EQ(mediation->Of(AdFormat::Interstitial).shows, 1);
    EXPECT_FALSE(manager->music().isMusicFade);
}
