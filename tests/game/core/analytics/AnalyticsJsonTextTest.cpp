/*
 * Checks the exact JSON text that AppmetricaManager hands to the JSON analytics service, including
 * key order and spacing. The fixture installs a recording service and a profile with fixed values,
 * and Reported runs one call and returns the text it produced. Campaign events are built from a
 * parameter table given to SendEvent, while the base fight and building events have methods of
 * their own that add profile values to their arguments. Parameters that are missing or cannot be
 * read are replaced by fallbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AppmetricaManager.h"

using servicestest::ServicesTest;

namespace {

class AnalyticsJsonText : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        json = GameServices::Install(std::make_unique<RecordingJsonAnalyticsService>());
        MainValues& profile = UseProfile(7, 7);
        // Appears in the campaign texts as tank_id 3, one more than the level stored here.
        profile.currentTank->level = 2;
        profile.fightCountBasecamp = 5;
        reporter = engine::GameObject::Create("Metrica")->AddComponent<AppmetricaManager>();
    }

    // The JSON text of the one event the call reported.
    template <class F> std::string Reported(F call) {
        // Cleared first, so the count of one below covers this call alone.
        json->events.clear();
        call();
        EXPECT_EQ(json->events.size(), 1u);
        // The expectation above does not stop the test, and back() on an empty vector is
        // undefined, so an empty list gives an empty text.
        return json->events.empty() ? std::string() : json->events.back().jsonText;
    }

    RecordingJsonAnalyticsService* json = nullptr;
    AppmetricaManager* reporter = nullptr;
};

} // namespace

TEST_F(AnalyticsJsonText, CampaignEventsFromTheirTables) {
    struct Case {
        const char* what;
        const char* event;
        AnalyticsParams table;
        const char* text;
    };
    // The rows cover how table values are turned into JSON. Whole numbers stored as text are
    // written as numbers, so "31" becomes 31. A result that is not text becomes "unknown", and an
    // ad_type that is not text becomes an empty string. The continue ad with level 4 in its table
    // is reported with level 5, while an ad without a level takes the profile's 7.
    const Case cases[] = {
        {"start", "level_start", {{"level_number", 7}}, R"({"level_number":7,"time":0,"tank_id":3})"},
        {"win", "level_finish", {{"level_number", 7}, {"result", "win"}, {"time", 31}},
         R"({"level_number":7,"result":"win","time":31,"tank_id":3})"},
        {"stored strings of a closed game", "level_finish", {{"level_number", "7"}, {"result", "game_closed"}, {"time", "31"}},
         R"({"level_number":7,"result":"game_closed","time":31,"tank_id":3})"},
        {"result that is not a text", "level_finish", {{"level_number", 7}, {"result", 5}, {"time", 31}},
         R"({"level_number":7,"result":"unknown","time":31,"tank_id":3})"},
        {"watched continue ad", "video_ads_watch",
         {{"ad_type", "rewarded"}, {"placement", "continue_level"}, {"result", "watched"}, {"level_number", 4}},
         R"({"ad_type":"rewarded","placement":"continue_level","result":"watched","level_number":5})"},
        {"ad without a level", "video_ads_watch", {{"ad_type", "interstitial"}, {"placement", "interstitial_ad"}, {"result", "failed"}},
         R"({"ad_type":"interstitial","placement":"interstitial_ad","result":"failed","level_number":7})"},
        {"texts are escaped", "video_ads_watch", {{"ad_type", 3}, {"placement", "a\"b\\c\n"}, {"result", "watched"}},
         R"({"ad_type":"","placement":"a\"b\\c\n","result":"watched","level_number":7})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Reported([&] { reporter->SendEvent(c.event, c.table); }), c.text);
        EXPECT_EQ(json->events.back().name, c.event);
    }
    // Replacing a value of the wrong type, such as result 5 or ad_type 3, is silent, and so is
    // filling in an ad's missing level.
    EXPECT_EQ(log.Count("AppmetricaManager"), 0) << "nothing above was missing";
    // The last row's event is still recorded, so without this the check that "main_window" sends
    // nothing would fail.
    json->events.clear();
    reporter->SendEvent("main_window", AnalyticsParams{{"level_number", 7}});
    EXPECT_TRUE(json->events.empty());
}

TEST_F(AnalyticsJsonText, MissingOrBadParametersFallBackAndAreLogged) {
    // Neither text can be read as a whole: "seven" has no digits and "1e400x" ends in a letter.
    // Both become 0, and the missing result becomes "unknown", with one log line for each of the
    // three.
    EXPECT_EQ(Reported([&] { reporter->SendEvent("level_finish", AnalyticsParams{{"level_number", "seven"}, {"time", "1e400x"}}); }),
              R"({"level_number":0,"result":"unknown","time":0,"tank_id":3})");
    EXPECT_EQ(log.Count("\"level_number\" is not a whole number"), 1);
    EXPECT_EQ(log.Count("has no \"result\""), 1);
    EXPECT_EQ(log.Count("\"time\" is not a number"), 1);
    EXPECT_EQ(Reported([&] { reporter->SendEvent("video_ads_watch", AnalyticsParams{}); }),
              R"({"ad_type":"","placement":"","result":"unknown","level_number":7})");
    // The three are ad_type, placement and result. The level is absent too, but it comes from the
    // profile without a log line.
    EXPECT_EQ(log.Count("\"video_ads_watch\" has no"), 3);
}

TEST_F(AnalyticsJsonText, BaseFightEvents) {
    // With no squad source set the fight counts as "Attack" and "medium", and with no start before
    // it level_id is -1. The finish text has spaces after its colons and before the closing brace,
    // unlike the start text, and the comparison covers them.
    EXPECT_EQ(Reported([&] { reporter->SendFightBaseFinish(false); }),
              R"({"core_level_num": 7,"type": "Attack","fight_num": 5,"difficulty": "medium","good_triggered": 0,"bad_triggered": 0,"level_id": -1,"win": false        })")
        << "no gate controller and no start";

    // The true in the second field turns the difficulty from "medium" to "hard", and the name
    // becomes the type.
    AppmetricaManager::SetEnemySquadSource([] { return AppmetricaManager::EnemySquadInfo{"Revenge", true}; });
    EXPECT_EQ(Reported([&] { reporter->SendFightBaseStart(12); }),
              R"({"core_level_num":7,"type":"Revenge","fight_num":5,"difficulty":"hard","good_triggered":0,"bad_triggered":0,"level_id":12})");
    EXPECT_EQ(reporter->fightLevelStart, 12);
    AppmetricaManager::SetGateCountsSource([] { return std::optional(AppmetricaManager::GateCounts{2, 1}); });
    // Changed between start and finish to show that the finish reads the profile again: it reports
    // fight 6, although the start reported 5.
    MainValues::mv()->fightCountBasecamp = 6;
    EXPECT_EQ(Reported([&] { reporter->SendFightBaseFinish(true); }),
              R"({"core_level_num": 7,"type": "Revenge","fight_num": 6,"difficulty": "hard","good_triggered": 2,"bad_triggered": 1,"level_id": 12,"win": true        })");
    // The start kept level 12 for the finish to report as level_id. The finish then puts back -1,
    // so a later finish without a start cannot repeat the 12.
    EXPECT_EQ(reporter->fightLevelStart, -1);
}

TEST_F(AnalyticsJsonText, BuildingEvents) {
    EXPECT_EQ(Reported([&] { reporter->BuildingComplete("arsenal"); }), R"({"name": "arsenal","level_number": 7})");
    EXPECT_EQ(json->events.back().name, "building_complete");
    // "level" is the argument, while "level_number" is the profile's campaign level.
    EXPECT_EQ(Reported([&] { reporter->BuildingUpgrade("storage", 3); }), R"({"name": "storage","level": 3,"level_number": 7})");
    EXPECT_EQ(json->events.back().name, "building_upgrade");
}
