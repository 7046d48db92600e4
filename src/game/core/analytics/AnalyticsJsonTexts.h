#pragma once
#include <string>
#include <string_view>

// The JSON texts of the JSON analytics events, character for character as the analytics
// dashboards parse them (the blanks of the fight finish and building events included). String
// values are written as JSON strings with quotes, backslashes and control characters escaped.
class AnalyticsJsonTexts {
public:
    // What the base-fight events report.
    struct FightBase {
        int coreLevel = 0;         // the profile's globalLevel
        std::string type;          // the enemy squad's attack type: "Attack", "Revenge", "CounterAttack"
        int fightNumber = 0;       // the profile's fightCountBasecamp
        std::string difficulty;    // "hard" or "medium"
        int goodTriggered = 0;     // adding or multiplying road gates applied
        int badTriggered = 0;      // subtracting road gates applied
        int levelId = -1;          // the fight's level id; -1 when no fight was started
    };

    [[nodiscard]] static std::string LevelStart(int levelNumber, int tankId);
    // time: a JSON number text, written as it stands.
    [[nodiscard]] static std::string LevelFinish(int levelNumber, std::string_view result, std::string_view time, int tankId);
    [[nodiscard]] static std::string AdsWatch(std::string_view adType, std::string_view placement, std::string_view result,
                                              int levelNumber);
    [[nodiscard]] static std::string FightBaseStart(const FightBase& fight);
    [[nodiscard]] static std::string FightBaseFinish(const FightBase& fight, bool win);
    [[nodiscard]] static std::string BuildingComplete(std::string_view name, int levelNumber);
    [[nodiscard]] static std::string BuildingUpgrade(std::string_view name, int level, int levelNumber);

    // The text as a JSON string literal, quotes included.
    [[nodiscard]] static std::string Quoted(std::string_view text);
};
