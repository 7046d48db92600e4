#include "game/core/level/GameManager.h"

#include <array>
#include <chrono>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/RandomGenerator.h"
#include "engine/base/SystemInfo.h"
#include "engine/base/Vibration.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/level/EnemyFireScheduler.h"
#include "game/core/level/LevelEvents.h"
#include "game/core/level/LevelFlow.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/level/LevelTransitions.h"
#include "game/core/profile/MainValues.h"
#include "game/core/level/OfflineTime.h"
#include "game/core/level/RateUsRule.h"
#include "game/core/level/WeakDeviceRules.h"

namespace {

engine::Ref<GameManager>& InstanceRef() {
    static engine::Ref<GameManager> instance;
    return instance;
}

constexpr int kMinVibrationMs = 10;
constexpr int kVibrationMs = 25;
constexpr int kTargetFrameRate = 60;
constexpr float kFireSchedulerSeconds = 1.0f; // first tick and interval, game time
constexpr const char* kFireSchedulerOperation = "TanksShootMashine";
constexpr const char* kShaderVariantsPath = "ShaderVariant/NewShaderVariants";

// Without the ABConfig (a scene started on its own) enemies still get their standard strength.
float RemoteFloat(ABConfigKeys key) {
    if (ABConfig* config = ABConfig::Instance()) return config->GetFloat(key);
    return std::get<float>(ABConfigDefaults::Default(key));
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerRecursively(*child, layer);
}

} // namespace

GameManager* GameManager::Instance() { return InstanceRef().Get(); }

int GameManager::RegisteredEnemyCount() {
    return static_cast<int>(tanks.size() + soldiers.size() + robot.size() + jeeps.size() + airEnemies.size());
}

void GameManager::ClearRegistries() {
    tanks.clear();
    soldiers.clear();
    robot.clear();
    jeeps.clear();
    airEnemies.clear();
}

void GameManager::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        Destroy(gameObject());
    } else {
        CheckDevice();
        InstanceRef() = this;
        engine::SceneManager::DontDestroyOnLoad(gameObject());
        RegisterOperation(kFireSchedulerOperation, [this] { TanksShootMashine(); });
    }
    gameState = GameState::Lobby;
    gameStartTime = engine::Time::time();
}

void GameManager::CheckDevice() {
    isPowerVRGpu = WeakDeviceRules::IsPowerVrGpu(engine::SystemInfo::GraphicsDeviceName());
    if (!WeakDeviceRules::NeedsNoShadows(engine::SystemInfo::SystemMemoryMB(), GetSDKLevel())) return;
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    noShadows = true;
}

void GameManager::Start() {
    if (!IsInCharge()) return;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Tweens::Init();
    InvokeRepeating(kFireSchedulerOperation, kFireSchedulerSeconds, kFireSchedulerSeconds);
    CreateMusic();
    LevelEvents::SendTechnical("01_start_load_game");
}

void GameManager::Update() {
    if (!IsInCharge()) return;
    const float deltaTime = engine::Time::deltaTime();
    StepMusic(deltaTime);
    if (MainValues* profile = MainValues::mv.get()) profile->globalTimer += deltaTime;
}

void GameManager::OnDestroy() {
    if (IsInCharge()) InstanceRef().Reset();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!IsInCharge()) return;
    if (sendFinish) LevelEvents::StorePendingFinish(*this);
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
    if (firstTech) {
        firstTech = false;
        LevelEvents::SendTechnical("02_finish_load_game");
        engine::PlayerPrefs::SetInt(LevelEvents::firstTechnicalKey, 1);
    }
    LevelEvents::SendPendingFinish();
    engine::PlayerPrefs::SetInt(LevelEvents::pendingFinishKey, 0);
    // Our renderer compiles every shader when it starts, so a variant collection needs no
    // warm-up of its own; it is only looked for so that a missing one stays silent.
    (void)engine::Resources::TryLoad(kShaderVariantsPath);
}

// Level music

void GameManager::CreateMusic() {
    AudioManager* sounds = AudioManager::Instance();
    if (sounds == nullptr) {
        engine::Debug::LogWarning("GameManager: no AudioManager in the first scene; the levels play without music");
        return;
    }
    engine::AudioSource* source = sounds->GetAudioSourceByType(AudioManager::SoundTypes::Music, gameObject(), false);
    if (source == nullptr) return;
    musicMaxVolume = source->volume;
    source->Stop();
    music = source;
}

void GameManager::StepMusic(float deltaTime) {
    if (!isMusicFade) return;
    engine::AudioSource* source = music.Get();
    if (source == nullptr) {
        isMusicFade = false;
        return;
    }
    source->volume = engine::Mathf::Clamp01(source->volume - musicFadePerSecond * deltaTime);
    if (source->volume < 0.01f) {
        source->volume = 0.0f;
        isMusicFade = false;
    }
}

void GameManager::StopMusic() {
    engine::AudioSource* source = music.Get();
    if (source != nullptr && (source->isPlaying() || isMusicFade)) source->volume = 0.0f;
    isMusicFade = false;
}

// Level progress events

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

// Enemy stats and shared helpers

float GameManager::GetEnemyTankHealth() { return RemoteFloat(ABConfigKeys::enemy_tank_health); }

float GameManager::GetEnemyTankDamagePower() { return RemoteFloat(ABConfigKeys::enemy_tank_damage); }

int GameManager::GetRewardAmountForLevel() {
    const MainValues* profile = MainValues::mv.get();
    const int globalLevel = profile != nullptr ? profile->globalLevel : 1;
    return LevelRewards::Coins(RemoteFloat(ABConfigKeys::level_reward_mult), globalLevel);
}

int GameManager::GetBarrelsRewardAmountForLevel() {
    const MainValues* profile = MainValues::mv.get();
    return LevelRewards::DrawnBarrels(profile != nullptr ? profile->globalLevel : 1);
}

std::string GameManager::GetLevelType() {
    const MainValues* profile = MainValues::mv.get();
    return profile != nullptr ? GetLevelType(profile->globalLevel) : "normal";
}

std::string GameManager::GetLevelType(int globalLevel) {
    const bool fixedBoss = globalLevel == 9 || globalLevel == 17 || globalLevel == 27;
    const bool laterBoss = globalLevel > 27 && globalLevel % 10 == 7;
    return fixedBoss || laterBoss ? "boss" : "normal";
}

void GameManager::Vibrate(bool minVibro) {
    const MainValues* profile = MainValues::mv.get();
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
    for (const std::string_view part : removed) {
        // Searching on from the cut keeps a match that the cut itself joins together.
        for (std::size_t at = result.find(part); at != std::string::npos; at = result.find(part, at)) result.erase(at, part.size());
    }
    return result;
}

int GameManager::GetSDKLevel() { return engine::SystemInfo::OsApiLevel(); }

void GameManager::SaveOfflineTime() { OfflineTime::Save(); }

// Level flow

void GameManager::FirstPlayerShoot() {
    if (FirstShoot.Count() == 0 || gameState != GameState::InGame) return;
    FirstShoot.Invoke();
    gameState = GameState::InGame;
    if (isFirst) return;
    isMusicFade = false;
    if (engine::AudioSource* source = music.Get()) {
        source->volume = musicMaxVolume;
        source->Play();
    }
    isFirst = true;
}

void GameManager::CheckLeftEnemys() { LevelFlow::CheckLeftEnemys(*this); }
void GameManager::FirstPlayerShootContinue() { LevelFlow::FirstPlayerShootContinue(); }
void GameManager::NextLevel() { LevelFlow::NextLevel(*this); }
void GameManager::DebugWin() { LevelFlow::DebugWin(); }
void GameManager::RestartLevel() { LevelTransitions::RestartLevel(*this); }
void GameManager::RestartLevelNoAds() { LevelTransitions::RestartLevelNoAds(*this); }

// Level advance

void GameManager::GoToNextLevel() { LevelTransitions::GoToNextLevel(*this); }

bool GameManager::CheckIfRateUsWillShown() const {
    const MainValues* profile = MainValues::mv.get();
    return profile != nullptr && RateUsRule::WillShow(profile->globalLevel, lvlCountForRateUs);
}

void GameManager::DeltaGameSave() { LevelTransitions::DeltaGameSave(); }

bool GameManager::IsLevelChangePending() const {
    return levelChangeFrom.has_value() && *levelChangeFrom == engine::SceneManager::GetActiveScene();
}

// Enemy fire scheduler

void GameManager::TanksShootMashine() {
    if (tanks.empty() || gameState != GameState::InGame) return;
    // Its own generator, so the oil reward's reseeding of the global one can't fix the order.
    const auto clockSeed = static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::RandomGenerator order(clockSeed);
    EnemyFireScheduler::RunTurn(tanks, engine::Time::time(), order);
}
