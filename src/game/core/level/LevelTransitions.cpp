/*
 * Takes the game from one level scene to the next one asked for. A request first claims the change
 * through BeginLevelChange, then cleans up the old level, possibly shows an interstitial, and ends
 * in LoadScene. Steps that may run after an ad or a frame's wait get the manager as a Ref and stop
 * when it is gone. The claim lapses when another scene becomes active, or is dropped when the load
 * fails.
 */
#include "game/core/level/LevelTransitions.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshExploder.h"
#include "engine/tween/Tweens.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelAdvance.h"
#include "game/core/level/LevelList.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/ITankCatalogue.h"
#include "game/core/profile/MainValues.h"
#include "game/core/remoteconfig/ABConfig.h"

namespace {

using State = GameManager::GameState;

// Without a remote configuration the built-in default decides.
bool InterstitialLoseOff() {
    if (ABConfig* config = ABConfig::Instance()) return config->GetBool(ABConfigKeys::interstitial_lose_off);
    return std::get<bool>(ABConfigDefaults::Default(ABConfigKeys::interstitial_lose_off));
}

// Null stands both for no ads unit and for an ad that is not ready; the callers treat the two
// alike.
AdsUnit* ReadyInterstitial() {
    AdsUnit* ads = AdsUnit::Instance();
    return ads != nullptr && ads->IsInterstitialReady() ? ads : nullptr;
}

void ResetContinues() {
    if (MainValues* profile = MainValues::mv()) profile->rewardsWathToContinue = 0;
}

} // namespace

// Restarts

void LevelTransitions::RestartLevel(GameManager& manager) {
    if (!BeginLevelChange("RestartLevel")) return;
    // A win pause still running would set the state to Win in the middle of the restart; killing
    // the tweens drops its callback.
    engine::Tweens::KillAll(false);
    // No finish is owed from here on, so a pause during the ad does not store one for the next
    // launch.
    manager.levelEvents().sendFinish = false;
    ClearLevelObjects();
    AdsUnit* ads = ReadyInterstitial();
    if (ads == nullptr) {
        manager.Lose();
        SendInterstitialNotAvailable();
        ReloadLevel(manager);
        return;
    }
    // After a defeat the configuration can switch the ad off; a restart from another state still
    // shows it.
    if (GameManager::gameState() == State::Lose && InterstitialLoseOff()) {
        ReportLoseAndReload(&manager);
        return;
    }
    ShowInterstitialThen(manager, &ReportLoseAndReload);
}

void LevelTransitions::RestartLevelNoAds(GameManager& manager) {
    if (!BeginLevelChange("RestartLevelNoAds")) return;
    manager.levelEvents().sendFinish = false;
    // Sent while the level's state still stands, since ReloadLevel resets it.
    manager.SendRestartEvent();
    engine::Tweens::KillAll(false);
    ClearLevelObjects();
    ReloadLevel(manager);
}

// Also runs as the ad's callback, when the manager may already be gone; then nothing is reported
// or loaded.
void LevelTransitions::ReportLoseAndReload(engine::Ref<GameManager> manager) {
    GameManager* live = manager.Get();
    if (live == nullptr) return;
    live->Lose();
    ReloadLevel(*live);
}

void LevelTransitions::ReloadLevel(GameManager& manager) {
    manager.ResetLevelState();
    GameManager::ClearRegistries();
    ResetContinues();
    GameManager::SetGameState(State::Lobby);
    const std::optional<int> scene = LevelList::CurrentLevelSceneId();
    // An empty result becomes -1, which LoadScene refuses and logs, so the request is dropped in
    // one place.
    LoadScene(manager, scene.value_or(-1));
}

// Level advance

void LevelTransitions::GoToNextLevel(GameManager& manager) {
    if (!BeginLevelChange("GoToNextLevel")) return;
    manager.ResetLevelState();
    engine::Tweens::KillAll(false);
    ClearLevelObjects();
    if (ReadyInterstitial() == nullptr) {
        SendInterstitialNotAvailable();
        StartAdvance(&manager);
        return;
    }
    // The rate-us window is not to follow straight on an ad.
    if (manager.CheckIfRateUsWillShown()) {
        StartAdvance(&manager);
        return;
    }
    // Killed during the ad, the game still restarts at the next level.
    DeltaGameSave();
    ShowInterstitialThen(manager, &StartAdvance);
}

// The file gets the advanced counters while memory goes back to the old ones. Without the restore,
// AdvanceProfile would count the same win a second time after the ad.
void LevelTransitions::DeltaGameSave() {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) {
        engine::Debug::LogError("GameManager: no player profile; the advance preview was not saved");
        return;
    }
    const LevelAdvance::Counters before = LevelAdvance::CountersOf(*profile);
    LevelAdvance::AdvanceCounters(*profile);
    LoadSave::SaveGame();
    LevelAdvance::Restore(*profile, before);
}

// The result is never below 1: a catalogue of 8 templates gives 7, and one of 0 or 1 templates
// gives 1.
int LevelTransitions::LastTankTemplateIndex() {
    if (const ITankCatalogue* catalogue = ITankCatalogue::Current()) return std::max(catalogue->TankTemplateCount() - 1, 1);
    // Without the catalogue (a level started on its own) a new game's one savedTanks record per
    // catalogue tank gives the same bound.
    const MainValues* profile = MainValues::mv();
    const int records = profile != nullptr ? static_cast<int>(profile->savedTanks.size()) : 0;
    return records > 1 ? records - 1 : 1;
}

void LevelTransitions::StartAdvance(engine::Ref<GameManager> manager) {
    // The coroutine belongs to the manager, so it can't be started without a living one.
    if (GameManager* live = manager.Get()) live->StartCoroutine(NextLevelCor(manager));
}

// The profile is advanced and saved before the first wait, so the progress is kept even if the
// manager goes away during that frame. The Ref is resolved again after the wait for the same
// reason.
engine::Routine LevelTransitions::NextLevelCor(engine::Ref<GameManager> manager) {
    if (GameManager* live = manager.Get()) AdvanceProfile(*live);
    co_await engine::WaitForEndOfFrame{};
    GameManager* live = manager.Get();
    if (live == nullptr) co_return;
    live->gameStartTime = engine::Time::time();
    GameManager::SetGameState(State::Lobby);
    LoadScene(*live, MainValues::baseCampSceneID);
}

void LevelTransitions::AdvanceProfile(GameManager& manager) {
    GameManager::ClearRegistries();
    manager.ResetLevelState();
    ClearLevelObjects();
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) {
        engine::Debug::LogError("GameManager: no player profile; the level counters were not advanced");
        return;
    }
    LevelAdvance::AdvanceCounters(*profile);
    // Runs after the counters have moved, so the offers are made for the coming level, and before
    // the save, so they reach the file with it.
    LevelAdvance::ApplyWatchAdOffers(*profile, manager.tankManNeedAds, manager.tankNeedAds, LastTankTemplateIndex());
    LoadSave::SaveGame();
}

// Shared steps

bool LevelTransitions::IsLevelChangePending() const {
    // The mark needs no clearing on success: once the new scene is active, the comparison fails by
    // itself.
    return levelChangeFrom.has_value() && *levelChangeFrom == engine::SceneManager::GetActiveScene();
}

// Has to come before the other steps of a change, because a refused request must leave the running
// one untouched. A true result has already set the mark.
bool LevelTransitions::BeginLevelChange(const char* operation) {
    if (IsLevelChangePending()) {
        engine::Debug::LogWarning(std::string("GameManager: ") + operation + " ignored: the last level change has not arrived yet");
        return false;
    }
    levelChangeFrom = engine::SceneManager::GetActiveScene();
    return true;
}

void LevelTransitions::ShowInterstitialThen(GameManager& manager, void (*next)(engine::Ref<GameManager>)) {
    AdsUnit* ads = AdsUnit::Instance();
    // The callback outlives this call, so it captures a Ref and not the manager's address.
    const engine::Ref<GameManager> self(&manager);
    if (ads == nullptr) {
        next(self);
        return;
    }
    // Whatever the ad's result, the level change goes on.
    ads->ShowInterstitial([self, next](bool /*shown*/) { next(self); });
}

void LevelTransitions::LoadScene(GameManager& manager, int buildIndex) {
    if (buildIndex >= 0 && engine::SceneManager::LoadScene(buildIndex)) return;
    engine::Debug::LogError("GameManager: scene " + std::to_string(buildIndex) + " cannot be loaded; the level change was dropped");
    // The old scene stays active after a failed load. With the mark left in place, later requests
    // from this scene would be ignored as repeats.
    manager.transitions().levelChangeFrom.reset();
}

void LevelTransitions::ClearLevelObjects() {
    if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) exploder->DeactivateFragments();
}

void LevelTransitions::SendInterstitialNotAvailable() {
    AnalyticsSend* sender = AnalyticsSend::analytics();
    if (sender == nullptr) return;
    const AdsUnit* ads = AdsUnit::Instance();
    // Without an ads unit the connection is reported as 0.
    sender->SendEvent("video_ads_available", AnalyticsParams{{"ad_type", "interstitial"},
                                                             {"placement", "interstitial_ad"},
                                                             {"result", "not_available"},
                                                             {"connection", ads != nullptr ? ads->CheckInternet() : 0}});
}
