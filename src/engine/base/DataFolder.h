#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The per-user folder that holds saves and settings: $XDG_DATA_HOME/tankwar, else
// ~/.local/share/tankwar, unless the app sets another root (--data-dir, tests).
//
// Names are relative paths inside the root ("SavedData.sav", "logs/today.txt"); absolute names
// and names with ".." parts are refused so no name can reach outside the folder. Every failure is
// logged with the file's path and returned as false / empty. Main thread only.
class DataFolder {
public:
    // Root
    // An empty path goes back to the default root. Relative paths are made absolute at once, so a
    // later change of working directory does not move the saves.
    static void SetRoot(const std::filesystem::path& root);
    [[nodiscard]] static std::filesystem::path Root();
    // Changes on every SetRoot, so caches of folder contents (the settings store) know to reload.
    [[nodiscard]] static std::uint64_t RootVersion();

    // Queries
    // Root joined with name; empty (and an error logged) for a name that is empty, absolute or
    // climbs out with "..".
    [[nodiscard]] static std::filesystem::path PathOf(std::string_view name);
    [[nodiscard]] static bool Exists(std::string_view name);
    // The whole file as bytes; empty when the file is missing (silently) or unreadable (logged).
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view name);

    // Commands
    // Writes a temp file beside the target, flushes it to disk and renames it over the target, so
    // a crash or a full disk leaves either the old file or the new one, never half of one. Creates
    // the root and sub-folders as needed. On failure the old file stays and the temp is removed.
    static bool WriteTextAtomic(std::string_view name, std::string_view text);
    // False when the file was not there (silently) or could not be removed (logged).
    static bool Delete(std::string_view name);
    // Renames inside the folder, replacing an existing file at `to`.
    static bool Move(std::string_view from, std::string_view to);
};

} // namespace engine
