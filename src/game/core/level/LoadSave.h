#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Image.h"

struct MainValues;

// The loader of the start-up scene. It keeps the start-up timeline: 0.2 s after it starts it
// loads the player profile (or starts a new game) from its file (ProfileFile) and starts loading
// the base scene (or, before the first level is won, the current level scene), holds the loaded
// scene back, starts the consent flow 2 s later and lets the scene activate once the ads service
// releases it. Without a usable key in the settings, or when the save file is there but cannot
// be read (no permission, not a regular file), the game plays on with a new profile in memory
// that is never saved, and the file is left as it is.
class LoadSave : public engine::Behaviour {
public:
    enum class LoadResult {
        Loaded,        // an existing save file was read
        NewGame,       // there was no usable file: a new game was saved and read back
        UnsavedNewGame // a new game lives in memory only; the file on disk (if any) is untouched
    };

    // The first loader that woke. It ends with the start-up scene (and then reads null); saving
    // needs no loader, so later scenes call the static SaveGame().
    [[nodiscard]] static LoadSave* ls();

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
    // Loads or creates MainValues::mv(); afterwards it is never null. Loading only: the start-up
    // sequence starts the scene load after it unless doNotLoad is set.
    LoadResult Load();
    // Replaces the profile by a new game and saves it; false when the save failed (the new game
    // then lives in memory only).
    bool CreateNewGameAndSave();
    // Writes MainValues::mv() to the save file; false (with an error logged) when nothing was
    // written, and then the previous file is unchanged.
    static bool SaveGame();
    // The save file's scrambling (ProfileFile::Scramble).
    [[nodiscard]] static std::string EncryptDecrypt(std::string_view text, std::uint8_t key);

    ENGINE_COMPONENT(LoadSave, doNotLoad, progressBar, saveVer)

private:
    engine::Routine ShowProgress();
    void StartConsentFlow();
    LoadResult UseUnsavedNewGame();

    bool pauseLoad = false;
    engine::ScopedSubscription loadReleasedSubscription;
};
