/*
 * Brings the player's profile into memory and leads the loading screen to the first playable
 * scene. Load leaves a profile in MainValues on all its paths, falling back to a new game, and its
 * result tells whether that profile came from the file, was newly created or is unsaved. LoadAsync
 * then picks the scene from that profile and holds it back until the ads unit releases it after
 * the consent flow. Saving writes whatever profile MainValues holds at that moment.
 */
#include "game/core/level/LoadSave.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelList.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"

LoadSave* LoadSave::ls() { return engine::Singleton<LoadSave>::Get(); }

void LoadSave::Awake() {
    (void)engine::Singleton<LoadSave>::ClaimForScene(*this, engine::SceneClaim::FirstLiving);
    RegisterOperation("StartUp", [this] { StartUp(); });
    // The release may arrive after this object is gone, so the handler checks a Ref before it
    // touches pauseLoad.
    loadReleasedSubscription = engine::ScopedSubscription(AdsUnit::loadReleased(), [self = engine::Ref<LoadSave>(this)] {
        if (LoadSave* loader = self.Get()) loader->pauseLoad = false;
    });
    // With doNotLoad set, the profile is read at once and no scene load follows; otherwise Start
    // schedules StartUp after a delay.
    if (doNotLoad) Load();
}

void LoadSave::Start() {
    if (!doNotLoad) Invoke("StartUp", startDelaySeconds);
}

void LoadSave::OnDestroy() { engine::Singleton<LoadSave>::Release(*this); }

// Start-up

void LoadSave::StartUp() {
    // The profile must be in place first, since LoadAsync chooses the scene from it.
    Load();
    if (!doNotLoad) StartCoroutine(LoadAsync());
}

std::optional<int> LoadSave::FirstSceneBuildIndex(const MainValues& profile) {
    // A profile whose baseCampLevels is 1 goes straight into its level; with another value the
    // game opens in the base scene.
    if (profile.baseCampLevels != 1) return MainValues::baseCampSceneID;
    const LevelList* table = LevelList::Instance();
    if (table == nullptr) {
        engine::Debug::LogError("LoadSave: no scene table in the first scene; the level scene cannot be chosen");
        return std::nullopt;
    }
    return table->SceneIdOfLevel(profile.level);
}

engine::Routine LoadSave::LoadAsync() {
    const MainValues* profile = MainValues::mv();
    const std::optional<int> scene = profile != nullptr ? FirstSceneBuildIndex(*profile) : std::nullopt;
    // A missing scene becomes an invalid operation, so the check below covers it together with a
    // failed load.
    loadGame = scene ? engine::SceneManager::LoadSceneAsync(*scene) : engine::AsyncOperation();
    if (!loadGame.IsValid()) {
        engine::Debug::LogError("LoadSave: the first scene could not be loaded; the game stays on the loading screen");
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};
    // On a later load the scene is not held back, and neither the progress bar nor the consent
    // flow runs.
    if (!firstLoad) co_return;
    loadGame.SetAllowSceneActivation(false);
    firstLoad = false;
    // Done while the scene is still held back, so the manager already listens when it arrives.
    if (GameManager* manager = GameManager::Instance()) manager->ListenToSceneLoads();
    // A routine of its own, so the bar keeps moving while this one waits for the consent.
    StartCoroutine(ShowProgress());
    co_await engine::WaitForSeconds{consentDelaySeconds};
    // Set before the flow starts, because the release may come while StartConsentFlow is still
    // running. Set afterwards, it would overwrite that release and the loop below would never end.
    pauseLoad = true;
    StartConsentFlow();
    while (pauseLoad) co_await engine::WaitForEndOfFrame{};
    loadGame.SetAllowSceneActivation(true);
}

engine::Routine LoadSave::ShowProgress() {
    while (loadGame.progress() < 1.0f) {
        if (engine::Image* bar = progressBar.Get()) bar->fillAmount = loadGame.progress();
        co_await engine::WaitForEndOfFrame{};
    }
}

void LoadSave::StartConsentFlow() {
    AdsUnit* ads = AdsUnit::Instance();
    if (ads == nullptr) {
        // Nothing else would ever release the scene: the game would hang on the loading screen.
        engine::Debug::LogError("LoadSave: no AdsUnit in the first scene; the consent flow is skipped and the scene shown");
        pauseLoad = false;
        return;
    }
    ads->CheckGDPR();
}

LoadSave::LoadResult LoadSave::Load() {
    engine::Debug::Log("Load data main game");
    ProfileFile::ForgetKeptFile();
    const ProfileFile file;
    // Without a key neither reading nor writing can work, so the file is not touched at all.
    if (!file.HasKey()) {
        engine::Debug::LogError(std::string("LoadSave: the game settings hold no usable save key, so ") + ProfileFile::saveFileName +
                                " can be neither read nor written; playing with a new profile that is not saved");
        return UseUnsavedNewGame();
    }
    if (file.Exists()) {
        ProfileFile::ReadResult read = file.Read();
        if (read.profile) {
            MainValues::SetMv(std::move(read.profile));
            ProfileFile::Repair(*MainValues::mv());
            return LoadResult::Loaded;
        }
        if (read.readFailed) {
            // Nothing says the file is damaged: it is left for a later start that can read it.
            engine::Debug::LogError("LoadSave: " + read.error + "; it is left as it is and this session plays a new game that is not saved");
            file.KeepAsItIs(read.error);
            return UseUnsavedNewGame();
        }
        engine::Debug::LogError("Corrupted save file! Resetting... Error: " + read.error);
        // The new game is written just when the damaged file could be moved away; otherwise the
        // save would overwrite it.
        if (!file.SetAside()) return UseUnsavedNewGame();
    }
    if (!CreateNewGameAndSave()) return UseUnsavedNewGame();
    // The new game is read back from the very bytes the save handed over, as a read of the file
    // finds them once they are on disk; the first frame does not wait for the disk to get there.
    ProfileFile::ReadResult back = file.ReadBack(*MainValues::mv());
    if (!back.profile) {
        engine::Debug::LogError("LoadSave: the new game does not read back (" + back.error + "); playing it unsaved");
        return UseUnsavedNewGame();
    }
    // The session goes on with the profile as read back, so it plays the same data a later launch
    // would load.
    MainValues::SetMv(std::move(back.profile));
    ProfileFile::Repair(*MainValues::mv());
    return LoadResult::NewGame;
}

bool LoadSave::CreateNewGameAndSave() {
    // Put in place first, because SaveGame writes the profile that MainValues holds.
    MainValues::SetMv(ProfileFile::NewGame(saveVer));
    return SaveGame();
}

bool LoadSave::SaveGame() {
    engine::Debug::Log("Save data main game");
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr) {
        engine::Debug::LogError("LoadSave: no profile is loaded; nothing was saved");
        return false;
    }
    return ProfileFile().Write(*profile);
}

std::string LoadSave::EncryptDecrypt(std::string_view text, std::uint8_t key) { return ProfileFile::Scramble(text, key); }

// The shared end of Load's failure paths. It replaces whatever profile an earlier step left in
// memory with a fresh, repaired one and writes nothing itself.
LoadSave::LoadResult LoadSave::UseUnsavedNewGame() {
    MainValues::SetMv(ProfileFile::NewGame(saveVer));
    ProfileFile::Repair(*MainValues::mv());
    return LoadResult::UnsavedNewGame;
}
