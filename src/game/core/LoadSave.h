#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

struct MainValues;

// The loader of the start-up scene: it reads the player profile from SavedData.sav in the data
// folder (or starts a new game), repairs what older files lack, and writes the profile back on
// request. The file is the profile's JSON, scrambled with the one-byte key of the game settings.
//
// A file that cannot be read is never lost: it is moved aside to SavedData.sav.bad (the newest
// such file is kept) before a new game is written. Saves are atomic, so a crash or a full disk
// leaves the previous file. Without a usable key in the settings nothing is read or written and
// the game plays on with a new profile in memory.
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

    // Scene settings
    bool doNotLoad = false; // test switch: the start-up sequence loads no scene after the profile
    int saveVer = 12;       // stamped into every new profile

    // Lifecycle
    void Awake() override;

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

    ENGINE_FIELDS(LoadSave, doNotLoad, saveVer)

private:
    [[nodiscard]] static ReadResult ReadSaveFile(std::uint8_t key);
    [[nodiscard]] static bool SetAsideUnreadableFile();
    LoadResult UseUnsavedNewGame();

    // Set when an unreadable save could not be moved aside: the game then never writes over it,
    // so the player's old progress can still be recovered by hand.
    static bool keepUnreadableFile;
};
