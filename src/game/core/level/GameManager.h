#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentFields.h"
#include "game/core/services/AnalyticsParams.h"

namespace engine {
class AudioSource;
}

// The persistent game-state singleton of the campaign: the global state, the registries of the
// living enemies of a level, the alarm and cease-fire events, the level-end check with its
// slow-motion win pause, the continue and the restarts, the level music, the enemy fire
// scheduler, the road to the next level, the level-progress analytics, and the enemy stats and
// small helpers the enemies share. It sits in the first scene and survives scene loads; a
// second one removes its own object.
class GameManager : public engine::Behaviour {
public:
    enum class GameState { InGame = 0, Win = 1, Lose = 2, Lobby = 3, SlowMo = 4, PreWin = 5, Merge = 6, GetMergeNewTank = 7 };
    using Registry = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr float physicsStepSeconds = 0.02f; // the fixed step at time scale 1
    static constexpr float winFieldOfView = 26.0f;     // degrees, the main camera at the win
    static constexpr float musicFadePerSecond = 0.2f;  // volume lost per second of game time

    // The singleton; null before the first GameManager wakes and after it is destroyed.
    [[nodiscard]] static GameManager* Instance();

    // Global state and enemy registries: each enemy joins its list at start and leaves it when
    // it counts as killed; all are emptied at every level change.
    static inline GameState gameState = GameState::Lobby;
    // The alarm: level enemies subscribe while they are enabled and start their attack.
    static inline engine::Event<GameManager> FirstShoot;
    // The cease-fire at the hero's defeat (RaiseStopShoot).
    static inline engine::Event<GameManager> StopShoot;
    static inline Registry tanks;      // tanks, mechs, turrets, anti-aircraft guns, boats, cruisers, submarines
    static inline Registry soldiers;
    static inline Registry robot;
    static inline Registry jeeps;
    static inline Registry airEnemies; // aircraft and jet-pack troopers
    // Entries in the five registries together.
    [[nodiscard]] static int RegisteredEnemyCount();
    static void ClearRegistries();
    // The level HUD raises the cease-fire when the hero is destroyed.
    static void RaiseStopShoot() { StopShoot.Invoke(); }

    // Level state
    int maxEnemysOnLevel = 0; // enemies that started in this level; the progress denominator
    // The level identity of the last level start, kept for the ads' and finishing reports.
    int levelToSend = 0;      // profile `level`; 0 until a level was started in this process
    int levelGlobalToSend = 0;
    std::string levelNameGlobalToSend;
    int loopGlobalToSend = 0;
    int levelcount = 0;
    engine::Ref<engine::AudioSource> music; // the level music on this object; null without a sound catalogue
    bool isMusicFade = false;
    float musicMaxVolume = 0.0f; // the music's configured volume, 0..1
    bool isFirst = false;     // the level music has started in this level
    int lvlCountForRateUs = 0; // level screens started since launch (the level HUD counts them)
    bool sendFinish = false;  // a started level still owes its finishing event
    bool firstTech = true;    // the first scene load of the process is not reported yet
    bool noShadows = false;   // shadows were switched off for a weak device
    // A tank / tank man a win screen put on the watch-an-ad list, applied at the level advance;
    // -1 when none.
    int tankNeedAds = -1;
    int tankManNeedAds = -1;
    int biom = 0;             // the level's biome: Desert 0, Green 1, Snow 2 (told by the level)
    bool isPowerVRGpu = false; // one of the PowerVR graphics processors of WeakDeviceRules
    int shader = 1;           // post-process material of the drone camera, Shader 0 .. Shader7 6
    float gameStartTime = 0.0f; // game clock (seconds) when the current level started
    ENGINE_COMPONENT(GameManager)

    // Level flow
    // The hero's shot (first aim in the helicopter and plane modes): raises the alarm while the
    // level is fought and starts the music once per level.
    void FirstPlayerShoot();
    // Every enemy death: the win sequence once no enemy is left.
    void CheckLeftEnemys();
    // After a continue for a rewarded ad: every registered enemy may fire again.
    void FirstPlayerShootContinue();
    // Immediate wins: NextLevel as the screen controls use it, DebugWin for the developer switch.
    void NextLevel();
    void DebugWin();
    void LevelStart() { SendLevelStartEvent(); }
    // The defeat screens' restart; may show an interstitial first.
    void RestartLevel();
    // The options' restart; no ad.
    void RestartLevelNoAds();
    // An interstitial starts: the music goes silent and its fade ends.
    void StopMusic();

    // Level advance and rewards
    // The win windows' next button: may show an interstitial, advances the level counters,
    // saves and loads the base scene.
    void GoToNextLevel();
    [[nodiscard]] bool CheckIfRateUsWillShown() const;
    // Saves the advanced counters without keeping them in memory (before an interstitial).
    void DeltaGameSave();
    [[nodiscard]] static int GetBarrelsRewardAmountForLevel();
    // Whether GoToNextLevel or a restart already asked for a scene that has not come yet.
    [[nodiscard]] bool IsLevelChangePending() const;

    // Enemy fire scheduler: one tick, run every second of game time from start-up.
    void TanksShootMashine();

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
    friend class LevelTransitions;

    [[nodiscard]] bool IsInCharge() const { return Instance() == this; }
    void CheckDevice();
    void CreateMusic();
    void StepMusic(float deltaTime);

    engine::ScopedSubscription sceneLoadedSubscription;
    // The scene that was active when a level change was asked for; the change is pending while
    // that scene is still the active one.
    std::optional<engine::Scene> levelChangeFrom;
};
