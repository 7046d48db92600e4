/*
 * Checks the repeatability and the bounds of RandomGenerator and of the static Random, which must
 * give the same sequence for the same seed. The generators have fixed seeds, so the loops see the
 * same numbers on each run and a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RandomGenerator.h"

namespace {

using engine::Random;
using engine::RandomGenerator;

// Takes the generator by reference, so its state moves on by count draws and a second call would
// continue the sequence.
std::vector<std::uint32_t> Draws(RandomGenerator& generator, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.NextUInt());
    return values;
}

TEST(RandomSequence, SameSeedGivesTheSameSequence) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    const auto first = Draws(a, 1000);
    EXPECT_EQ(first, Draws(b, 1000));
    EXPECT_NE(first, Draws(other, 1000));

    // Pinned so a change of algorithm or seeding, which would change every seeded reward, shows.
    RandomGenerator pinned(0);
    EXPECT_EQ(Draws(pinned, 3), (std::vector<std::uint32_t>{1900725526u, 1900725046u, 559298752u}));

    Random::InitState(42);
    RandomGenerator same(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(-4, 5), same.Range(-4, 5));
}

TEST(RandomSequence, SavedStateResumesTheSequence) {
    Random::InitState(7);
    (void)Random::value();
    const engine::RandomState saved = Random::GetState();
    // A braced list is evaluated from left to right, so the array holds the three draws in
    // sequence order. The draw before GetState makes sure the saved state lies inside the sequence
    // and not at its seed.
    const float expected[] = {Random::value(), Random::value(), Random::value()};

    Random::InitState(99);
    ASSERT_TRUE(Random::SetState(saved));
    for (const float value : expected) EXPECT_EQ(Random::value(), value);

    // This switch is global, so it is turned back on below. The checks in between use EXPECT,
    // which does not leave the test early and skip that.
    engine::Debug::SetStderrEnabled(false);
    const engine::RandomState before = Random::GetState();
    // A refused state must also leave the current one untouched, as the next check shows.
    EXPECT_FALSE(Random::SetState(engine::RandomState{})) << "all zero would repeat 0 forever";
    EXPECT_EQ(Random::GetState(), before);
    engine::Debug::SetStderrEnabled(true);
}

TEST(RandomSequence, IntRangeExcludesItsMaximum) {
    RandomGenerator generator(1);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) seen.insert(generator.Range(-4, 5));
    // With 10000 draws over nine values the set must be complete: -4 is included, 5 is not.
    EXPECT_EQ(seen, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));

    // An empty or reversed range gives its first argument instead of failing: (3, 3) gives 3 and
    // (5, 2) gives 5.
    EXPECT_EQ(generator.Range(3, 3), 3);
    EXPECT_EQ(generator.Range(5, 2), 5);
    // The width of this range, 4294967295, does not fit in an int, so computing it in int would
    // overflow.
    for (int i = 0; i < 1000; ++i) EXPECT_NE(generator.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomSequence, FloatDrawsStayInsideTheirBounds) {
    RandomGenerator generator(2);
    // Start at the opposite ends so that the draws pull them apart.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float value = generator.value();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float reversed = generator.Range(2.0f, 1.0f);
        ASSERT_TRUE(reversed >= 1.0f && reversed <= 2.0f) << reversed;
        // The difference of these bounds is too large for a float and would become infinity, so
        // the result must be reached without it.
        const float huge = generator.Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        ASSERT_TRUE(std::isfinite(huge));
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // Staying in bounds is not enough: a generator stuck at 0.5 would pass the two checks above
    // but not these.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(generator.Range(0.3f, 0.3f), 0.3f);
}

TEST(RandomSequence, GeometricDrawsHaveTheirShapes) {
    RandomGenerator generator(3);
    for (int i = 0; i < 2000; ++i) {
        // Compares squared lengths, which for a radius of 1 has the same limit and needs no square
        // root.
        ASSERT_LE(generator.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(generator.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(generator.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const engine::Quaternion q = generator.rotation();
        // The sum of squares must be 1, since a quaternion of another length does not stand for a
        // pure rotation.
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}

} // namespace
