#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/hero/catalogue/HeroStats.h"
#include "game/hero/catalogue/HeroTanks.h"

using Perks = HeroTankRecords::Perks;

// Health and damage: base plus a percent per perk, taken in single precision and rounded with
// halves to the even number; far outside the int range they saturate.
TEST(TankStats, PerkBoostedStatsRoundHalvesToEven) {
    struct Case {
        float base;
        int bonus;
        int perks;
        int expected;
    };
    const Case cases[] = {
        {1500.0f, 25, 2, 2250}, {50.0f, 25, 1, 62}, {30.0f, 25, 1, 38}, {560.0f, 20, 0, 560}, {560.0f, 20, 3, 896},
        {3.0e38f, 25, 4, INT_MAX}, {-3.0e38f, 25, 1, INT_MIN}, {2.5f, 0, 7, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroStats::PerkBoosted(c.base, c.bonus, c.perks), c.expected) << c.base << " with " << c.perks << " perks";
    }
}

TEST(TankStats, ReloadPerksShortenTheReloadUnrounded) {
    EXPECT_NEAR(HeroStats::PerkShortened(1.89f, 12, 1), 1.6632f, 1e-5f);
    EXPECT_FLOAT_EQ(HeroStats::PerkShortened(1.89f, 12, 0), 1.89f);
    EXPECT_NEAR(HeroStats::PerkShortened(2.0f, 12, 3), 1.28f, 1e-5f);
}

TEST(TankStats, TheChargeCountAndStartAreKeptInRange) {
    for (const auto& [remote, count] : {std::pair{7, 4}, {0, 2}, {3, 3}, {-40, 2}, {INT_MAX, 4}})
        EXPECT_EQ(HeroStats::ChargeCount(remote), count) << remote;
    for (const auto& [remote, count, start] : {std::tuple{-3, 3, 0}, {9, 3, 3}, {1, 4, 1}, {INT_MIN, 2, 0}})
        EXPECT_EQ(HeroStats::ChargeStart(remote, count), start) << remote;
}

// A tank man's first `level` perks are active; a level beyond the list counts what is listed.
TEST(TankStats, ActivePerksAreTheFirstLevelEntries) {
    const std::vector<Perks> perks{Perks::Damage, Perks::Health, Perks::Damage};
    struct Case {
        int level;
        Perks kind;
        int expected;
    };
    const Case cases[] = {{2, Perks::Damage, 1}, {3, Perks::Damage, 2}, {2, Perks::Health, 1}, {0, Perks::Damage, 0},
                          {-1, Perks::Damage, 0}, {50, Perks::Damage, 2}, {50, Perks::Reload, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HeroStats::ActivePerks(perks, c.level, c.kind), c.expected) << "level " << c.level;
}

// A tank's perk row reports, per kind, the count of the last entry of that kind.
TEST(TankStats, APerkRowReportsTheLastEntryOfEachKind) {
    engine::World world;
    auto* tank = engine::GameObject::Create("Tank")->AddComponent<HeroTanks>();
    using Perk = HeroTanks::Perks;
    tank->tankPerks = {{"tough", Perk::Health, 2}, {"tougher", Perk::Health, 1}, {"sharp", Perk::Damage, 3}};
    EXPECT_EQ(tank->GetHealthPerksNumber(), 1);
    EXPECT_EQ(tank->GetDamagePerksNumber(), 3);
    EXPECT_EQ(tank->GetReloadPerksNumber(), 0);
    EXPECT_EQ(tank->GetBulletPerksNumber(), 0);
    EXPECT_EQ(tank->GetCountTankPerksList(), 3);
}
