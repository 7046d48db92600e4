#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/core/services/IAdMediationService.h"

class AdsUnit;
class GameSettings;

// One ad format's unit as AdsUnit keeps it loaded: its unit id from the game settings, its load
// requests, and the back-off after failed loads (the next load waits 2^min(6, n) seconds after n
// failures in a row). The interstitial and the rewarded unit differ only in the row of the
// table that describes them.
class AdFormatLoader {
public:
    // What tells one format's unit from the other.
    struct Row {
        AdFormat format;
        const char* unitSetting;                            // the settings key, for the log
        std::optional<std::string> GameSettings::*unitId;   // the unit id in the game settings
        const char* loadOperation;                          // AdsUnit's operation that loads it
        int AdsUnit::*retryAttempt;                         // consecutive failed loads
        bool AdsUnit::*clicked;                             // the ad on screen was tapped
        void (*onHidden)(AdsUnit& ads);                     // the ad closed
        void (*onReward)(AdsUnit& ads);                     // the reward was granted; null when none
    };

    static constexpr int maxRetryExponent = 6; // the back-off stops growing at 64 s

    explicit AdFormatLoader(const Row& row) : row_(row) {}

    // The unit id; empty when the settings lack it.
    [[nodiscard]] std::string Unit() const;
    [[nodiscard]] bool IsSetUp() const { return setUp_; }
    [[nodiscard]] bool IsReady() const;

    // Subscribes the unit's handlers and asks for its first ad, once; refused (logged) without a
    // unit id in the settings.
    void SetUp(AdsUnit& ads);
    void Load() const;
    // Forgets every handler (AdsUnit goes).
    void Clear() { subscriptions_.clear(); }

private:
    void ScheduleRetry(AdsUnit& ads, int attempt) const;

    Row row_;
    bool setUp_ = false;
    std::vector<engine::ScopedSubscription> subscriptions_;
};
