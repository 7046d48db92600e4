/*
 * Drives ABConfig with a hand-set clock and a remote config service whose steps finish only when a
 * test completes them. That lets each test place the end of the fetch or the activation before, at
 * or after the two-second limit. The usual path is StartConfig, then values put into the service,
 * a clock move, the completions, and sometimes frames that let the time limit take effect. The
 * checks cover the loading result, the values read, the service's request counters and the log.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/remoteconfig/ABConfig.h"

using servicestest::ServicesTest;
using Result = ABConfig::LoadingResultType;

namespace {

class RemoteConfigWindow : public ServicesTest {
protected:
    // The manual service is installed after the base set-up and before any ABConfig exists, so the
    // component finds it from the start. The pointer kept here does not own the service.
    void SetUpWorld() override {
        ServicesTest::SetUpWorld();
        remote = GameServices::Install(std::make_unique<ManualRemoteConfigService>());
    }

    // The first scene's ABConfig, woken and past its first frame, with the defaults taken and
    // the fetch requested at clock time 0.
    ABConfig& StartConfig() {
        config = engine::GameObject::Create("Remote")->AddComponent<ABConfig>();
        EXPECT_TRUE(remote->CompleteSetDefaults());
        return *config;
    }

    ManualRemoteConfigService* remote = nullptr;
    ABConfig* config = nullptr;
};

} // namespace

TEST_F(RemoteConfigWindow, FetchIsActivatedOnlyInsideTheWindow) {
    struct Case {
        double arrivesAt;
        bool activated;
    };
    // The limit itself is outside the window: 1.9 activates, 2.0 does not. No frame runs between
    // moving the clock and completing the fetch, so the outcome must come from the time at which
    // the fetch arrives.
    for (const Case c : {Case{0.0, true}, Case{1.9, true}, Case{2.0, false}, Case{2.5, false}}) {
        SCOPED_TRACE(c.arrivesAt);
        // Each case needs its own world: the request counter is compared with exactly 0 or 1, and
        // a second ABConfig beside a living one would remove itself.
        NewWorld();
        clock->Set(0.0);
        StartConfig();
        remote->SetFetchedValue("tank_health", "2000");
        clock->Set(c.arrivesAt);
        ASSERT_TRUE(remote->CompleteFetch(RemoteFetchStatus::Success));
        EXPECT_EQ(remote->activateRequests, c.activated ? 1 : 0);
        // Called in the late cases too, where no activation was requested; the config must still
        // not report one.
        remote->CompleteActivate();
        EXPECT_EQ(config->IsFetchedAndActivated(), c.activated);
    }
}

TEST_F(RemoteConfigWindow, ReadBeforeTheDecisionIsTheDefaultAndCachesNothing) {
    ABConfig& ab = StartConfig();
    remote->SetActiveValue("tank_health", "2000");
    EXPECT_EQ(ab.GetFloat(ABConfigKeys::tank_health), 1500.0f);
    EXPECT_EQ(remote->valueReads, 0) << "nothing is asked of the service before the decision";
    EXPECT_FALSE(ab.LoadingResult().has_value());

    // No fetch has completed, so running out of time is what brings the decision. DefaultsSet does
    // not stop reads from reaching the service: the active value 2000 is returned, not the
    // built-in 1500.
    clock->Set(2.0);
    Frame();
    Frame();
    ASSERT_EQ(ab.LoadingResult(), Result::DefaultsSet);
    EXPECT_EQ(ab.GetFloat(ABConfigKeys::tank_health), 2000.0f) << "the earlier read left no cached default behind";
}

TEST_F(RemoteConfigWindow, FirstReadAfterTheDecisionIsKeptForTheProcess) {
    ABConfig& ab = StartConfig();
    remote->SetFetchedValue("tank_health", "2000");
    remote->SetFetchedValue("tank_damage", "700");
    clock->Set(1.0);
    remote->CompleteFetch(RemoteFetchStatus::Success);
    // The window closes before the activation that was asked for inside it completes.
    clock->Set(2.0);
    Frame();
    Frame();
    ASSERT_EQ(ab.LoadingResult(), Result::DefaultsSet);
    // This read is what fixes tank_health at 1500 for the rest of the test; tank_damage is
    // deliberately left unread until the activation completes.
    EXPECT_EQ(ab.GetFloat(ABConfigKeys::tank_health), 1500.0f);

    // A late activation still upgrades the result from DefaultsSet to FetchedAndActivated, so the
    // first decision is not final.
    remote->CompleteActivate();
    EXPECT_EQ(ab.LoadingResult(), Result::FetchedAndActivated);
    EXPECT_TRUE(ab.IsFetchedAndActivated());
    EXPECT_EQ(ab.GetFloat(ABConfigKeys::tank_health), 1500.0f) << "a key read before the activation keeps its value";
    EXPECT_EQ(ab.GetFloat(ABConfigKeys::tank_damage), 700.0f) << "a key first read afterwards gets the activated value";

    const int readsSoFar = remote->valueReads;
    remote->SetActiveValue("tank_damage", "999");
    EXPECT_EQ(ab.GetFloat(ABConfigKeys::tank_damage), 700.0f);
    EXPECT_EQ(remote->valueReads, readsSoFar) << "a cached key is not asked for again";
}

TEST_F(RemoteConfigWindow, SubscribersHearTheDecisionExactlyOnce) {
    ABConfig& ab = StartConfig();
    std::vector<std::string> heard;
    ab.SubscribeToLoadingCompleted([&](Result r) { heard.push_back("early " + std::string(ToString(r))); });
    clock->Set(0.5);
    remote->CompleteFetch(RemoteFetchStatus::Success);
    remote->CompleteActivate();
    EXPECT_TRUE(log.Count("Remote data loaded and ready for use. Last fetch time 2024-01-01 00:00:00.") == 1);
    // Extra frames give a repeated notification the chance to show up; the exact list comparison
    // below would catch it.
    for (int i = 0; i < 5; ++i) Frame();
    ab.SubscribeToLoadingCompleted([&](Result r) { heard.push_back("late " + std::string(ToString(r))); });
    EXPECT_EQ(heard, (std::vector<std::string>{"early FetchedAndActivated", "late FetchedAndActivated"}))
        << "the late subscriber is called before Subscribe returns";
}

TEST_F(RemoteConfigWindow, WithNoNetworkTheDefaultsAreDecidedAfterTheWindow) {
    ABConfig& ab = StartConfig();
    EXPECT_EQ(remote->fetchRequests, 1);
    EXPECT_FALSE(remote->lastCacheAge.has_value()) << "the service's own cache age unless zeroCacheTimeSpan";
    // A failed fetch does not end the wait early: the result is still decided by the clock, at
    // about two seconds.
    remote->CompleteFetch(RemoteFetchStatus::Failure);
    EXPECT_EQ(log.Count("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 1);
    int frames = 0;
    // The cap of 300 frames, 30 seconds at 0.1 each, keeps the test from hanging if no decision
    // comes.
    while (!ab.LoadingResult() && frames < 300) {
        Frame(0.1f);
        ++frames;
    }
    EXPECT_EQ(ab.LoadingResult(), Result::DefaultsSet);
    // The tolerance is just over one 0.1 frame, as the decision can fall on the first frame past
    // the limit.
    EXPECT_NEAR(clock->NowSeconds(), 2.0, 0.11);
    EXPECT_EQ(remote->activateRequests, 0);
}

TEST_F(RemoteConfigWindow, UnfinishedFetchIsLoggedAndNotActivated) {
    StartConfig();
    // The status says Success, yet the unfinished task alone must block activation, even though
    // the clock is still inside the window.
    remote->CompleteFetch(RemoteFetchStatus::Success, /*taskFinished=*/false);
    EXPECT_EQ(log.Count("Retrieval hasn't finished."), 1);
    EXPECT_EQ(remote->activateRequests, 0);
}

TEST_F(RemoteConfigWindow, ZeroCacheTimeSpanAsksForFreshValues) {
    auto* object = engine::GameObject::Create("Remote");
    auto* ab = object->AddComponent<ABConfig>();
    // Set after the component is added but before the defaults complete. It still takes effect
    // because the fetch, which carries the cache age, is requested only after that completion.
    ab->zeroCacheTimeSpan = true;
    remote->CompleteSetDefaults();
    EXPECT_EQ(remote->lastCacheAge, 0.0);
    ASSERT_EQ(remote->defaults.size(), 24u);
    // Defaults are handed over as text in a fixed order, so these checks pin both the position and
    // the spelling.
    EXPECT_EQ(remote->defaults[2], (std::pair<std::string, std::string>{"tank_reload", "1.89"}));
    EXPECT_EQ(remote->defaults[10], (std::pair<std::string, std::string>{"interstitial_lose_off", "false"}));
}

TEST_F(RemoteConfigWindow, SecondInstanceRemovesItselfAndTheFirstStaysInCharge) {
    ABConfig& first = StartConfig();
    auto* secondObject = engine::GameObject::Create("Remote2");
    // Held through a Ref because it tests false once the component is destroyed, where a raw
    // pointer would dangle. The log line is expected at once, the destruction only after a frame.
    const engine::Ref<ABConfig> second(secondObject->AddComponent<ABConfig>());
    EXPECT_EQ(log.Count("ABConfig: a second ABConfig"), 1);
    Frame();
    EXPECT_FALSE(second) << "the duplicate is destroyed";
    EXPECT_EQ(ABConfig::Instance(), &first);
}
