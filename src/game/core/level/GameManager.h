#pragma once
#include <string>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentFields.h"
#include "game/core/dev/Dev.h"
#include "game/core/level/LevelEvents.h"
#include "game/core/level/LevelFlow.h"
#include "game/core/level/LevelMusic.h"
#include "game/core/level/LevelTransitions.h"
#include "game/core/services/AnalyticsParams.h"

// The persistent game-state singleton of the campaign: the global state, the registries of the
// living enemies of a level, the alarm and cease-fire events, the enemy fire scheduler, the
// enemy stats and small helpers the enemies share. It owns the parts that do the rest, each
// with its own state: the level music, the level-progress reports, the level's way to its end
// (level-end check, win pause, continue) and the level changes (restarts, the road to the next
// level). It sits in the first scene and survives scene loads; a second one removes its own
// object. The global state and the registries belong to the world, so every world starts in
// the lobby with no enemy.
class GameManager : public engine::Behaviour {
public:
    enum class GameState { InGame = 0, Win = 1, Lose = 2, Lobby = 3, SlowMo = 4, PreWin = 5, Merge = 6, GetMergeNewTank = 7 };
    using Registry = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr float physicsStepSeconds = 0.02f; // the fixed step at time scale 1
    static constexpr float winFieldOfView = 26.0f;     // degrees, the main camera at the win

    // The singleton; null before the first GameManager wakes and after it is destroyed.
    [[nodiscard]] static GameManager* Instance();

    // Global state
    [[nodiscard]] static GameState gameState();
    // The one way to change the state; raises GameStateChanged when the state is a new one.
    static void SetGameState(GameState state);
    // Raised with the new state after every change.
    [[nodiscard]] static engine::Event<GameManager, GameState>& GameStateChanged();

    // The alarm: level enemies subscribe while they are enabled and start their attack.
    [[nodiscard]] static engine::Event<GameManager>& FirstShoot();
    // The cease-fire at the hero's defeat (RaiseStopShoot).
    [[nodiscard]] static engine::Event<GameManager>& StopShoot();
    // The level HUD raises the cease-fire when the hero is destroyed.
    static void RaiseStopShoot() { StopShoot().Invoke(); }

    // Enemy registries: each enemy joins its list at start and leaves it when it counts as
    // killed; all are emptied at every level change.
    [[nodiscard]] static Registry& tanks(); // tanks, mechs, turrets, anti-aircraft guns, boats, cruisers, submarines
    [[nodiscard]] static Registry& soldiers();
    [[nodiscard]] static Registry& robot();
    [[nodiscard]] static Registry& jeeps();
    [[nodiscard]] static Registry& airEnemies(); // aircraft and jet-pack troopers
    // Entries whose enemy still exists, in one registry and in the five together: an entry whose
    // object is gone counts as no enemy, for the level-end check, the progress and the HUD alike.
    [[nodiscard]] static int LivingCount(const Registry& registry);
    [[nodiscard]] static int RegisteredEnemyCount();
    static void ClearRegistries();

    // Level state
    int maxEnemysOnLevel = 0; // enemies that started in this level; the progress denominator
    int lvlCountForRateUs = 0; // level screens started since launch (the level HUD counts them)
    bool noShadows = false;   // shadows were switched off for a weak device
    // A tank / tank man a win screen put on the watch-an-ad list, applied at the level advance;
    // -1 when none.
    int tankNeedAds = -1;
    int tankManNeedAds = -1;
    int biom = 0;             // the level's biome: Desert 0, Green 1, Snow 2 (told by the level)
    bool isPowerVRGpu = false; // one of the PowerVR graphics processors of WeakDeviceRules
    Dev::Shaders shader = Dev::Shaders::Shader2; // post-process material of the drone camera
    float gameStartTime = 0.0f; // game clock (seconds) when the current level started
    ENGINE_COMPONENT(GameManager)

    // Properties
    [[nodiscard]] int MaxEnemysOnLevel() const { return maxEnemysOnLevel; }
    void SetMaxEnemysOnLevel(int count) { maxEnemysOnLevel = count; }
    [[nodiscard]] float GameStartTime() const { return gameStartTime; }
    [[nodiscard]] int LvlCountForRateUs() const { return lvlCountForRateUs; }
    [[nodiscard]] bool NoShadows() const { return noShadows; }
    [[nodiscard]] int BiomType() const { return biom; }
    void SetBiomType(int value) { biom = value; }
    // The level music has started in this level.
    [[nodiscard]] bool IsFirst() const { return music_.isFirst; }
    [[nodiscard]] bool IsPowerVRGpu() const { return isPowerVRGpu; }
    [[nodiscard]] Dev::Shaders Shader() const { return shader; }

    // Parts
    [[nodiscard]] LevelMusic& music() { return music_; }
    [[nodiscard]] LevelEvents& levelEvents() { return levelEvents_; }
    [[nodiscard]] LevelFlow& flow() { return flow_; }
    [[nodiscard]] LevelTransitions& transitions() { return transitions_; }
    // What every level change, restart and defeat report starts the next level from: no enemy
    // counted yet and the music not yet started.
    void ResetLevelState();

    // Level flow
    // The hero's shot (first aim in the helicopter and plane modes): raises the alarm while the
    // level is fought and starts the music once per level.
    void FirstPlayerShoot();
    // Every enemy death: the win sequence once no enemy is left.
    void CheckLeftEnemys() { flow_.CheckLeftEnemys(*this); }
    // After a continue for a rewarded ad: every registered enemy may fire again.
    void FirstPlayerShootContinue() { flow_.FirstPlayerShootContinue(); }
    // Immediate wins: NextLevel as the screen controls use it, DebugWin for the developer switch.
    void NextLevel() { flow_.NextLevel(*this); }
    void DebugWin() { flow_.DebugWin(); }
    void LevelStart() { SendLevelStartEvent(); }
    // The defeat screens' restart; may show an interstitial first.
    void RestartLevel() { transitions_.RestartLevel(*this); }
    // The options' restart; no ad.
    void RestartLevelNoAds() { transitions_.RestartLevelNoAds(*this); }
    // An interstitial starts: the music goes silent and its fade ends.
    void StopMusic() { music_.Stop(); }

    // Level advance and rewards
    // The win windows' next button: may show an interstitial, advances the level counters,
    // saves and loads the base scene.
    void GoToNextLevel() { transitions_.GoToNextLevel(*this); }
    [[nodiscard]] bool CheckIfRateUsWillShown() const;
    // Saves the advanced counters without keeping them in memory (before an interstitial).
    void DeltaGameSave() { LevelTransitions::DeltaGameSave(); }
    [[nodiscard]] static int GetBarrelsRewardAmountForLevel();
    // Whether GoToNextLevel or a restart already asked for a scene that has not come yet.
    [[nodiscard]] bool IsLevelChangePending() const { return transitions_.IsLevelChangePending(); }

    // Enemy fire scheduler: one tick, run every second of game time from start-up.
    void TanksShootMashine();

    // Level progress events
    // The level starts: one more level start on the profile, the report, the level clock, a save.
    void SendLevelStartEvent();
    void SendWinEvent() { levelEvents_.SendWin(*this); }
    // The defeat report; the next level starts from a reset level state.
    void Lose();
    void SendRestartEvent() { levelEvents_.SendRestart(*this); }
    void EventResultWindow(int multiplier, int money) { LevelEvents::SendResultWindow(multiplier, money); }
    void EventMainWindow() { LevelEvents::SendMainWindow(); }
    void EventSoftCurrencyWindow(const std::string& cat, const std::string& item, float value) {
        LevelEvents::SendSoftCurrency(cat, item, value);
    }
    void EventFreeBundleWindow(const std::string& skinName, const std::string& result) {
        LevelEvents::SendFreeBundleWindow(skinName, result);
    }
    void SendUnlockEvent(const std::string& unlockType, const std::string& name) { LevelEvents::SendUnlock(unlockType, name); }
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
    // The device's Android API level.
    [[nodiscard]] static int GetSDKLevel();
    // The moment the player left, for the base's offline bonus: "lastOnlineTime" (local time,
    // "MM/dd/yyyy HH:mm:ss") and "OnlineCheck" 0, written to disk at once.
    static void SaveOfflineTime();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsInCharge() const;
    void CheckDevice();

    LevelMusic music_;
    LevelEvents levelEvents_;
    LevelFlow flow_;
    LevelTransitions transitions_;
    // The fire scheduler's own order of tanks, so the oil reward's reseeding of the global
    // generator can't fix it; seeded from the run's seed, or from the clock without one.
    engine::RandomGenerator fireOrder_;
    engine::ScopedSubscription sceneLoadedSubscription;
    engine::ScopedSubscription interstitialSubscription; // silences the music for every interstitial
};
