#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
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
//
// With write-behind on (the game's own loop turns it on), saves are written by one background
// thread so that no frame waits on the disk: WriteTextAtomic takes a copy of the text and hands
// it over. While a file waits, a newer copy of it replaces the older. A write that fails later is
// logged (by ReportFinishedWrites, once a frame, or FlushWrites) as "DataFolder: cannot save
// <path>: <why>; the previous file is unchanged", and the caller hears of it through its
// WriteDone. Reading, moving, deleting or asking about a file first waits for its writes.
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
    // Runs on the main thread with whether the file was written.
    using WriteDone = std::function<void(bool written)>;
    // Writes a temp file beside the target, flushes it to disk and renames it over the target, so
    // a crash or a full disk leaves either the old file or the new one, never half of one. Creates
    // the root and sub-folders as needed. On failure the old file stays and the temp is removed.
    // Returns whether the file was written; with write-behind on, whether the text was handed to
    // the writer (false only for a refused name), and `done` tells the outcome later.
    static bool WriteTextAtomic(std::string_view name, std::string_view text, WriteDone done = {});
    // False when the file was not there (silently) or could not be removed (logged).
    static bool Delete(std::string_view name);
    // Renames inside the folder, replacing an existing file at `to`.
    static bool Move(std::string_view from, std::string_view to);

    // Write-behind
    // Turning it off first waits for every write handed over.
    static void SetWriteBehind(bool on);
    [[nodiscard]] static bool writeBehind();
    // Waits until every write handed over is on disk (or failed) and reports them; false when the
    // newest write of some file failed. The application's pause and quit moments call it.
    static bool FlushWrites();
    // Logs the failures of writes that finished since the last call and runs their WriteDone;
    // the frame loop calls it once a frame.
    static void ReportFinishedWrites();
};

} // namespace engine
