/*
 * Plain arithmetic on the arguments with no state kept between calls; a count from ActivePerks can
 * serve as the `perks` of either formula.
 */
#include "game/hero/catalogue/HeroStats.h"

#include <algorithm>
#include <cstddef>

#include "engine/math/Mathf.h"

int HeroStats::ChargeCount(int remoteCount) { return std::clamp(remoteCount, minChargeCount, maxChargeCount); }

// The inner max keeps the upper bound from dropping below 0, as std::clamp is undefined with
// reversed bounds.
int HeroStats::ChargeStart(int remoteStart, int count) { return std::clamp(remoteStart, 0, std::max(count, 0)); }

int HeroStats::PerkBoosted(float base, int bonusPercent, int perks) {
    // 1500 with 5 percent and 2 perks: 15 x 5 x 2 adds 150, giving 1650.
    const float boosted = base + base * 0.01f * static_cast<float>(bonusPercent) * static_cast<float>(perks);
    return engine::Mathf::RoundToInt(boosted);
}

float HeroStats::PerkShortened(float base, int bonusPercent, int perks) {
    return base + base * -0.01f * static_cast<float>(bonusPercent) * static_cast<float>(perks);
}

int HeroStats::ActivePerks(const std::vector<HeroTankRecords::Perks>& perks, int level, HeroTankRecords::Perks kind) {
    // The level is raised to 0 before the cast, since -1 cast directly would become a huge size
    // and count the whole list.
    const std::size_t active = std::min(static_cast<std::size_t>(std::max(level, 0)), perks.size());
    const auto first = perks.begin();
    return static_cast<int>(std::count(first, first + static_cast<std::ptrdiff_t>(active), kind));
}
