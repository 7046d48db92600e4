/*
 * Keeps one GameManager alive across scene loads, passes the campaign's progress events on to
 * LevelEvents, and works out rewards, level types and resource paths. Awake settles which instance
 * is in charge, and Start, OnApplicationPause and OnDestroy act for that instance alone. Once
 * ListenToSceneLoads has subscribed, a finished scene load sends the finish left pending and then
 * clears its flag. Values that come from the profile or ABConfig have a fallback for when either
 * is null.
 */
#include "game/core/GameManager.h"

#include <array>
#include <string_view>

#include "engine/base/PlayerPrefs.h"
#include "engine/base/Vibration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/ABConfig.h"
#include "game/core/LevelEvents.h"
#include "game/core/MainValues.h"

namespace {

// The static is local to the function, so it is built at the first call and does not depend on the
// initialization order of globals in other sources.
engine::Ref<GameManager>& InstanceRef() {
    static engine::Ref<GameManager> instance;
    return instance;
}

constexpr int kMinVibrationMs = 10;
constexpr int kVibrationMs = 25;

// Without the ABConfig (a scene started on its own) enemies still get their standard strength.
float RemoteFloat(ABConfigKeys key) {
    if (ABConfig* config = ABConfig::Instance()) return config->GetFloat(key);
    // std::get throws when the key's default is not a float, so pass only keys with a float
    // default.
    return std::get<float>(ABConfigDefaults::Default(key));
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}

} // namespace

GameManager* GameManager::Instance() { return InstanceRef().Get(); }

int GameManager::RegisteredEnemyCount() {
    // Counts list entries, not living objects: a Ref whose object is gone still counts until it is
    // taken out of its list.
    return static_cast<int>(tanks.size() + soldiers.size() + robot.size() + jeeps.size() + airEnemies.size());
}

void GameManager::Awake() {
    // The second test lets the instance already in charge wake again without destroying itself.
    if (Instance() != nullptr && Instance() != this) {
        Destroy(gameObject());
    } else {
        InstanceRef() = this;
        engine::SceneManager::DontDestroyOnLoad(gameObject());
    }
    gameState = GameState::Lobby;
    gameStartTime = engine::Time::time();
}

void GameManager::Start() {
    if (IsInCharge()) LevelEvents::SendTechnical("01_start_load_game");
}

void GameManager::OnDestroy() {
    // A duplicate that is destroyed must not clear the reference to the manager still in use.
    if (IsInCharge()) InstanceRef().Reset();
}

void GameManager::OnApplicationPause(bool /*paused*/) {
    // The pause flag is ignored, so a resume stores an owed finish just as a pause does.
    if (IsInCharge() && sendFinish) LevelEvents::StorePendingFinish(*this);
}

void GameManager::ListenToSceneLoads() {
    // Assigning replaces the earlier subscription, so repeated calls leave one handler. The
    // handler captures a Ref rather than a bare this, and does nothing once the manager is gone.
    sceneLoadedSubscription = engine::ScopedSubscription(
        engine::SceneManager::sceneLoaded(), [self = engine::Ref<GameManager>(this)](engine::Scene scene, engine::LoadSceneMode mode) {
            if (GameManager* manager = self.Get()) manager->OnSceneFinishedLoading(scene, mode);
        });
}

void GameManager::OnSceneFinishedLoading(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) {
    if (firstTech) {
        firstTech = false;
        LevelEvents::SendTechnical("02_finish_load_game");
        engine::PlayerPrefs::SetInt(LevelEvents::firstTechnicalKey, 1);
    }
    LevelEvents::SendPendingFinish();
    // Cleared after the send, so the send still finds the stored flag, and the next scene load
    // does not report the same finish again.
    engine::PlayerPrefs::SetInt(LevelEvents::pendingFinishKey, 0);
}

void GameManager::SendLevelStartEvent() { LevelEvents::SendLevelStart(*this); }
void GameManager::SendWinEvent() { LevelEvents::SendWin(*this); }
void GameManager::Lose() { LevelEvents::SendLose(*this); }
void GameManager::SendRestartEvent() { LevelEvents::SendRestart(*this); }
void GameManager::EventResultWindow(int multiplier, int money) { LevelEvents::SendResultWindow(multiplier, money); }
void GameManager::EventMainWindow() { LevelEvents::SendMainWindow(*this); }

void GameManager::EventSoftCurrencyWindow(const std::string& cat, const std::string& item, float value) {
    LevelEvents::SendSoftCurrency(cat, item, value);
}

void GameManager::EventFreeBundleWindow(const std::string& skinName, const std::string& result) {
    LevelEvents::SendFreeBundleWindow(skinName, result);
}

void GameManager::SendUnlockEvent(const std::string& unlockType, const std::string& name) { LevelEvents::SendUnlock(unlockType, name); }

AnalyticsParams GameManager::AddGlobalParamsEvent(AnalyticsParams param) { return LevelEvents::AddGlobalParams(std::move(param)); }

float GameManager::GetEnemyTankHealth() { return RemoteFloat(ABConfigKeys::enemy_tank_health); }

float GameManager::GetEnemyTankDamagePower() { return RemoteFloat(ABConfigKeys::enemy_tank_damage); }

int GameManager::GetRewardAmountForLevel() {
    const MainValues* profile = MainValues::mv.get();
    const int globalLevel = profile != nullptr ? profile->globalLevel : 1;
    // At globalLevel 3 the base is 150 × 3 + 400 = 850; a multiplier of 0.25 makes 212.5, which
    // rounds to the even 212. Without a profile the level counts as 1, giving a base of 550.
    const float reward = RemoteFloat(ABConfigKeys::level_reward_mult) * static_cast<float>(150 * globalLevel + 400);
    return engine::Mathf::RoundToInt(reward);
}

std::string GameManager::GetLevelType() {
    const MainValues* profile = MainValues::mv.get();
    return profile != nullptr ? GetLevelType(profile->globalLevel) : "normal";
}

std::string GameManager::GetLevelType(int globalLevel) {
    const bool fixedBoss = globalLevel == 9 || globalLevel == 17 || globalLevel == 27;
    // Past 27 the bosses come every ten levels: 37, 47, 57. Level 7 is normal, because the rule
    // starts after 27 and 7 is not in the fixed list.
    const bool laterBoss = globalLevel > 27 && globalLevel % 10 == 7;
    return fixedBoss || laterBoss ? "boss" : "normal";
}

void GameManager::Vibrate(bool minVibro) {
    const MainValues* profile = MainValues::mv.get();
    // A missing profile counts as vibration switched off.
    if (profile == nullptr || !profile->IsVibroOn) return;
    engine::Vibration::Vibrate(minVibro ? kMinVibrationMs : kVibrationMs);
}

void GameManager::SetLayer(engine::GameObject* object, int layer, bool includeChildren) {
    if (object == nullptr) return;
    if (includeChildren) SetLayerRecursively(*object, layer);
    else object->SetLayer(layer);
}

std::string GameManager::CutPath(const std::string& path) {
    static constexpr std::array<std::string_view, 3> removed{"Assets/Resources/", ".prefab", ".anim"};
    std::string result = path;
    // One pass per part, in list order: "Assets/Resources/Units/Tank.prefab" becomes
    // "Units/Tank.prefab", then "Units/Tank".
    for (const std::string_view part : removed) {
        std::string kept;
        std::size_t from = 0;
        // The search goes on in the old text behind the last match, so a part that only forms when
        // its neighbours join stays: ".pre.prefabfab" gives ".prefab".
        for (std::size_t at = result.find(part); at != std::string::npos; at = result.find(part, from)) {
            kept.append(result, from, at - from);
            from = at + part.size();
        }
        kept.append(result, from, std::string::npos);
        result = std::move(kept);
    }
    return result;
}
