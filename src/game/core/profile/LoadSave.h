#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Image.h"

struct MainValues;

// The loader of the start-up scene: it reads the player profile from SavedData.sav in the data
// folder (or starts a new game), repairs what older files lack, and writes the profile back on
// request. The file is the profile's JSON, scrambled with the one-byte key of the game settings.
//
// A file that cannot be read is never lost: it is moved aside to SavedData.sav.bad (the newest
// such file is kept) before a new game is written. Saves are atomic, so a crash or a full disk
// leaves the previous file. Without a usable key in the settings nothing is read or written and
// the game plays on with a new profile in memory.
//
// At start-up it also brings in the first real scene: 0.2 s after it starts it loads the profile
// and starts loading the base scene (or, before the first level is won, the current level
// scene), holds the loaded scene back, starts the consent flow 2 s later and lets the scene
// activate once the ads service releases it.
class LoadSave : public engine::Behaviour {
public:
    enum class LoadResult {
        Loaded,        // an existing save file was read
        NewGame,       // there was no usable file: a new game was saved and read back
        UnsavedNewGame // a new game lives in memory only; the file on disk (if any) is untouched
    };

    static constexpr const char* saveFileName = "SavedData.sav";
    static constexpr const char* setAsideFileName = "SavedData.sav.bad";

    // The first loader that woke. It ends with the start-up scene (and then reads null); saving
    // needs no loader, so later scenes call the static SaveGame().
    static engine::Ref<LoadSave> ls;

    static constexpr float startDelaySeconds = 0.2f;   // lets every first-scene singleton wake and start
    static constexpr float consentDelaySeconds = 2.0f; // game time from the held load to the consent flow

    // Scene settings
    bool doNotLoad = false; // test switch: the profile loads when the loader wakes, and no scene after it
    engine::Ref<engine::Image> progressBar; // filled with the load's progress; optional
    int saveVer = 12;       // stamped into every new profile

    // Start-up
    engine::AsyncOperation loadGame; // the running scene load
    bool firstLoad = true;           // the next load is the first of the process: held for the consent flow
    // While true the held scene may not activate; the ads service clears it after the consent flow.
    [[nodiscard]] bool PauseLoad() const { return pauseLoad; }
    void SetPauseLoad(bool value) { pauseLoad = value; }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The start-up load: the profile, then (unless doNotLoad) the first real scene.
    void StartUp();
    // The resumable scene load of the start-up.
    engine::Routine LoadAsync();
    // The build index the start-up loads for this profile: the base scene, or the current
    // level's scene while no level is won yet. Empty (logged) when the scene table lacks it.
    [[nodiscard]] static std::optional<int> FirstSceneBuildIndex(const MainValues& profile);

    // Profile
    // Loads or creates MainValues::mv; afterwards it is never null. Loading only: the start-up
    // sequence starts the scene load after it unless doNotLoad is set.
    LoadResult Load();
    // Replaces the profile by a new game and saves it; false when the save failed (the new game
    // then lives in memory only).
    bool CreateNewGameAndSave();
    // Writes MainValues::mv to the save file; false (with an error logged) when nothing was
    // written, and then the previous file is unchanged.
    static bool SaveGame();

    // File format
    // Per-unit XOR of a text with the key; applying it twice gives the text back.
    [[nodiscard]] static std::string EncryptDecrypt(std::string_view text, std::uint8_t key);
    // The profile as the JSON text the file holds before scrambling.
    [[nodiscard]] static std::string ProfileJsonText(const MainValues& profile);

    struct ReadResult {
        std::unique_ptr<MainValues> profile; // null when the text is not a profile
        std::string error;                   // why not, for the log
    };
    // Unscrambles and parses the file's text into a new profile; nothing is repaired yet.
    [[nodiscard]] static ReadResult ReadProfile(std::string_view fileText, std::uint8_t key);
    // What every load does to the profile it read: fills what older files lack, puts the
    // starting tank on the merge board once, replaces missing tank men.
    static void RepairLoadedProfile(MainValues& profile);
    // A new game's profile, not yet repaired or saved.
    [[nodiscard]] static std::unique_ptr<MainValues> NewGame(int saveVer);

    ENGINE_COMPONENT(LoadSave, doNotLoad, progressBar, saveVer)

private:
    engine::Routine ShowProgress();
    void StartConsentFlow();

    bool pauseLoad = false;
    engine::ScopedSubscription loadReleasedSubscription;

    [[nodiscard]] static ReadResult ReadSaveFile(std::uint8_t key);
    [[nodiscard]] static bool SetAsideUnreadableFile();
    LoadResult UseUnsavedNewGame();

    // Set when an unreadable save could not be moved aside: the game then never writes over it,
    // so the player's old progress can still be recovered by hand.
    static bool keepUnreadableFile;
};
