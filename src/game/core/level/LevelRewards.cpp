/*
 * Works out a won level's coins and oil from the level counters and the profile's table, without
 * changing the profile.
 */
#include "game/core/level/LevelRewards.h"

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/math/Mathf.h"
#include "game/core/profile/IndexCheck.h"
#include "game/core/profile/MainValues.h"

// Level 3 with multiplier 2 pays 2 × (150 × 3 + 400) = 1700.
int LevelRewards::Coins(float multiplier, int globalLevel) {
    // In 64 bits, so the largest level an edited file may hold gives the largest reward.
    const float reward = multiplier * static_cast<float>(std::int64_t{150} * globalLevel + 400);
    return engine::Mathf::RoundToInt(reward);
}

int LevelRewards::DrawnBarrels(int globalLevel) {
    engine::Random::InitState(globalLevel);
    // The integer Range leaves out its upper bound; the + 1 lets +4 be drawn, for 18 barrels.
    return drawnBarrelsBase + engine::Random::Range(-drawnBarrelsSpread, drawnBarrelsSpread + 1);
}

int LevelRewards::Barrels(const MainValues& profile) {
    // baseCampLevels 1 reads entry 0, while 0 gives -1 and falls through to the draw. The
    // subtraction is in 64 bits so the smallest int can't overflow.
    const std::int64_t entry = std::int64_t{profile.baseCampLevels} - 1;
    if (IsValidIndex(profile.rewardBarrels, entry)) return profile.rewardBarrels[static_cast<std::size_t>(entry)];
    return DrawnBarrels(profile.globalLevel);
}
