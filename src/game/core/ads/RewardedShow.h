#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AdsUnit;

// The rewarded ad a screen asks for: its show with the one-shot handlers of this show, the
// unit's reward and close, and the watchdog that gives the caller its buttons back when the ad
// never reports.
class RewardedShow {
public:
    using ResultFunc = std::function<void(bool)>;

    static constexpr float watchdogSeconds = 2.0f; // game clock

    void Show(AdsUnit& ads, ResultFunc resultFunc, const std::string& placement, std::function<void()> buttonsAction);
    // The ad on screen reported back: the reward (true) or its end without one (false).
    void End(AdsUnit& ads, const ResultFunc& resultFunc, bool result);
    // The unit's own handlers: the reward was granted; the ad closed.
    static void OnReward(AdsUnit& ads);
    static void OnClosed(AdsUnit& ads);
    void Clear() { oneShots_.clear(); }

private:
    static engine::Routine Watchdog(engine::Ref<AdsUnit> ads, std::function<void()> buttonsAction);

    std::vector<engine::ScopedSubscription> oneShots_; // the rewarded ad on screen
    engine::RoutineHandle watchdog_;
};
