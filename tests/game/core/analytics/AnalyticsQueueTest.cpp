/*
 * Checks how AnalyticsSend keeps events until a service is ready and then delivers them in order.
 * Campaign events go to the JSON service at once, while the app-event service and the event
 * analytics service have separate backlogs. The first opens after a successful FinishInit, the
 * second after SetFirebaseReady(true), and a frame then flushes what has waited. The fixture
 * installs recording services and leaves the app-event start unanswered, so each test decides when
 * a service becomes ready.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppmetricaManager.h"

using servicestest::ServicesTest;
using Texts = std::vector<std::pair<std::string, std::string>>;

namespace {

class AnalyticsQueues : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        appEvents = GameServices::Install(std::make_unique<RecordingAppEventService>());
        eventAnalytics = GameServices::Install(std::make_unique<RecordingEventAnalyticsService>());
        jsonAnalytics = GameServices::Install(std::make_unique<RecordingJsonAnalyticsService>());
        MainValues& profile = UseProfile(4, 4);
        profile.level_count = 6;
        profile.coins = 350;
        // Reported as playtime 59: the fraction is cut off, not rounded up to 60.
        profile.globalTimer = 59.9f;
        auto* object = engine::GameObject::Create("Analytics");
        object->AddComponent<AppmetricaManager>();
        sender = object->AddComponent<AnalyticsSend>();
        Frame(); // the first frame asks the app-event service to initialise
    }

    [[nodiscard]] std::vector<std::string> AppEventNames() const {
        std::vector<std::string> names;
        for (const auto& e : appEvents->events) names.push_back(e.name);
        return names;
    }

    RecordingAppEventService* appEvents = nullptr;
    RecordingEventAnalyticsService* eventAnalytics = nullptr;
    RecordingJsonAnalyticsService* jsonAnalytics = nullptr;
    AnalyticsSend* sender = nullptr;
};

// The parameters added behind an event's own ones, with the values SetUp gave the profile. The
// event analytics service gets them as text, and the comparisons depend on this order.
const Texts kCommon{{"level_count", "6"}, {"soft_balance", "350"}, {"payer", "False"}, {"playtime", "59"}};

// Takes its first list by value, so it can append to that copy and return it. The common
// parameters must come last, because vectors compare in order.
Texts Joined(Texts own, const Texts& common) {
    own.insert(own.end(), common.begin(), common.end());
    return own;
}

} // namespace

TEST_F(AnalyticsQueues, EventsSentBeforeReadyArriveInOrderWithTheirTables) {
    // The start has been requested but not answered, so the events below have to wait.
    ASSERT_EQ(appEvents->initRequests, 1);
    // Kept in a variable so it can be edited after sending. A queue that only referred to it would
    // deliver the edited result.
    AnalyticsParams callerTable{{"level_number", 4}, {"result", "win"}, {"time", 31}};
    sender->SendEvent("technical", AnalyticsParams{{"step_name", "01_start_load_game"}, {"first_start", 1}});
    sender->SendEvent("level_finish", callerTable);
    callerTable.Set("result", "changed after sending");
    sender->SendEvent("rate_us");
    sender->SendEvent("soft_currency", AnalyticsParams{{"category", "buy"}, {"item_id", "pattern_3"}, {"value", -250.5f}});
    // A frame with neither service ready must deliver nothing, and the checks after FinishInit
    // show that it loses nothing either.
    Frame();
    EXPECT_TRUE(appEvents->events.empty());
    EXPECT_TRUE(eventAnalytics->events.empty());

    appEvents->FinishInit(true);
    EXPECT_EQ(appEvents->activations, 1);
    Frame();
    EXPECT_EQ(AppEventNames(), (std::vector<std::string>{"rate_us", "technical", "level_finish", "soft_currency"}))
        << "name-only events flush before the tables, each queue in the order sent";
    EXPECT_TRUE(eventAnalytics->events.empty()) << "the event analytics service is still waiting for the ad start-up";

    // Opens the second backlog. It still holds all four events, although the app-event service has
    // already received its own.
    AnalyticsSend::SetFirebaseReady(true);
    Frame();
    ASSERT_EQ(eventAnalytics->events.size(), 4u);
    const auto& fire = eventAnalytics->events;
    EXPECT_EQ(fire[0].name, "rate_us");
    EXPECT_TRUE(fire[0].parameters.empty());
    EXPECT_EQ(RecordingEventAnalyticsService::Texts(fire[1]), (Texts{{"step_name", "01_start_load_game"}, {"first_start", "1"}}))
        << "\"technical\" carries only its own parameters";
    EXPECT_EQ(RecordingEventAnalyticsService::Texts(fire[2]),
              Joined({{"level_number", "4"}, {"result", "win"}, {"time", "31"}}, kCommon))
        << "the queued table is the one sent, not the caller's later edit";
    EXPECT_EQ(RecordingEventAnalyticsService::Texts(fire[3]),
              Joined({{"category", "buy"}, {"item_id", "pattern_3"}, {"value", "-250.5"}}, kCommon));
    // Index 2 is "level_finish", since "rate_us" has moved to the front. std::get throws if the
    // value is held as another type, so a playtime turned into text would fail here.
    EXPECT_EQ(std::get<int>(*appEvents->events[2].parameters.Find("playtime")), 59) << "the app-event service keeps the types";
}

TEST_F(AnalyticsQueues, TheJsonServiceSeesTheTableAsTheCallerBuiltIt) {
    sender->SendEvent("level_start", AnalyticsParams{{"level_number", 4}, {"level_count", 2}});
    sender->SendEvent("main_window", AnalyticsParams{{"level_number", 4}});
    ASSERT_EQ(jsonAnalytics->events.size(), 1u) << "only the three campaign events are JSON events";
    // Neither the caller's level_count nor the common parameters appear here. The JSON text takes
    // just its own keys from the table and adds tank_id.
    EXPECT_EQ(jsonAnalytics->events[0].jsonText, R"({"level_number":4,"time":0,"tank_id":1})");
    appEvents->FinishInit(true);
    Frame();
    // Both events carry a table and share one queue, so the first one sent is at index 0.
    const AnalyticsParams& seen = appEvents->events[0].parameters;
    // The profile's level_count is 6, so a common value written over the caller's would show up as
    // 6.
    EXPECT_EQ(std::get<int>(*seen.Find("level_count")), 2) << "a level_count the caller set is kept";
}

TEST_F(AnalyticsQueues, AServiceThatBecameReadyGetsItsBacklogBeforeANewEvent) {
    appEvents->FinishInit(true);
    Frame();
    sender->SendEvent("first", AnalyticsParams{});
    AnalyticsSend::SetFirebaseReady(true);
    // No frame runs after the service became ready, so this call itself has to send the waiting
    // "first" before its own event.
    sender->SendEvent("second", AnalyticsParams{});
    ASSERT_EQ(eventAnalytics->events.size(), 2u);
    EXPECT_EQ(eventAnalytics->events[0].name, "first");
    EXPECT_EQ(eventAnalytics->events[1].name, "second");
}

TEST_F(AnalyticsQueues, AFailedAppEventStartKeepsItsEventsQueued) {
    sender->SendEvent("level_start", AnalyticsParams{{"level_number", 4}});
    appEvents->FinishInit(false);
    EXPECT_EQ(log.Count("AnalyticsSend: the app-event service failed to initialise"), 1);
    Frame();
    // The frame would have flushed the queue if a failed start counted as ready.
    EXPECT_TRUE(appEvents->events.empty());
    EXPECT_EQ(appEvents->activations, 0);
}

TEST_F(AnalyticsQueues, ASecondSenderRemovesItsOwnObject) {
    // A Ref turns false once its object is destroyed, whereas a plain pointer would dangle and
    // could not be tested.
    const engine::Ref<engine::GameObject> second(engine::GameObject::Create("Analytics2"));
    second->AddComponent<AnalyticsSend>();
    Frame();
    EXPECT_FALSE(second);
    // The sender that came first stays the shared instance; the second must not replace it on its
    // way out.
    EXPECT_EQ(AnalyticsSend::analytics(), sender);
}
