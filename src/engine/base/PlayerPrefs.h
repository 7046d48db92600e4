#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Small keyed settings that outlive the process (consent answers, rate-us state, pending
// analytics). Values live in memory and reach the disk only on Save() or Flush(), as one JSON file
// in the data folder written atomically. Each key holds one type: reading it as another type
// returns the caller's default. Loaded from the data folder on first use and again whenever the
// data folder root changes (unsaved changes are then dropped, with a warning). A file that does
// not parse (or is far too large) is corrupt and moved aside; one that cannot be read at all (no
// permission, not a regular file) may be whole, so it is left alone and never written over in
// this session, whose settings then start empty. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "settings.prefs.json";
    // A few keys take a few kilobytes; a file many times this size is not ours.
    static constexpr std::uintmax_t maxFileBytes = 4u << 20;

    // Values
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    // Non-finite values are refused (logged): JSON cannot hold them.
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Storage
    // Writes every value; false (logged) when the file could not be written. With the data
    // folder's write-behind on, the values are handed to its writer and true means they were;
    // a write that fails later is logged and leaves the values unsaved for the next Flush.
    static bool Save();
    // Saves only when something changed since the last save, and waits until the file is on disk;
    // false when it could not be written. The app calls it at pause and quit.
    static bool Flush();
    // Drops what is in memory and reads the file again, as a restart would.
    static void Reload();
};

} // namespace engine
