/*
 * Brings the player profile into MainValues::mv, writes it back, and loads the first scene behind
 * a held loading screen. Load unscrambles and parses the save file, repairs the record and falls
 * back to a new game, saved or in memory only. StartUp runs Load before LoadAsync, because the
 * scene is chosen from the profile. The ads subscription and LoadAsync share pauseLoad, which
 * holds the scene back; Load and SaveGame share keepUnreadableFile, which blocks writing over a
 * file that could be neither read nor moved.
 */
#include "game/core/profile/LoadSave.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/DataFolder.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/GameSettings.h"
#include "game/core/level/LevelList.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/Utf16UnitXor.h"

engine::Ref<LoadSave> LoadSave::ls;
// Static because SaveGame is static and must see it without a loader. SetAsideUnreadableFile sets
// it and the next Load clears it.
bool LoadSave::keepUnreadableFile = false;

namespace {

constexpr int newGameTankCount = 20;
constexpr int startingTankSlot = 1;

using TankMen = decltype(MainValues::tankMan);

// Every entry gets a record before the first one is opened at level 1, so a new crew never has the
// gaps HasMissingTankMan looks for.
TankMen NewTankMen() {
    TankMen tankMen;
    for (auto& tankMan : tankMen) tankMan.emplace();
    tankMen[0]->isOpen = true;
    tankMen[0]->level = 1;
    return tankMen;
}

// A float that went NaN or infinite would be written as null and make the whole file
// unreadable next time; the record's default is written in its place.
struct NonFiniteFloatRepair {
    engine::Json& out;

    // Called for each field of a default record, so `fallback` is that field's default. Fields of
    // other types compile to nothing.
    template <class T> void Field(const char* name, const T& fallback) {
        if constexpr (std::is_floating_point_v<T>) {
            engine::Json& written = out[name];
            // The check runs on the Json value before it is dumped, while NaN and infinity are
            // still held as floats.
            if (written.is_number_float() && !std::isfinite(written.get<double>())) written = engine::ToJson(fallback);
        }
    }
};

bool HasMissingTankMan(const MainValues& profile) {
    return std::any_of(profile.tankMan.begin(), profile.tankMan.end(), [](const auto& tankMan) { return !tankMan.has_value(); });
}

} // namespace

void LoadSave::Awake() {
    // A second loader leaves the first one registered.
    if (!ls) ls = this;
    // Start schedules the operation by this name, so the two strings must match.
    RegisterOperation("StartUp", [this] { StartUp(); });
    // The handler holds a Ref instead of `this`, so a release that arrives after the loader is
    // gone does nothing.
    loadReleasedSubscription = engine::ScopedSubscription(AdsUnit::loadReleased, [self = engine::Ref<LoadSave>(this)] {
        if (LoadSave* loader = self.Get()) loader->pauseLoad = false;
    });
    // Start skips the delayed StartUp in this mode, so the profile has to load here.
    if (doNotLoad) Load();
}

void LoadSave::Start() {
    if (!doNotLoad) Invoke("StartUp", startDelaySeconds);
}

void LoadSave::OnDestroy() {
    // Only the registered loader clears the reference; a duplicate being destroyed must not.
    if (ls.Get() == this) ls.Reset();
}

// Start-up

void LoadSave::StartUp() {
    Load();
    if (!doNotLoad) StartCoroutine(LoadAsync());
}

std::optional<int> LoadSave::FirstSceneBuildIndex(const MainValues& profile) {
    // Only the value 1 leads to a level scene; 0, 2 or anything else gives the base scene.
    if (profile.baseCampLevels != 1) return MainValues::baseCampSceneID;
    const LevelList* table = LevelList::Instance();
    if (table == nullptr) {
        engine::Debug::LogError("LoadSave: no scene table in the first scene; the level scene cannot be chosen");
        return std::nullopt;
    }
    return table->SceneIdOfLevel(profile.level);
}

engine::Routine LoadSave::LoadAsync() {
    const MainValues* profile = MainValues::mv.get();
    const std::optional<int> scene = profile != nullptr ? FirstSceneBuildIndex(*profile) : std::nullopt;
    // No profile or no scene leaves an invalid operation, so both cases end in the same error
    // branch below.
    loadGame = scene ? engine::SceneManager::LoadSceneAsync(*scene) : engine::AsyncOperation();
    if (!loadGame.IsValid()) {
        engine::Debug::LogError("LoadSave: the first scene could not be loaded; the game stays on the loading screen");
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};
    // Later loads are not held and show no progress here; just the first goes through the consent
    // flow.
    if (!firstLoad) co_return;
    loadGame.SetAllowSceneActivation(false);
    firstLoad = false;
    if (GameManager* manager = GameManager::Instance()) manager->ListenToSceneLoads();
    // Runs beside this routine, so the bar keeps moving during the consent delay and the hold.
    StartCoroutine(ShowProgress());
    co_await engine::WaitForSeconds{consentDelaySeconds};
    // Must be set before StartConsentFlow, which clears it at once when there is no AdsUnit. In
    // the reverse order the loop below would never end.
    pauseLoad = true;
    StartConsentFlow();
    while (pauseLoad) co_await engine::WaitForEndOfFrame{};
    loadGame.SetAllowSceneActivation(true);
}

engine::Routine LoadSave::ShowProgress() {
    while (loadGame.progress() < 1.0f) {
        // The bar is looked up again each frame, so a missing or destroyed image is skipped while
        // the loop goes on.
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
    // Drops the block left by an earlier Load; this one decides again whether the file must be
    // kept.
    keepUnreadableFile = false;
    // The key is checked before the file is touched: without it a good save would look corrupted
    // and be moved aside.
    const std::optional<std::uint8_t> key = GameSettings::Current().SaveXorKey();
    if (!key) {
        engine::Debug::LogError(std::string("LoadSave: the game settings hold no usable save key, so ") + saveFileName +
                                " can be neither read nor written; playing with a new profile that is not saved");
        return UseUnsavedNewGame();
    }
    // The second pass reads back the new game the first one wrote; a folder that cannot be
    // written or a fresh file that does not read back ends the attempts there.
    for (int pass = 0; pass < 2; ++pass) {
        if (engine::DataFolder::Exists(saveFileName)) {
            ReadResult read = ReadSaveFile(*key);
            if (read.profile) {
                MainValues::mv = std::move(read.profile);
                RepairLoadedProfile(*MainValues::mv);
                return pass == 0 ? LoadResult::Loaded : LoadResult::NewGame;
            }
            engine::Debug::LogError("Corrupted save file! Resetting... Error: " + read.error);
            // The file that failed now is our own new game; the player's old one is already aside.
            if (pass > 0) break;
            // If the old file cannot be moved, creating a new game here would replace it, so the
            // attempts stop.
            if (!SetAsideUnreadableFile()) break;
        } else if (pass > 0) {
            break;
        }
        if (!CreateNewGameAndSave()) break;
    }
    return UseUnsavedNewGame();
}

bool LoadSave::CreateNewGameAndSave() {
    // The profile in memory is replaced before saving, so it is already the new game when the save
    // fails.
    MainValues::mv = NewGame(saveVer);
    return SaveGame();
}

bool LoadSave::SaveGame() {
    engine::Debug::Log("Save data main game");
    const MainValues* profile = MainValues::mv.get();
    if (profile == nullptr) {
        engine::Debug::LogError("LoadSave: no profile is loaded; nothing was saved");
        return false;
    }
    const std::optional<std::uint8_t> key = GameSettings::Current().SaveXorKey();
    if (!key) {
        engine::Debug::LogError("LoadSave: the game settings hold no usable save key; the profile was not saved");
        return false;
    }
    // The file on disk may still hold the player's progress, so every save is refused until a
    // later Load clears the flag.
    if (keepUnreadableFile) {
        engine::Debug::LogError(std::string("LoadSave: the unreadable ") + saveFileName +
                                " could not be moved aside and is kept as it is; the profile was not saved");
        return false;
    }
    if (!engine::DataFolder::WriteTextAtomic(saveFileName, EncryptDecrypt(ProfileJsonText(*profile), *key))) {
        engine::Debug::LogError("LoadSave: the profile could not be saved; the previous save file is unchanged");
        return false;
    }
    return true;
}

// Saving and reading both call this with the same key: applying XOR twice restores the text.
std::string LoadSave::EncryptDecrypt(std::string_view text, std::uint8_t key) {
    const char keyByte = static_cast<char>(key);
    return Utf16UnitXor::Apply(text, std::string_view(&keyByte, 1));
}

std::string LoadSave::ProfileJsonText(const MainValues& profile) {
    engine::Json json = engine::ToJson(profile);
    // A missing tank man is written as a new record, so the file never holds a null entry.
    const engine::Json newTankMan = engine::ToJson(HeroTankTemplate::TankManTemplate{});
    for (engine::Json& tankMan : json["tankMan"]) {
        if (tankMan.is_null()) tankMan = newTankMan;
    }
    // A default record supplies the replacement values; the repair changes the Json alone, so the
    // live profile keeps what it had.
    const MainValues defaults;
    NonFiniteFloatRepair repair{json};
    defaults.VisitFields(repair);
    return engine::DumpJsonText(json);
}

// Unscrambles, parses, then fills a separate record. A failure at either step returns a null
// profile with the error text, so a half-read record never reaches MainValues::mv.
LoadSave::ReadResult LoadSave::ReadProfile(std::string_view fileText, std::uint8_t key) {
    const engine::JsonParseResult parsed = engine::ParseJsonText(EncryptDecrypt(fileText, key));
    if (!parsed.ok) return {nullptr, parsed.error};
    auto profile = std::make_unique<MainValues>();
    const engine::JsonReadResult read = engine::FromJson(parsed.json, *profile);
    if (!read) return {nullptr, read.error};
    return {std::move(profile), {}};
}

void LoadSave::RepairLoadedProfile(MainValues& profile) {
    // A file without slotsState or savedTanks has already kept the record's nine empty slots and
    // twelve empty tanks; a shorter slot list kept empty slots for the rest.

    // Every later reader expects a current tank; a file that lost it gets a new record.
    if (!profile.currentTank) profile.currentTank.emplace();
    // Runs once per profile: the flag is cleared here and stays cleared once the profile is saved.
    // It relies on the current tank created just above.
    if (profile.firstMergeStart) {
        profile.slotsState[startingTankSlot] = SlotsState{0, 0};
        profile.firstMergeStart = false;
        profile.currentTank->level = 0;
    }
    // A single missing man resets the whole crew, and the selection goes back to 0, the one man
    // who is open.
    if (HasMissingTankMan(profile)) {
        profile.tankMan = NewTankMen();
        profile.currentTankMan = 0;
    }
    // -1 stands for not set: a profile at globalLevel 14 gets 14, while any other stored value is
    // kept.
    if (profile.baseCampLevelStart == -1) profile.baseCampLevelStart = profile.globalLevel;
}

// Builds the record without touching MainValues::mv or the disk; the callers install it.
std::unique_ptr<MainValues> LoadSave::NewGame(int saveVer) {
    auto profile = std::make_unique<MainValues>();
    profile->saveVer = saveVer;
    // All twenty records must exist before the first is raised to level 1, which marks it as
    // obtained.
    profile->savedTanks.assign(newGameTankCount, HeroSavedTanks{});
    profile->savedTanks[0].level = 1;
    for (auto* skins : {&profile->patternsOpen, &profile->patternsUnlocked, &profile->decalsOpen, &profile->decalsUnlocked})
        skins->fill(false);
    profile->patternsUnlocked[1] = true;
    profile->decalsUnlocked[1] = true;
    profile->decalsOpen[0] = true;
    profile->tankMan = NewTankMen();
    profile->currentTankMan = 0;
    profile->currentTank = HeroSavedTanks{};
    profile->slotsState = {};
    profile->slotsState[startingTankSlot] = SlotsState{0, 0};
    profile->maxMergeID = 0;
    profile->buyMergeLevel = 1;
    profile->globalTankMergeID = 0;
    profile->baseCampLevelStart = profile->globalLevel;
    return profile;
}

LoadSave::ReadResult LoadSave::ReadSaveFile(std::uint8_t key) {
    const std::optional<std::string> text = engine::DataFolder::ReadText(saveFileName);
    if (!text) return {nullptr, "the file cannot be read"};
    return ReadProfile(*text, key);
}

// Moves the file instead of deleting it, so its content survives the new game. When the move
// fails, the flag set here makes SaveGame refuse.
bool LoadSave::SetAsideUnreadableFile() {
    if (engine::DataFolder::Move(saveFileName, setAsideFileName)) {
        engine::Debug::LogWarning(std::string("LoadSave: the unreadable save file was kept as ") + setAsideFileName);
        return true;
    }
    keepUnreadableFile = true;
    engine::Debug::LogError(std::string("LoadSave: the unreadable ") + saveFileName +
                            " could not be moved aside; it stays as it is and this session's progress is not saved");
    return false;
}

LoadSave::LoadResult LoadSave::UseUnsavedNewGame() {
    MainValues::mv = NewGame(saveVer);
    // Gives the in-memory game the same repair pass as one read from disk, so later code meets the
    // same state either way.
    RepairLoadedProfile(*MainValues::mv);
    return LoadResult::UnsavedNewGame;
}
