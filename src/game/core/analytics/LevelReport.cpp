/*
 * Derives level types and names for reports, and keeps one LevelReport record per world.
 */
#include "game/core/analytics/LevelReport.h"

#include "engine/core/WorldLocal.h"
#include "game/core/profile/MainValues.h"

LevelReport& LevelReport::Current() { return engine::WorldLocal<LevelReport>(); }

std::string LevelReport::LevelType(int globalLevel) {
    const bool fixedBoss = globalLevel == 9 || globalLevel == 17 || globalLevel == 27;
    // Starts above 27, so 37 and 47 are boss levels by the last digit, while 7 stays normal.
    const bool laterBoss = globalLevel > 27 && globalLevel % 10 == 7;
    return fixedBoss || laterBoss ? "boss" : "normal";
}

std::string LevelReport::CurrentLevelType() {
    const MainValues* profile = MainValues::mv();
    return profile != nullptr ? LevelType(profile->globalLevel) : "normal";
}

std::string LevelReport::LevelName(int level) { return "level_" + std::to_string(level); }
