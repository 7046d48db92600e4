#pragma once
#include <vector>

#include "game/core/profile/HeroTankRecords.h"

// The numbers of the hero's tank as it is built from the remote values and the tank man's
// perks. Products are taken left to right in single precision, as the stored stats depend on it.
class HeroStats {
public:
    static constexpr int minChargeCount = 2;
    static constexpr int maxChargeCount = 4;

    // Shots that charge the special shot: the remote count kept to 2..4.
    [[nodiscard]] static int ChargeCount(int remoteCount);
    // The charge a level starts with: the remote start kept to 0..count.
    [[nodiscard]] static int ChargeStart(int remoteStart, int count);

    // base + base x 1 % x bonusPercent x perks, rounded to the nearest whole number with halves to
    // the even one; out-of-range values saturate at the int limits.
    [[nodiscard]] static int PerkBoosted(float base, int bonusPercent, int perks);
    // base - base x 1 % x bonusPercent x perks, not rounded (the reload time).
    [[nodiscard]] static float PerkShortened(float base, int bonusPercent, int perks);

    // How many of the first `level` perks are of that kind. A level beyond the list counts the
    // listed perks only, a negative one none.
    [[nodiscard]] static int ActivePerks(const std::vector<HeroTankRecords::Perks>& perks, int level,
                                         HeroTankRecords::Perks kind);
};
