/*
 * The scan never stops early, so a later duplicate wins even with count 0.
 */
#include "game/hero/catalogue/HeroTanks.h"

int HeroTanks::LastCount(Perks kind) const {
    int count = 0;
    for (const TankPerks& entry : tankPerks) {
        if (entry.perk == kind) count = entry.count;
    }
    return count;
}
