#pragma once
#include <string>

// The level identity of the last level start, kept for the reports that follow it: the level's
// own finish and the ads' watch events. All zero until a level was started in this world.
struct LevelReport {
    int levelToSend = 0; // profile `level`
    int levelGlobalToSend = 0;
    std::string levelNameGlobalToSend;
    int loopGlobalToSend = 0;
    int levelcount = 0;

    // This world's record.
    [[nodiscard]] static LevelReport& Current();

    // "boss" or "normal": levels 9, 17 and 27 and every level above 27 that ends in 7 are boss
    // levels. Without a profile the level is "normal".
    [[nodiscard]] static std::string LevelType(int globalLevel);
    [[nodiscard]] static std::string CurrentLevelType();
    // "level_<n>".
    [[nodiscard]] static std::string LevelName(int level);
};
