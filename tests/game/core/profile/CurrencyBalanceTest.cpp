/*
 * Checks the arithmetic of the currency balance kept in the current profile: what spending, adding
 * and setting do with ordinary, negative and extreme amounts, and what happens for an unknown
 * currency or without a profile. Each test changes the balance through the manager and compares it
 * with the profile's own field, so the two views have to agree.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/profile/CurrencyManager.h"
#include "game/core/profile/MainValues.h"

namespace {

class CurrencyBalance : public testing::Test {
protected:
    // A fresh profile for each test, with 210 coins and no oil, the values the later checks rely
    // on.
    void SetUp() override { MainValues::SetMv(std::make_unique<MainValues>()); }

    engine::World world;
};

// A value that is neither Money nor Oil, as a damaged or newer setting might hold.
const Currency unknownCurrency = static_cast<Currency>(7);

} // namespace

TEST_F(CurrencyBalance, ChangesFollowTheRulesOfEachOperation) {
    struct Case {
        const char* name;
        int coins;
        std::function<void()> change;
        int expectedCoins;
    };
    // The operations differ on negative amounts: spending -25 raises 100 to 125, adding -5 does
    // nothing, and setting -5 stores 0. Results stay between 0 and INT_MAX. Spending INT_MIN is
    // the hard case, since its negation does not fit into an int; 5 plus that amount has to end at
    // INT_MAX and not wrap.
    const std::vector<Case> cases = {
        {"spend more than the balance", 100, [] { CurrencyManager::Spend(Currency::Money, 150); }, 0},
        {"spend part", 100, [] { CurrencyManager::Spend(Currency::Money, 40); }, 60},
        {"spend a negative amount", 100, [] { CurrencyManager::Spend(Currency::Money, -25); }, 125},
        {"add", 100, [] { CurrencyManager::Add(Currency::Money, 5); }, 105},
        {"add 0", 100, [] { CurrencyManager::Add(Currency::Money, 0); }, 100},
        {"add a negative amount", 100, [] { CurrencyManager::Add(Currency::Money, -5); }, 100},
        {"set", 100, [] { CurrencyManager::Set(Currency::Money, 7); }, 7},
        {"set a negative amount", 100, [] { CurrencyManager::Set(Currency::Money, -5); }, 0},
        {"add past INT_MAX", INT_MAX - 10, [] { CurrencyManager::Add(Currency::Money, 100); }, INT_MAX},
        {"spend INT_MIN", 5, [] { CurrencyManager::Spend(Currency::Money, INT_MIN); }, INT_MAX},
        {"spend INT_MAX", 5, [] { CurrencyManager::Spend(Currency::Money, INT_MAX); }, 0},
        {"value record", 100, [] { CurrencyManager::Spend(CurrencyValue(Currency::Money, 30)); }, 70},
        {"other currency", 100, [] { CurrencyManager::Add(CurrencyValue(Currency::Oil, 30)); }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainValues::mv()->coins = c.coins;
        c.change();
        EXPECT_EQ(MainValues::mv()->coins, c.expectedCoins);
        EXPECT_EQ(CurrencyManager::Get(Currency::Money), c.expectedCoins);
    }
}

TEST_F(CurrencyBalance, OilHasTheSameRules) {
    MainValues::mv()->oilBarrels = 10;
    // Adding a negative amount is ignored, while setting one below stores 0, so the order here
    // shows both rules on one balance.
    CurrencyManager::Add(Currency::Oil, -5);
    EXPECT_EQ(MainValues::mv()->oilBarrels, 10);
    CurrencyManager::Set(CurrencyValue(Currency::Oil, -5));
    EXPECT_EQ(MainValues::mv()->oilBarrels, 0);
    CurrencyManager::Add(CurrencyValue(Currency::Oil, 12));
    EXPECT_EQ(CurrencyManager::Get(Currency::Oil), 12);
    // The coins still have their starting value, so none of the oil changes reached the other
    // currency.
    EXPECT_EQ(MainValues::mv()->coins, 210);
}

TEST_F(CurrencyBalance, HasEnoughTreatsZeroAndLessAsAlwaysEnough) {
    // An empty balance still covers a price of 0 or less, which keeps free items obtainable for a
    // player with nothing.
    MainValues::mv()->coins = 0;
    EXPECT_TRUE(CurrencyManager::HasEnough(Currency::Money, 0));
    EXPECT_TRUE(CurrencyManager::HasEnough(Currency::Money, -3));
    EXPECT_FALSE(CurrencyManager::HasEnough(Currency::Money, 1));
    MainValues::mv()->coins = 50;
    EXPECT_TRUE(CurrencyManager::HasEnough(Currency::Money, 50));
    EXPECT_FALSE(CurrencyManager::HasEnough(Currency::Money, 51));
}

TEST_F(CurrencyBalance, UnknownCurrencyReadsZeroAndCannotChange) {
    CurrencyManager::Add(unknownCurrency, 10);
    CurrencyManager::Set(unknownCurrency, 10);
    CurrencyManager::Spend(unknownCurrency, -10);
    EXPECT_EQ(CurrencyManager::Get(unknownCurrency), 0);
    EXPECT_FALSE(CurrencyManager::HasEnough(unknownCurrency, 1));
    // A price of 0 is enough even here, so the rule for free items goes before the question of
    // which currency it is.
    EXPECT_TRUE(CurrencyManager::HasEnough(unknownCurrency, 0));
    EXPECT_EQ(MainValues::mv()->coins, 210);
    EXPECT_EQ(MainValues::mv()->oilBarrels, 0);
}

TEST_F(CurrencyBalance, NoProfileMeansNoBalance) {
    // Without a profile the add must simply do nothing, and reading gives 0 instead of following a
    // null pointer.
    MainValues::SetMv(nullptr);
    CurrencyManager::Add(Currency::Money, 10);
    EXPECT_EQ(CurrencyManager::Get(Currency::Money), 0);
    EXPECT_FALSE(CurrencyManager::HasEnough(Currency::Money, 1));
}
