#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"

using namespace engine;

TEST(Events, HandlersRunInSubscriptionOrder) {
    Action<int> shot;
    std::vector<int> order;
    const auto a = shot.Add([&](int v) { order.push_back(v * 10 + 1); });
    const auto b = shot.Add([&](int v) { order.push_back(v * 10 + 2); });
    shot.Invoke(1);
    shot.Remove(a);
    shot.Invoke(2);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 22}));
    (void)b;
}

TEST(Events, AddAndRemoveDuringDispatchAreSafe) {
    Action<> alarm;
    std::vector<std::string> order;
    SubscriptionId second = 0;
    SubscriptionId self = 0;
    self = alarm.Add([&] {
        order.push_back("first");
        alarm.Remove(self);
        alarm.Remove(second);
        (void)alarm.Add([&] { order.push_back("late"); });
    });
    second = alarm.Add([&] { order.push_back("second"); });
    alarm.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first"})) << "removed handlers skip, added ones wait";
    alarm.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(alarm.Count(), 1u);
}

TEST(Events, ScopedSubscriptionLeavesOnScopeExit) {
    Action<> e;
    int calls = 0;
    {
        ScopedSubscription sub(e, [&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
}

// The owner of an event may go first (a service replaced, a world torn down): a subscription
// that outlives it must neither touch the freed event nor fail to end.
TEST(Events, ScopedSubscriptionOutlivingItsEventDoesNothing) {
    int calls = 0;
    ScopedSubscription outlives;
    {
        auto e = std::make_unique<Action<>>();
        outlives = ScopedSubscription(*e, [&] { ++calls; });
        e->Invoke();
    }
    outlives.Reset();
    ScopedSubscription ended;
    {
        Action<> e;
        ended = ScopedSubscription(e, [&] { ++calls; });
    }
    EXPECT_EQ(calls, 1);
}

// A copy of an event has the handlers but a liveness of its own, so a subscription ends on the
// event it was made on even when a copy lives on.
TEST(Events, ACopiedEventKeepsItsOwnSubscriptions) {
    auto original = std::make_unique<Action<>>();
    int calls = 0;
    ScopedSubscription sub(*original, [&] { ++calls; });
    const Action<> copy = *original;
    original.reset();
    sub.Reset();
    Action<> again = copy;
    again.Invoke();
    EXPECT_EQ(calls, 1) << "the copy took the handler along";
}

namespace {
class Siren {
public:
    Event<Siren> sounded;
    void Sound() { sounded.Invoke(); }
};
} // namespace

TEST(Events, OwnedEventIsRaisedByItsOwner) {
    Siren siren;
    int heard = 0;
    (void)siren.sounded.Add([&] { ++heard; });
    siren.Sound();
    EXPECT_EQ(heard, 1);
}
