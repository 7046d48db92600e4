/*
 * Builds each event's text by joining fixed literals with the values, so key order and spacing
 * come from the literals and not from a serializer. Whole numbers go through Int and string values
 * through Quoted, the one step that uses the JSON library. The builders share no state and check
 * nothing, so a caller must pass values that are already fit to report.
 */
#include "game/core/analytics/AnalyticsJsonTexts.h"

#include "engine/base/Json.h"

namespace {

std::string Int(int value) { return std::to_string(value); }

} // namespace

std::string AnalyticsJsonTexts::Quoted(std::string_view text) {
    // Escaping is left to the JSON library: the text a"b comes back as "a\"b", outer quotes
    // included.
    return engine::DumpJsonText(engine::Json(std::string(text)));
}

std::string AnalyticsJsonTexts::LevelStart(int levelNumber, int tankId) {
    return "{\"level_number\":" + Int(levelNumber) + ",\"time\":0,\"tank_id\":" + Int(tankId) + "}";
}

std::string AnalyticsJsonTexts::LevelFinish(int levelNumber, std::string_view result, std::string_view time, int tankId) {
    // time is inserted raw, without Quoted, so it must already be a valid JSON number; an empty
    // text would leave "time":, and break the object.
    return "{\"level_number\":" + Int(levelNumber) + ",\"result\":" + Quoted(result) + ",\"time\":" + std::string(time) +
           ",\"tank_id\":" + Int(tankId) + "}";
}

std::string AnalyticsJsonTexts::AdsWatch(std::string_view adType, std::string_view placement, std::string_view result,
                                         int levelNumber) {
    return "{\"ad_type\":" + Quoted(adType) + ",\"placement\":" + Quoted(placement) + ",\"result\":" + Quoted(result) +
           ",\"level_number\":" + Int(levelNumber) + "}";
}

std::string AnalyticsJsonTexts::FightBaseStart(const FightBase& fight) {
    // Both trigger counts are literal zeros here, whatever the struct holds; only the finish event
    // reads goodTriggered and badTriggered.
    return "{\"core_level_num\":" + Int(fight.coreLevel) + ",\"type\":" + Quoted(fight.type) + ",\"fight_num\":" +
           Int(fight.fightNumber) + ",\"difficulty\":" + Quoted(fight.difficulty) +
           ",\"good_triggered\":0,\"bad_triggered\":0,\"level_id\":" + Int(fight.levelId) + "}";
}

std::string AnalyticsJsonTexts::FightBaseFinish(const FightBase& fight, bool win) {
    return "{\"core_level_num\": " + Int(fight.coreLevel) + ",\"type\": " + Quoted(fight.type) + ",\"fight_num\": " +
           Int(fight.fightNumber) + ",\"difficulty\": " + Quoted(fight.difficulty) + ",\"good_triggered\": " +
           Int(fight.goodTriggered) + ",\"bad_triggered\": " + Int(fight.badTriggered) + ",\"level_id\": " +
           Int(fight.levelId) + ",\"win\": " + (win ? "true" : "false") + "        }";
}

std::string AnalyticsJsonTexts::BuildingComplete(std::string_view name, int levelNumber) {
    return "{\"name\": " + Quoted(name) + ",\"level_number\": " + Int(levelNumber) + "}";
}

std::string AnalyticsJsonTexts::BuildingUpgrade(std::string_view name, int level, int levelNumber) {
    return "{\"name\": " + Quoted(name) + ",\"level\": " + Int(level) + ",\"level_number\": " + Int(levelNumber) + "}";
}
