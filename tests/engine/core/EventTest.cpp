#include <gtest/gtest.h>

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
