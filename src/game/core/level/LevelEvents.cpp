/*
 * Builds the level-progress events from the player profile, the level clock and the enemy
 * registries, and passes them to the analytics sender. Events that describe a level first fetch
 * the profile and are skipped with an error when none is loaded. A level cut off by the app
 * closing is covered by a record in the settings store: StorePendingFinish writes it as text, the
 * next SendSceneLoaded sends it as a level_finish, and a win, defeat or restart report clears it
 * first, so one level is not reported as finished twice.
 */
#include "game/core/level/LevelEvents.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/LevelReport.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"

namespace {

using engine::PlayerPrefs;

// The settings-store keys of a pending finish, in the order the event lists them.
constexpr std::array<const char*, 11> kPendingKeys{"level_number", "level_name", "level_count", "level_loop",
                                                   "level_type",   "result",     "time",        "progress",
                                                   "continue",     "level_reward", "skin_name"};

// Gives 1 until SendSceneLoaded has stored the key, so every technical step before that counts as
// part of the first start.
int FirstStart() { return PlayerPrefs::HasKey(LevelEvents::firstTechnicalKey) ? 0 : 1; }

} // namespace

void LevelEvents::SendTechnical(const std::string& stepName) {
    Send("technical", AnalyticsParams{{"step_name", stepName}, {"first_start", FirstStart()}});
}

void LevelEvents::SendLevelStart(const MainValues& profile) {
    LevelReport& report = LevelReport::Current();
    // SendMainWindow reads these copies later, when the profile's counters may already have moved
    // on to the next level.
    report.levelToSend = profile.level;
    report.levelGlobalToSend = profile.globalLevel;
    report.loopGlobalToSend = profile.level_loop;
    report.levelNameGlobalToSend = LevelReport::LevelName(profile.level);
    report.levelcount = profile.level_count;
    AnalyticsParams param;
    AddLevelIdentity(param, profile).Set("skin_name", SkinName(profile));
    Send("level_start", param);
    // Raised once the start is reported; SendWin lowers it again.
    sendFinish = true;
}

void LevelEvents::SendWin(const GameManager& manager) {
    sendFinish = false;
    // Comes before the profile check, so the stored record goes even when the win itself cannot be
    // reported.
    ClearPendingFinish();
    const MainValues* profile = ProfileFor("level_finish");
    if (profile == nullptr) return;
    AnalyticsParams param;
    // Progress is a fixed 100 for a win, not measured from the registries as AddFinishMeasures
    // does.
    AddLevelIdentity(param, *profile).Set("result", "win").Set("time", Time(manager)).Set("progress", 100);
    param.Set("continue", profile->rewardsWathToContinue)
        .Set("level_reward", GameManager::GetRewardAmountForLevel())
        .Set("skin_name", SkinName(*profile));
    Send("level_finish", param);
}

void LevelEvents::SendLose(const GameManager& manager) {
    ClearPendingFinish();
    const MainValues* profile = ProfileFor("level_finish");
    if (profile == nullptr) return;
    AnalyticsParams param;
    AddLevelIdentity(param, *profile).Set("result", "lose");
    AddFinishMeasures(param, manager, *profile);
    Send("level_finish", param);
}

void LevelEvents::SendRestart(const GameManager& manager) {
    ClearPendingFinish();
    const MainValues* profile = ProfileFor("level_finish");
    if (profile == nullptr) return;
    AnalyticsParams param;
    AddLevelIdentity(param, *profile).Set("result", "restart");
    // Reads the enemy registries and the level clock, so the report must go out before either is
    // reset for the next level.
    AddFinishMeasures(param, manager, *profile);
    param.Set("level_reward", 0).Set("skin_name", SkinName(*profile));
    Send("level_finish", param);
}

void LevelEvents::SendResultWindow(int multiplier, int money) {
    const MainValues* profile = ProfileFor("result_window");
    if (profile == nullptr) return;
    AnalyticsParams param;
    AddLevelIdentity(param, *profile).Set("level_reward", money);
    param.Set("result", "claim_x" + std::to_string(multiplier)).Set("multiplier", multiplier);
    Send("result_window", param);
}

void LevelEvents::SendMainWindow() {
    const MainValues* profile = ProfileFor("main_window");
    if (profile == nullptr) return;
    // Until a level starts in this world, the profile's own position names the level.
    const LevelReport& report = LevelReport::Current();
    // Global level 0 in the report stands for no level started yet.
    const bool started = report.levelGlobalToSend != 0;
    AnalyticsParams param;
    // Each value has its own fallback: a level count of 0 is sent as 1, and a loop of 0 in the
    // report gives way to the profile's loop.
    param.Set("level_number", started ? report.levelGlobalToSend : profile->globalLevel)
        .Set("level_name", started ? report.levelNameGlobalToSend : LevelReport::LevelName(profile->level))
        .Set("level_count", profile->level_count != 0 ? profile->level_count : 1)
        .Set("level_loop", report.loopGlobalToSend != 0 ? report.loopGlobalToSend : profile->level_loop)
        .Set("level_type", LevelReport::CurrentLevelType());
    Send("main_window", param);
}

void LevelEvents::SendSoftCurrency(const std::string& cat, const std::string& item, float value) {
    // Needs no profile, so it is sent even before one is loaded.
    Send("soft_currency", AnalyticsParams{{"category", cat}, {"item_id", item}, {"value", value}});
}

void LevelEvents::SendFreeBundleWindow(const std::string& skinName, const std::string& result) {
    const MainValues* profile = ProfileFor("free_bundle_window");
    if (profile == nullptr) return;
    AnalyticsParams param;
    AddLevelIdentity(param, *profile).Set("skin_name", skinName).Set("result", result);
    Send("free_bundle_window", param);
}

void LevelEvents::SendUnlock(const std::string& unlockType, const std::string& name) {
    Send("skin_unlock", AnalyticsParams{{"skin_name", name}, {"unlock_type", unlockType}});
}

void LevelEvents::SendSceneLoaded() {
    // True for the first scene load only; later loads go straight to the pending finish.
    if (firstTech) {
        firstTech = false;
        SendTechnical("02_finish_load_game");
        // Stored after the send, because FirstStart looks for this key: the other way round, the
        // very first run would report first_start 0.
        PlayerPrefs::SetInt(firstTechnicalKey, 1);
    }
    // Send before clear: clearing resets the flag that SendPendingFinish checks.
    SendPendingFinish();
    ClearPendingFinish();
}

void LevelEvents::StorePendingFinish(const GameManager& manager) const {
    const MainValues* profile = ProfileFor("level_finish");
    if (profile == nullptr) return;
    engine::Debug::Log("save state");
    PlayerPrefs::SetInt(pendingFinishKey, 1);
    // The parameters set below must cover exactly the names in kPendingKeys, since
    // SendPendingFinish reads back that list and nothing else.
    AnalyticsParams param;
    AddLevelIdentity(param, *profile).Set("result", "game_closed");
    AddFinishMeasures(param, manager, *profile);
    param.Set("level_reward", "0").Set("skin_name", SkinName(*profile));
    // Every value is stored as text under its bare event name, so numbers such as time and
    // progress are sent as strings after the restart.
    for (const auto& [key, value] : param) PlayerPrefs::SetString(key, AnalyticsValueText(value));
    // A phone may end a backgrounded app without another word, so the record goes to disk now.
    PlayerPrefs::Save();
}

void LevelEvents::ClearPendingFinish() {
    // Read before the flag is overwritten; the disk write is then spent only when there was a
    // record to cancel.
    const bool wasPending = PlayerPrefs::GetInt(pendingFinishKey, 0) == 1;
    PlayerPrefs::SetInt(pendingFinishKey, 0);
    // The pending record went to disk when it was stored; a crash before the next save must not
    // bring it back as a false or second "game_closed".
    if (wasPending) PlayerPrefs::Save();
}

void LevelEvents::SendPendingFinish() {
    // The key stays in the store with value 0 after a clear, so its presence alone does not mean a
    // finish is pending.
    if (!PlayerPrefs::HasKey(pendingFinishKey) || PlayerPrefs::GetInt(pendingFinishKey) != 1) return;
    AnalyticsParams param;
    for (const char* key : kPendingKeys) param.Set(key, PlayerPrefs::GetString(key));
    Send("level_finish", param);
}

int LevelEvents::Time(const GameManager& manager) {
    // Whole seconds on the game clock: a start at 30.0 and a report at 95.6 give 66.
    return engine::Mathf::RoundToInt(engine::Time::time() - manager.gameStartTime);
}

int LevelEvents::Progress(int maxEnemysOnLevel, int enemiesLeft) {
    // Avoids dividing by zero when no enemy has been counted in the level.
    if (maxEnemysOnLevel == 0) return 0;
    // Converted to float before dividing, so the fraction survives until the rounding: 3 enemies
    // with 2 left give 33.3, sent as 33.
    const float percent = 100.0f * static_cast<float>(maxEnemysOnLevel - enemiesLeft) / static_cast<float>(maxEnemysOnLevel);
    return engine::Mathf::RoundToInt(percent);
}

AnalyticsParams& LevelEvents::AddLevelIdentity(AnalyticsParams& param, const MainValues& profile) {
    // Returns the same table it was given, so callers can chain their own values onto it.
    return param.Set("level_number", profile.globalLevel)
        .Set("level_name", LevelReport::LevelName(profile.level))
        .Set("level_count", profile.level_count)
        .Set("level_loop", profile.level_loop)
        .Set("level_type", LevelReport::LevelType(profile.globalLevel));
}

void LevelEvents::AddFinishMeasures(AnalyticsParams& param, const GameManager& manager, const MainValues& profile) {
    param.Set("time", Time(manager))
        .Set("progress", Progress(manager.maxEnemysOnLevel, GameManager::RegisteredEnemyCount()))
        .Set("continue", profile.rewardsWathToContinue);
}

std::string LevelEvents::SkinName(const MainValues& profile) {
    // A profile with no current tank is reported as "tank_0".
    return "tank_" + std::to_string(profile.currentTank ? profile.currentTank->id : 0);
}

const MainValues* LevelEvents::ProfileFor(const char* event) {
    const MainValues* profile = MainValues::mv();
    // The event name serves the log text only; callers get null and must return without sending.
    if (profile == nullptr) engine::Debug::LogError(std::string("LevelEvents: no player profile loaded; \"") + event + "\" is not sent");
    return profile;
}

void LevelEvents::Send(const std::string& name, const AnalyticsParams& param) {
    AnalyticsSend* sender = AnalyticsSend::analytics();
    if (sender == nullptr) {
        // Without a sender the event is dropped, not queued for later.
        engine::Debug::LogWarning("LevelEvents: no AnalyticsSend; \"" + name + "\" is not reported");
        return;
    }
    sender->SendEvent(name, param);
}
