#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

class AdsUnit;

// The interstitial between levels: whether the rules let one show now (developer and no-ads
// flags, first level, time since the last ad), the show itself and its one-shot handlers.
class InterstitialShow {
public:
    using ResultFunc = std::function<void(bool)>;

    // Raised when an interstitial is about to show: the level music goes silent.
    [[nodiscard]] static engine::Event<InterstitialShow>& Starting();

    // resultFunc always runs: true when the rules skip the ad, false after it showed or failed.
    void Show(AdsUnit& ads, ResultFunc resultFunc);
    // The ad closed (watched or tapped) or could not be shown.
    void End(AdsUnit& ads, const ResultFunc& resultFunc, const std::string& result);
    void Clear() { oneShots_.clear(); }

private:
    std::vector<engine::ScopedSubscription> oneShots_; // the interstitial on screen
};
