/*
 * Moves a profile on from a won level and turns pending watch-an-ad offers into flags on it.
 * Everything works on the profile passed in and nothing is saved here. For a preview, take
 * CountersOf first, then run AdvanceCounters, then Restore; offers applied in between are not
 * undone, as the snapshot holds counters only.
 */
#include "game/core/level/LevelAdvance.h"

#include <string>

#include "engine/base/Log.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/IndexCheck.h"
#include "game/core/profile/MainValues.h"

namespace {

void MarkTankManForAd(MainValues& profile, int index) {
    auto* tankMan = ElementOrNull(profile.tankMan, index);
    // An index in range can still hold an empty entry, which is treated like a missing man.
    if (tankMan == nullptr || !tankMan->has_value()) {
        engine::Debug::LogWarning("LevelAdvance: tank man " + std::to_string(index) +
                                  " is not in the profile; his watch-an-ad offer is dropped");
        return;
    }
    (*tankMan)->needWatchAdd = true;
}

void MarkTankForAd(MainValues& profile, int index) {
    HeroSavedTanks* tank = ElementOrNull(profile.savedTanks, index);
    if (tank == nullptr) {
        engine::Debug::LogWarning("LevelAdvance: tank " + std::to_string(index) +
                                  " is not in the profile; its watch-an-ad offer is dropped");
        return;
    }
    // Only a tank still at level 0 gets the flag; one with a higher level keeps its flag as it
    // was.
    if (tank->level == 0) tank->needWatchAdd = true;
}

} // namespace

int LevelAdvance::LevelsInWorldCount(int globalLevel) {
    if (globalLevel <= 4) return 3;
    if (globalLevel <= 10) return 6;
    if (globalLevel <= 18) return 8;
    return 10;
}

void LevelAdvance::AdvanceCounters(MainValues& profile) {
    profile.rewardsWathToContinue = 0;
    profile.globalLevel = SaturatingAdd(profile.globalLevel, 1);
    profile.baseCampLevels = SaturatingAdd(profile.baseCampLevels, 1);
    if (profile.level >= lastCampaignLevel) {
        profile.level = loopBackLevel;
        profile.level_loop = SaturatingAdd(profile.level_loop, 1);
    } else {
        // The level is below 77 here, so a plain addition cannot overflow.
        profile.level += 1;
    }
    profile.levelInWorld = SaturatingAdd(profile.levelInWorld, 1);
    // The size is looked up with the new global level, so a running world can grow: from global
    // level 4 to 5 it goes from 3 levels to 6.
    profile.levelsInWorldCount = LevelsInWorldCount(profile.globalLevel);
    // Example: leaving global level 3 at position 3 gives level 4 at position 4; a size of 3 is
    // exceeded, so level 4 opens the next world at position 1.
    if (profile.levelsInWorldCount < profile.levelInWorld) {
        profile.worldLevelStart = profile.globalLevel;
        profile.levelInWorld = 1;
        profile.worldId = SaturatingAdd(profile.worldId, 1);
        if (profile.worldId >= MainValues::worldsCount) profile.worldId = 0;
    }
}

void LevelAdvance::ApplyWatchAdOffers(MainValues& profile, int& tankManNeedAds, int& tankNeedAds, int lastTankTemplateIndex) {
    if (tankManNeedAds != nothingPending) {
        MarkTankManForAd(profile, tankManNeedAds);
        // Cleared even when the index was bad, so the warning does not come back at the next
        // advance.
        tankManNeedAds = nothingPending;
    }
    if (tankNeedAds != nothingPending) {
        MarkTankForAd(profile, tankNeedAds);
        profile.tankToShowOnWin = SaturatingAdd(profile.tankToShowOnWin, 1);
        // With a last index of 5, the values run 4, 5, 1.
        if (profile.tankToShowOnWin > lastTankTemplateIndex) profile.tankToShowOnWin = 1;
        tankNeedAds = nothingPending;
    }
}

LevelAdvance::Counters LevelAdvance::CountersOf(const MainValues& profile) {
    // Filled by position: the order must match the fields of Counters, and since all are int, a
    // swap would still compile.
    return Counters{profile.globalLevel,  profile.level,         profile.levelInWorld,
                    profile.levelsInWorldCount, profile.level_loop, profile.rewardsWathToContinue,
                    profile.baseCampLevels, profile.worldId,      profile.worldLevelStart};
}

void LevelAdvance::Restore(MainValues& profile, const Counters& counters) {
    profile.globalLevel = counters.globalLevel;
    profile.level = counters.level;
    profile.levelInWorld = counters.levelInWorld;
    profile.levelsInWorldCount = counters.levelsInWorldCount;
    profile.level_loop = counters.level_loop;
    profile.rewardsWathToContinue = counters.rewardsWathToContinue;
    profile.baseCampLevels = counters.baseCampLevels;
    profile.worldId = counters.worldId;
    profile.worldLevelStart = counters.worldLevelStart;
}
