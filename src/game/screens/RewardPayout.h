#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

struct MainValues;

// The one way every reward screen pays and leaves: a coin claim and, beside it, an oil claim,
// each flying its icons and counting the profile's balance up over 0.5 s while its reward text
// counts down; 0.8 s after the coin count-up starts the result is reported, the screen is
// covered and, 0.25 s later, its window hides and the game goes on to the next level.
//
// It latches on the first exit (a payout or a leave without one): later presses, a late ad
// answer or a second exit change nothing, so a screen pays once and moves on once.
class RewardPayout {
public:
    static constexpr float countSeconds = 0.5f;
    static constexpr float reportSeconds = 0.8f; // from the start of the coin count-up
    static constexpr float coverSeconds = 0.25f;
    static constexpr int plainCoinIcons = 5;
    static constexpr int oilIcons = 5;

    struct CoinClaim {
        int amount = 0;
        int icons = plainCoinIcons;
        engine::Ref<engine::Transform> from;
        engine::Ref<engine::Transform> to;
        engine::Ref<engine::Text> countDown; // shows what is left to count, with `prefix`
        std::string prefix;
        std::string category = "level_win_reward"; // "soft_currency" report
        std::string item = "money";
        int multiplier = 1; // "result_window" report
    };
    struct OilClaim {
        int amount = 0;
        engine::Ref<engine::Transform> from;
        engine::Ref<engine::Transform> to;
        engine::Ref<engine::Text> countDown;
    };

    // Takes the one exit; false (and nothing changes) when it was taken before.
    bool Latch();
    [[nodiscard]] bool Latched() const { return latched_; }

    // Pays both claims and leaves through `window`. `beforeCover` runs when the result is reported.
    // Call after a successful Latch().
    void Pay(engine::GameObject* window, const CoinClaim& coins, const OilClaim& oil, std::function<void()> beforeCover = {});
    // Leaves without paying: covers the screen, fades `window` out, hides it and goes on.
    // Call after a successful Latch().
    void Leave(engine::GameObject* window);

    // The amount a claim pays: 0 counts as 1.
    [[nodiscard]] static int Prize(int amount) { return amount == 0 ? 1 : amount; }

    // What a claim does to the profile, as pure steps (the count-ups' tweens and the fuzz target
    // both run them). Balances saturate at the edges of int: a player's edited file may hold any.
    // The balance a claim of `prize` coins brings the profile to, kept in coinsCheck meanwhile.
    [[nodiscard]] static int ExpectedCoins(const MainValues& profile, int prize);
    // The coin count-up `counted` coins in, from a balance of `start`.
    static void CountCoins(MainValues& profile, int start, int counted);
    // The oil count-up `counted` barrels in, from `start`, held to the storage when it has one.
    static void CountOil(MainValues& profile, int start, int counted);

private:
    static void ClaimOil(engine::GameObject* window, const OilClaim& oil);
    static void Cover();
    static void HideAndGoOn(const engine::Ref<engine::GameObject>& window);

    bool latched_ = false;
};
