#pragma once
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentFields.h"
#include "game/core/services/AnalyticsParams.h"

// The persistent game-state singleton of the campaign: the global state, the registries of the
// living enemies of a level, the level-progress analytics, and the enemy stats and small helpers
// the enemies share. It sits in the first scene and survives scene loads; a second one removes
// its own object.
class GameManager : public engine::Behaviour {
public:
    enum class GameState { InGame = 0, Win = 1, Lose = 2, Lobby = 3, SlowMo = 4, PreWin = 5, Merge = 6, GetMergeNewTank = 7 };
    using Registry = std::vector<engine::Ref<engine::GameObject>>;

    // The singleton; null before the first GameManager wakes and after it is destroyed.
    [[nodiscard]] static GameManager* Instance();

    // Global state and enemy registries: each enemy joins its list at start and leaves it when
    // it counts as killed; all are emptied at every level change.
    static inline GameState gameState = GameState::Lobby;
    static inline Registry tanks;      // tanks, mechs, turrets, anti-aircraft guns, boats, cruisers, submarines
    static inline Registry soldiers;
    static inline Registry robot;
    static inline Registry jeeps;
    static inline Registry airEnemies; // aircraft and jet-pack troopers
    // Entries in the five registries together.
    [[nodiscard]] static int RegisteredEnemyCount();

    // Level state
    int maxEnemysOnLevel = 0; // enemies that started in this level; the progress denominator
    // The level identity of the last level start, kept for the ads' and finishing reports.
    int levelToSend = 0;      // profile `level`; 0 until a level was started in this process
    int levelGlobalToSend = 0;
    std::string levelNameGlobalToSend;
    int loopGlobalToSend = 0;
    int levelcount = 0;
    bool isFirst = false;     // the level music has started in this level
    bool sendFinish = false;  // a started level still owes its finishing event
    bool firstTech = true;    // the first scene load of the process is not reported yet
    float gameStartTime = 0.0f; // game clock (seconds) when the current level started
    ENGINE_COMPONENT(GameManager)

    // Level progress events
    void SendLevelStartEvent();
    void SendWinEvent();
    void Lose();
    void SendRestartEvent();
    void EventResultWindow(int multiplier, int money);
    void EventMainWindow();
    void EventSoftCurrencyWindow(const std::string& cat, const std::string& item, float value);
    void EventFreeBundleWindow(const std::string& skinName, const std::string& result);
    void SendUnlockEvent(const std::string& unlockType, const std::string& name);
    // The table with the common parameters of every event but "technical" added.
    [[nodiscard]] static AnalyticsParams AddGlobalParamsEvent(AnalyticsParams param);

    // Scene loads: the first load's start-up report and a level finish left pending by the
    // last run. The loader calls ListenToSceneLoads once its first scene load has begun.
    void ListenToSceneLoads();
    void OnSceneFinishedLoading(engine::Scene scene, engine::LoadSceneMode mode);

    // Enemy stats and shared helpers
    [[nodiscard]] static float GetEnemyTankHealth();
    [[nodiscard]] static float GetEnemyTankDamagePower();
    // The level's coin reward: the remote multiplier × (150 × globalLevel + 400), halves to even.
    [[nodiscard]] static int GetRewardAmountForLevel();
    // "boss" or "normal", for analytics; the profile's globalLevel, "normal" without a profile.
    [[nodiscard]] static std::string GetLevelType();
    [[nodiscard]] static std::string GetLevelType(int globalLevel);
    // A 10 ms pulse (minVibro) or a 25 ms one, when the profile has vibration on.
    static void Vibrate(bool minVibro);
    // Null is ignored; with includeChildren every descendant, inactive ones too.
    static void SetLayer(engine::GameObject* object, int layer, bool includeChildren);
    // The asset path as a resource path: every "Assets/Resources/", ".prefab", ".anim" removed.
    [[nodiscard]] static std::string CutPath(const std::string& path);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsInCharge() const { return Instance() == this; }

    engine::ScopedSubscription sceneLoadedSubscription;
};
