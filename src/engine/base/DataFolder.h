#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/WholeFile.h"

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
    // Nothing in the data folder is anywhere near this; a file that is, is not ours.
    static constexpr std::uintmax_t maxReadBytes = 16u << 20;
    // The whole file, or why not: only regular files of at most `maxBytes` are read, so a FIFO
    // or a runaway file in a save's place is refused at once. Nothing is logged.
    [[nodiscard]] static FileRead Read(std::string_view name, std::uintmax_t maxBytes = maxReadBytes);
    // The whole file as bytes; empty when the file is missing (silently) or unreadable (logged).
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view name, std::uintmax_t maxBytes = maxReadBytes);
    // Names of the regular files directly inside the root, sorted; empty when there is none.
    [[nodiscard]] static std::vector<std::string> FileNames();
    // Empty when the root is a folder the game can create files in (it is made if missing),
    // else why not ("not a folder", "Permission denied", "File name too long").
    [[nodiscard]] static std::string WhyRootIsUnusable();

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
    // Adds text at the end of a regular file (made if missing, with its folders). Returns why it
    // was not written, empty when it was; a FIFO or device in the file's place is refused without
    // waiting on it. Not logged here: a log written line by line would repeat its failure.
    [[nodiscard]] static std::string AppendText(std::string_view name, std::string_view text);
    // Removes the temp files WriteTextAtomic leaves when a process dies mid-save: those of the
    // files named in `ownFiles` (top-level names the caller writes), directly in the root, once
    // they are older than `minAge` (a younger one may still be being written by another run).
    // Nothing else is touched, so a root shared with other programs keeps their files. Returns
    // how many went; each removal is logged.
    static int RemoveStaleTempFiles(const std::vector<std::string>& ownFiles, std::chrono::seconds minAge = std::chrono::minutes(10));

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

    // What became of the saves since the start (or the last SetRoot), so a run can say honestly
    // whether its progress is on disk.
    struct SaveTally {
        int saves = 0;  // writes asked for, refused ones included
        int failed = 0; // writes that failed or were refused
        // Some file's newest save failed or was refused: the disk holds less than the game saved.
        bool newestLost = false;
    };
    // Waits for the writes handed over first.
    [[nodiscard]] static SaveTally Tally();
    // A save of `name` its owner refused before handing it over (no key to write it with, a
    // damaged file kept as it is): it counts as a failed write of that file.
    static void CountRefusedSave(std::string_view name);

    // Developer and test aid: the background writer waits this long before each write, as a
    // slow disk would; zero (the default) for none. A frame that waits on the disk then shows.
    static void SetWriteDelay(std::chrono::milliseconds delay);
};

} // namespace engine
