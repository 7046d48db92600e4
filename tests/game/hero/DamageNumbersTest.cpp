#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/hero/shots/Damage.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A shot's damage is the hero's damage times the record's coefficient, truncated toward zero;
// products outside the int range stop at its ends instead of wrapping.
TEST(DamageNumbers, WeaponDamageTruncatesTowardZeroAndSaturates) {
    struct Case {
        float heroDamage;
        float coefficient;
        int expected;
    };
    const Case cases[] = {
        {560.0f, 1.5f, 840},
        {560.0f, 0.333f, 186},
        {560.0f, 0.0f, 0},
        {99.9f, 1.0f, 99},
        {-99.9f, 1.0f, -99},
        {3.0e9f, 1.0f, kMax},
        {560.0f, 1.0e30f, kMax},
        {-3.0e9f, 1.0f, kMin},
        {2147483520.0f, 1.0f, 2147483520}, // the largest float below 2^31 stays exact
        {std::numeric_limits<float>::infinity(), 1.0f, kMax},
        {std::nanf(""), 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroDamage << " x " << c.coefficient);
        EXPECT_EQ(Damage::Scale(c.heroDamage, c.coefficient), c.expected);
    }
}

TEST(DamageNumbers, HealthStaysInTheIntRange) {
    struct Case {
        int health;
        int damage;
        int expected;
    };
    const Case cases[] = {
        {2700, 840, 1860},
        {100, 420, -320},
        {-5, kMax, kMin},   // a fall blow on an enemy already below 0
        {kMin, 1, kMin},
        {kMax, -1, kMax},   // negative damage heals, up to the top
        {0, kMin, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
        EXPECT_EQ(Damage::Subtract(c.health, c.damage), c.expected);
    }
    EXPECT_EQ(Damage::Half(840), 420);
    EXPECT_EQ(Damage::Half(421), 210);
    EXPECT_EQ(Damage::Half(-421), -210);
}

// A direct hit and its own area call land at one game time: only the first counts.
TEST(DamageNumbers, OneHitPerGameTime) {
    float lastHit = -1.0f;
    EXPECT_TRUE(Damage::AcceptHitAt(lastHit, 0.0f)) << "a hit at time 0 counts";
    EXPECT_FALSE(Damage::AcceptHitAt(lastHit, 0.0f));
    EXPECT_TRUE(Damage::AcceptHitAt(lastHit, 0.02f));
    EXPECT_FALSE(Damage::AcceptHitAt(lastHit, 0.02f));
    EXPECT_FLOAT_EQ(lastHit, 0.02f);
}

} // namespace
