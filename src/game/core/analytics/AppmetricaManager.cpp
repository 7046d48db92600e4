/*
 * Turns parameter tables and base-fight data into JSON texts and hands them to the JSON analytics
 * service. Campaign events enter through SendEvent, which picks a sender by name; the sender reads
 * its parameters through helpers that replace bad input with a fallback, and AnalyticsJsonTexts
 * builds the text. Base-fight events instead pull their data from two registered callbacks and the
 * profile. A fight's start must be reported before its finish, because fightLevelStart carries the
 * level id from one to the other.
 */
#include "game/core/analytics/AppmetricaManager.h"

#include <charconv>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/WorldLocal.h"
#include "game/core/analytics/AnalyticsJsonTexts.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IJsonAnalyticsService.h"
#include "game/core/services/RemoteValue.h"

namespace {

// What the base fight's modules told the reporter, for this world.
struct FightSources {
    // Both callbacks are empty in a new world until registered. Calling an empty std::function
    // throws, so readers test them first.
    std::function<AppmetricaManager::EnemySquadInfo()> enemySquad;
    std::function<std::optional<AppmetricaManager::GateCounts>()> gateCounts;
};

std::function<AppmetricaManager::EnemySquadInfo()>& EnemySquadSource() { return engine::WorldLocal<FightSources>().enemySquad; }

std::function<std::optional<AppmetricaManager::GateCounts>()>& GateCountsSource() {
    return engine::WorldLocal<FightSources>().gateCounts;
}

// Without a service the event is dropped silently; nothing is queued on this side.
void Report(std::string_view name, const std::string& jsonText) {
    if (IJsonAnalyticsService* service = GameServices::JsonAnalytics()) service->ReportEvent(name, jsonText);
}

void LogMissing(std::string_view event, std::string_view parameter, std::string_view fallback) {
    engine::Debug::LogError("AppmetricaManager: \"" + std::string(event) + "\" has no \"" + std::string(parameter) +
                            "\"; reported as " + std::string(fallback));
}

// The parameter when it is a text; empty when absent or of another kind.
std::optional<std::string> TextParam(const AnalyticsParams& param, std::string_view name) {
    const AnalyticsValue* value = param.Find(name);
    if (value == nullptr) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return std::nullopt;
}

// A text parameter that must be there; "missing" is logged, "not a text" is not (it is a
// documented outcome of the table).
std::string RequiredText(const AnalyticsParams& param, std::string_view event, std::string_view name, std::string_view fallback) {
    // A present value of another kind also gives the fallback, but without a log line: a result
    // stored as the number 3 is reported as "unknown".
    if (!param.Has(name)) LogMissing(event, name, "\"" + std::string(fallback) + "\"");
    return TextParam(param, name).value_or(std::string(fallback));
}

// The parameter's text form read as a whole number.
std::optional<int> IntegerParam(const AnalyticsParams& param, std::string_view name) {
    const AnalyticsValue* value = param.Find(name);
    if (value == nullptr) return std::nullopt;
    if (const auto* number = std::get_if<int>(value)) return *number;
    const std::string text = AnalyticsValueText(*value);
    const std::string_view digits = TrimBlanks(text);
    int parsed = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // The whole trimmed text must be consumed: " 12 " gives 12, while "12.5" stops at the point
    // and gives nothing. An empty text, a leading plus sign and a value outside int's range are
    // refused as well.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return parsed;
}

// Absent and unreadable both give 0, but each logs its own message, so the two cases can be told
// apart.
int RequiredInteger(const AnalyticsParams& param, std::string_view event, std::string_view name) {
    if (!param.Has(name)) {
        LogMissing(event, name, "0");
        return 0;
    }
    if (const std::optional<int> value = IntegerParam(param, name)) return *value;
    engine::Debug::LogError("AppmetricaManager: \"" + std::string(event) + "\": \"" + std::string(name) + "\" is not a whole number (" +
                            AnalyticsValueText(*param.Find(name)) + "); reported as 0");
    return 0;
}

// The parameter's default text form when it is a plain JSON number, else "0": anything else
// would break the event's JSON.
std::string NumberText(const AnalyticsParams& param, std::string_view event, std::string_view name) {
    const AnalyticsValue* value = param.Find(name);
    if (value == nullptr) {
        LogMissing(event, name, "0");
        return "0";
    }
    const std::string text = AnalyticsValueText(*value);
    const engine::JsonParseResult parsed = engine::ParseJsonText(text);
    // The text is later pasted into the event unquoted, so it must parse as a JSON number by
    // itself. Comparing the sizes also refuses surrounding blanks, which a JSON parser skips:
    // "12.50" passes unchanged, " 12" becomes "0".
    if (parsed.ok && parsed.json.is_number() && TrimBlanks(text).size() == text.size()) return text;
    engine::Debug::LogError("AppmetricaManager: \"" + std::string(event) + "\": \"" + std::string(name) + "\" is not a number (" + text +
                            "); reported as 0");
    return "0";
}

AnalyticsJsonTexts::FightBase ReadFight(int levelId, int good, int bad, int coreLevel, int fightCount) {
    // The squad is read anew for each event, so start and finish can differ if the source's answer
    // changes in between.
    const AppmetricaManager::EnemySquadInfo squad = EnemySquadSource() ? EnemySquadSource()() : AppmetricaManager::EnemySquadInfo{};
    // The values fill FightBase by position. Five of its fields are ints, so reordering them there
    // would compile and swap the reported numbers.
    return AnalyticsJsonTexts::FightBase{coreLevel, squad.attackType, fightCount, squad.strongSquad ? "hard" : "medium",
                                         good, bad, levelId};
}

} // namespace

AppmetricaManager* AppmetricaManager::instance() { return engine::Singleton<AppmetricaManager>::Get(); }

// Replaces an earlier source; passing an empty function goes back to the default squad.
void AppmetricaManager::SetEnemySquadSource(std::function<EnemySquadInfo()> source) { EnemySquadSource() = std::move(source); }

void AppmetricaManager::SetGateCountsSource(std::function<std::optional<GateCounts>()> source) {
    GateCountsSource() = std::move(source);
}

void AppmetricaManager::Awake() { (void)engine::Singleton<AppmetricaManager>::ClaimPersistent(*this); }

void AppmetricaManager::OnDestroy() { engine::Singleton<AppmetricaManager>::Release(*this); }

// Names are compared exactly, and each event's name is also the one reported.
void AppmetricaManager::SendEvent(const std::string& message, const AnalyticsParams& param) {
    if (message == "level_start") SendStartLevel(message, param);
    else if (message == "level_finish") SendFinishLevel(message, param);
    else if (message == "video_ads_watch") SendAdsWatch(message, param);
}

void AppmetricaManager::SendStartLevel(const std::string& message, const AnalyticsParams& param) {
    const int levelNumber = RequiredInteger(param, message, "level_number");
    Report(message, AnalyticsJsonTexts::LevelStart(levelNumber, CurrentTankId()));
}

void AppmetricaManager::SendFinishLevel(const std::string& message, const AnalyticsParams& param) {
    const int levelNumber = RequiredInteger(param, message, "level_number");
    const std::string result = RequiredText(param, message, "result", "unknown");
    // Time stays a text, so a fraction is reported as the table's text form gives it, without
    // rounding to an int.
    const std::string time = NumberText(param, message, "time");
    Report(message, AnalyticsJsonTexts::LevelFinish(levelNumber, result, time, CurrentTankId()));
}

void AppmetricaManager::SendAdsWatch(const std::string& message, const AnalyticsParams& param) {
    const std::string adType = RequiredText(param, message, "ad_type", "");
    const std::string placement = RequiredText(param, message, "placement", "");
    const std::string result = RequiredText(param, message, "result", "unknown");
    // A level_number in the table is reported one higher, so 4 becomes 5, and an unreadable one
    // falls back to 0 and becomes 1. When it is absent the profile's globalLevel is used without
    // the added one, and nothing is logged.
    const int levelNumber = param.Has("level_number") ? SaturatingAdd(RequiredInteger(param, message, "level_number"), 1) : GlobalLevel();
    Report(message, AnalyticsJsonTexts::AdsWatch(adType, placement, result, levelNumber));
}

void AppmetricaManager::SendFightBaseStart(int level) {
    // No gate has been applied at the start, so both counts are passed as 0 and the gate source is
    // not asked.
    const AnalyticsJsonTexts::FightBase fight = ReadFight(level, 0, 0, GlobalLevel(), FightCount());
    Report("fight_base_start", AnalyticsJsonTexts::FightBaseStart(fight));
    fightLevelStart = level;
}

void AppmetricaManager::SendFightBaseFinish(bool gameResult) {
    // Two kinds of absence end in zero counts: no source registered, or a source that returns
    // empty because no controller exists.
    const std::optional<GateCounts> gates = GateCountsSource() ? GateCountsSource()() : std::nullopt;
    const GateCounts counts = gates.value_or(GateCounts{});
    const AnalyticsJsonTexts::FightBase fight =
        ReadFight(fightLevelStart, counts.goodGatesActive, counts.badGatesActive, GlobalLevel(), FightCount());
    Report("fight_base_finish", AnalyticsJsonTexts::FightBaseFinish(fight, gameResult));
    // Cleared only after the report has used it. A finish with no start before it therefore
    // reports level_id -1.
    fightLevelStart = -1;
}

void AppmetricaManager::BuildingComplete(const std::string& name) {
    Report("building_complete", AnalyticsJsonTexts::BuildingComplete(name, GlobalLevel()));
}

void AppmetricaManager::BuildingUpgrade(const std::string& name, int level) {
    Report("building_upgrade", AnalyticsJsonTexts::BuildingUpgrade(name, level, GlobalLevel()));
}

void AppmetricaManager::EnableAnalytics() {
    IJsonAnalyticsService* service = GameServices::JsonAnalytics();
    if (service == nullptr) return;
    // Sending is enabled before the buffer is sent, so that the waiting events go out with sending
    // already allowed.
    service->SetDataSendingEnabled(true);
    service->SendEventsBuffer();
}

int AppmetricaManager::CurrentTankId() {
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr || !profile->currentTank) {
        engine::Debug::LogError("AppmetricaManager: no current tank in the profile; \"tank_id\" reported as 0");
        return 0;
    }
    // Tank ids are reported from 1: a stored level of 0 gives 1, which keeps it distinct from the
    // 0 for a missing tank.
    return SaturatingAdd(profile->currentTank->level, 1);
}

// A missing profile gives 0 without a log line, unlike CurrentTankId.
int AppmetricaManager::GlobalLevel() {
    const MainValues* profile = MainValues::mv();
    return profile != nullptr ? profile->globalLevel : 0;
}

int AppmetricaManager::FightCount() {
    const MainValues* profile = MainValues::mv();
    return profile != nullptr ? profile->fightCountBasecamp : 0;
}
