/*
 * Keeps the state of the fight and the enemy registries, and drives what runs beside them: music,
 * level events, offline time and the enemy fire turns. State, events and registries belong to the
 * current world and are reached through static methods, so they work without an instance. The
 * object itself is a persistent singleton: Awake claims the place and sets up the device rules,
 * the random order and the fire operation, and Start then begins the repeating turns. Most
 * lifecycle methods first ask IsInCharge, so a duplicate stays idle.
 */
#include "game/core/level/GameManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/SystemInfo.h"
#include "engine/base/Vibration.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldLocal.h"
#include "engine/tween/Tweens.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/LevelReport.h"
#include "game/core/level/EnemyFireScheduler.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/level/LoadSave.h"
#include "game/core/level/OfflineTime.h"
#include "game/core/level/RateUsRule.h"
#include "game/core/level/RunSeed.h"
#include "game/core/level/WeakDeviceRules.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/remoteconfig/ABConfig.h"

namespace {

using State = GameManager::GameState;

constexpr int kMinVibrationMs = 10;
constexpr int kVibrationMs = 25;
constexpr int kTargetFrameRate = 60;
constexpr float kFireSchedulerSeconds = 1.0f; // first tick and interval, game time
// Awake registers the operation under this name and Start invokes it by the same name, so both
// must use the constant.
constexpr const char* kFireSchedulerOperation = "TanksShootMashine";
constexpr const char* kShaderVariantsPath = "ShaderVariant/NewShaderVariants";

// The game state of one world: a new world starts in the lobby with empty registries.
struct WorldGameState {
    State gameState = State::Lobby;
    engine::Event<GameManager, State> gameStateChanged;
    engine::Event<GameManager> firstShoot;
    engine::Event<GameManager> stopShoot;
    GameManager::Registry tanks;
    GameManager::Registry soldiers;
    GameManager::Registry robot;
    GameManager::Registry jeeps;
    GameManager::Registry airEnemies;
};

// Looked up on each call instead of being cached, so the static accessors follow the current
// world.
WorldGameState& World() { return engine::WorldLocal<WorldGameState>(); }

// Without the ABConfig (a scene started on its own) enemies still get their standard strength.
float RemoteFloat(ABConfigKeys key) {
    if (ABConfig* config = ABConfig::Instance()) return config->GetFloat(key);
    // Only keys whose default is a float may be passed in: std::get<float> throws when the variant
    // holds another type.
    return std::get<float>(ABConfigDefaults::Default(key));
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}

int FireOrderSeed() {
    // A set run seed makes the order of enemy fire repeatable; otherwise the clock's tick count,
    // cut down to an int, varies it between runs.
    if (const std::optional<int> seed = RunSeed::Get()) return *seed;
    return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

GameManager* GameManager::Instance() { return engine::Singleton<GameManager>::Get(); }

bool GameManager::IsInCharge() const { return engine::Singleton<GameManager>::Is(*this); }

// Global state and registries

GameManager::GameState GameManager::gameState() { return World().gameState; }

void GameManager::SetGameState(GameState state) {
    WorldGameState& world = World();
    // Setting the current state again raises no event, so listeners hear real changes only.
    if (world.gameState == state) return;
    // Stored before the event, so a listener that asks gameState() already gets the new value.
    world.gameState = state;
    world.gameStateChanged.Invoke(state);
}

engine::Event<GameManager, GameManager::GameState>& GameManager::GameStateChanged() { return World().gameStateChanged; }
engine::Event<GameManager>& GameManager::FirstShoot() { return World().firstShoot; }
engine::Event<GameManager>& GameManager::StopShoot() { return World().stopShoot; }
GameManager::Registry& GameManager::tanks() { return World().tanks; }
GameManager::Registry& GameManager::soldiers() { return World().soldiers; }
GameManager::Registry& GameManager::robot() { return World().robot; }
GameManager::Registry& GameManager::jeeps() { return World().jeeps; }
GameManager::Registry& GameManager::airEnemies() { return World().airEnemies; }

int GameManager::LivingCount(const Registry& registry) {
    // Entries of destroyed objects stay in the registry as null references. With three entries and
    // one of them gone, size() would say 3 and this says 2.
    return static_cast<int>(std::count_if(registry.begin(), registry.end(), [](const auto& entry) { return entry.Get() != nullptr; }));
}

int GameManager::RegisteredEnemyCount() {
    const WorldGameState& world = World();
    return LivingCount(world.tanks) + LivingCount(world.soldiers) + LivingCount(world.robot) + LivingCount(world.jeeps) +
           LivingCount(world.airEnemies);
}

void GameManager::ClearRegistries() {
    WorldGameState& world = World();
    for (Registry* registry : {&world.tanks, &world.soldiers, &world.robot, &world.jeeps, &world.airEnemies}) registry->clear();
}

void GameManager::ResetLevelState() {
    maxEnemysOnLevel = 0;
    music_.isFirst = false;
}

// Lifecycle

void GameManager::Awake() {
    // Only the instance that wins the claim sets itself up; this keeps a second GameManager from
    // registering the operation or stopping the music twice.
    if (engine::Singleton<GameManager>::ClaimPersistent(*this)) {
        CheckDevice();
        fireOrder_.InitState(FireOrderSeed());
        RegisterOperation(kFireSchedulerOperation, [this] { TanksShootMashine(); });
        // The handler holds a Ref, not a bare this, so an advert starting after the manager is
        // gone does nothing.
        interstitialSubscription = engine::ScopedSubscription(AdsUnit::InterstitialStarting(), [self = engine::Ref<GameManager>(this)] {
            if (GameManager* manager = self.Get()) manager->StopMusic();
        });
    }
    // Outside the claim on purpose of effect: a duplicate's Awake also puts the world back in the
    // lobby.
    SetGameState(State::Lobby);
    gameStartTime = engine::Time::time();
}

void GameManager::CheckDevice() {
    // Recorded before the early return, so the GPU flag is right on devices that keep their
    // shadows too.
    isPowerVRGpu = WeakDeviceRules::IsPowerVrGpu(engine::SystemInfo::GraphicsDeviceName());
    if (!WeakDeviceRules::NeedsNoShadows(engine::SystemInfo::SystemMemoryMB(), GetSDKLevel())) return;
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    noShadows = true;
}

void GameManager::Start() {
    if (!IsInCharge()) return;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Tweens::Init();
    // Runs for the manager's whole life, also in the lobby; TanksShootMashine itself ignores the
    // ticks outside a fight.
    InvokeRepeating(kFireSchedulerOperation, kFireSchedulerSeconds, kFireSchedulerSeconds);
    music_.Create(*gameObject());
    LevelEvents::SendTechnical("01_start_load_game");
}

void GameManager::Update() {
    if (!IsInCharge()) return;
    const float deltaTime = engine::Time::deltaTime();
    music_.Step(deltaTime);
    if (MainValues* profile = MainValues::mv()) profile->globalTimer += deltaTime;
}

void GameManager::OnDestroy() { engine::Singleton<GameManager>::Release(*this); }

void GameManager::OnApplicationPause(bool paused) {
    if (!IsInCharge()) return;
    // This runs on pausing and on resuming alike, while offline time is saved only on the way into
    // the pause.
    if (levelEvents_.sendFinish) levelEvents_.StorePendingFinish(*this);
    if (paused) SaveOfflineTime();
}

void GameManager::OnApplicationQuit() {
    if (IsInCharge()) SaveOfflineTime();
}

void GameManager::ListenToSceneLoads() {
    sceneLoadedSubscription = engine::ScopedSubscription(
        engine::SceneManager::sceneLoaded(), [self = engine::Ref<GameManager>(this)](engine::Scene scene, engine::LoadSceneMode mode) {
            if (GameManager* manager = self.Get()) manager->OnSceneFinishedLoading(scene, mode);
        });
}

void GameManager::OnSceneFinishedLoading(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) {
    levelEvents_.SendSceneLoaded();
    // Our renderer compiles every shader when it starts, so a variant collection needs no
    // warm-up of its own; it is only looked for so that a missing one stays silent.
    (void)engine::Resources::TryLoad(kShaderVariantsPath);
}

// Level flow

void GameManager::FirstPlayerShoot() {
    // Without listeners the shot does nothing at all, not even start the music.
    if (FirstShoot().Count() == 0 || gameState() != State::InGame) return;
    FirstShoot().Invoke();
    // An alarmed enemy may have changed the state; the shot keeps the fight going.
    SetGameState(State::InGame);
    music_.StartOnce();
}

// Level progress events

void GameManager::SendLevelStartEvent() {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) {
        engine::Debug::LogError("LevelEvents: no player profile loaded; \"level_start\" is not sent");
        return;
    }
    // Raised before the event is sent and saved at the end: a count of 4 is reported and stored as
    // 5. At the largest int it stays there instead of wrapping. Without a profile nothing is
    // counted, sent or saved, and gameStartTime keeps its value.
    profile->level_count = SaturatingAdd(profile->level_count, 1);
    levelEvents_.SendLevelStart(*profile);
    gameStartTime = engine::Time::time();
    LoadSave::SaveGame();
}

void GameManager::Lose() {
    // The event goes first because it receives this manager, whose maxEnemysOnLevel the reset
    // below sets to zero.
    levelEvents_.SendLose(*this);
    ResetLevelState();
}

AnalyticsParams GameManager::AddGlobalParamsEvent(AnalyticsParams param) { return AnalyticsSend::AddGlobalParams(std::move(param)); }

// Enemy stats and shared helpers

float GameManager::GetEnemyTankHealth() { return RemoteFloat(ABConfigKeys::enemy_tank_health); }

float GameManager::GetEnemyTankDamagePower() { return RemoteFloat(ABConfigKeys::enemy_tank_damage); }

int GameManager::GetRewardAmountForLevel() {
    const MainValues* profile = MainValues::mv();
    // Without a profile the reward is worked out as for level 1, and RemoteFloat likewise supplies
    // a default multiplier when no ABConfig lives.
    const int globalLevel = profile != nullptr ? profile->globalLevel : 1;
    return LevelRewards::Coins(RemoteFloat(ABConfigKeys::level_reward_mult), globalLevel);
}

int GameManager::GetBarrelsRewardAmountForLevel() {
    const MainValues* profile = MainValues::mv();
    return LevelRewards::DrawnBarrels(profile != nullptr ? profile->globalLevel : 1);
}

std::string GameManager::GetLevelType() { return LevelReport::CurrentLevelType(); }

std::string GameManager::GetLevelType(int globalLevel) { return LevelReport::LevelType(globalLevel); }

void GameManager::Vibrate(bool minVibro) {
    const MainValues* profile = MainValues::mv();
    // No profile means no vibration, since the player's setting is then unknown.
    if (profile == nullptr || !profile->IsVibroOn) return;
    engine::Vibration::Vibrate(minVibro ? kMinVibrationMs : kVibrationMs);
}

void GameManager::SetLayer(engine::GameObject* object, int layer, bool includeChildren) {
    if (object == nullptr) return;
    if (includeChildren) SetLayerRecursively(*object, layer);
    else object->SetLayer(layer);
}

std::string GameManager::CutPath(const std::string& path) {
    // The parts are cut wherever they occur, not only at the ends:
    // "Assets/Resources/Tanks/A.prefab" becomes "Tanks/A", and "A.prefab.b" becomes "A.b".
    static constexpr std::array<std::string_view, 3> removed{"Assets/Resources/", ".prefab", ".anim"};
    std::string result = path;
    for (const std::string_view part : removed) {
        // Searching on from the cut keeps a match that the cut itself joins together.
        for (std::size_t at = result.find(part); at != std::string::npos; at = result.find(part, at)) result.erase(at, part.size());
    }
    return result;
}

int GameManager::GetSDKLevel() { return engine::SystemInfo::OsApiLevel(); }

void GameManager::SaveOfflineTime() { OfflineTime::Save(); }

// Level advance

bool GameManager::CheckIfRateUsWillShown() const {
    const MainValues* profile = MainValues::mv();
    // The profile test comes first, so a missing profile answers false and is never read.
    return profile != nullptr && RateUsRule::WillShow(profile->globalLevel, lvlCountForRateUs);
}

// Enemy fire scheduler

void GameManager::TanksShootMashine() {
    const Registry& registered = tanks();
    // Ticks outside a fight return before RunTurn draws any keys, so time spent in the lobby does
    // not shift a seeded fire order.
    if (registered.empty() || gameState() != State::InGame) return;
    EnemyFireScheduler::RunTurn(registered, engine::Time::time(), fireOrder_);
}
