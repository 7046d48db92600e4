#pragma once
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct MainValues;

// The player profile's file, SavedData.sav in the data folder: the profile's JSON in field
// declaration order, scrambled with the one-byte key of the game settings. The key is read once,
// when the file object is made; without a usable key nothing is read or written.
//
// A file is never lost. One that was read but holds no profile is corrupt: SetAside moves it out
// of the way. One that could not be read at all (no permission, a FIFO in its place) may be
// whole, so it is kept as it is (KeepAsItIs). Either way, when the file stays in place every
// write is refused for the rest of the world, so the player's old progress can still be
// recovered by hand. Writes are atomic, so a crash or a full disk leaves the previous file.
class ProfileFile {
public:
    static constexpr const char* saveFileName = "SavedData.sav";
    // A corrupt file is moved to this name followed by "-" and the local time it was moved
    // ("SavedData.sav.bad-20240312-101500", "-2" and on for more in one second). The newest few
    // are kept; the oldest copy by its file's age goes when a new one would exceed the count.
    static constexpr const char* setAsideFilePrefix = "SavedData.sav.bad";
    static constexpr int setAsideCopiesKept = 5;

    // A profile is a few kilobytes; a file many times that size is damaged, and is refused
    // before it is read so it can't hold up the start for seconds and take gigabytes on the way.
    static constexpr std::uintmax_t maxFileBytes = 4u << 20;

    struct ReadResult {
        std::unique_ptr<MainValues> profile; // null when there is no profile
        std::string error;                   // why not, for the log
        // The file could not be read at all, so nothing says it is damaged; without it a null
        // profile means the file was read and is corrupt.
        bool readFailed = false;
    };

    // With the key of the game settings.
    ProfileFile();
    // With a key of one's own (tools that read a file without the game's settings).
    explicit ProfileFile(std::optional<std::uint8_t> key) : key_(key) {}

    // Queries
    [[nodiscard]] bool HasKey() const { return key_.has_value(); }
    [[nodiscard]] bool Exists() const;

    // The file
    // The profile the file holds, not yet repaired.
    [[nodiscard]] ReadResult Read() const;
    // False (logged) when nothing was written; the previous file is then unchanged.
    bool Write(const MainValues& profile) const;
    // What Read finds once `profile` is written: its file's bytes parsed back, without the disk.
    [[nodiscard]] ReadResult ReadBack(const MainValues& profile) const;
    // Moves a corrupt file aside under a name of its own; false (logged) when it could not be
    // moved, and from then on the file is kept and writes are refused.
    bool SetAside() const;
    // Leaves a file that could not be read where it is and refuses every write over it for the
    // rest of the world; `why` says what went wrong, for the error a refused write logs.
    void KeepAsItIs(std::string why) const;
    // Forgets an earlier failed SetAside: a new load decides afresh.
    static void ForgetKeptFile();

    // The format, without a file
    // Per-unit XOR of a text with the key; applying it twice gives the text back.
    [[nodiscard]] static std::string Scramble(std::string_view text, std::uint8_t key);
    // The profile as the JSON text the file holds before scrambling.
    [[nodiscard]] static std::string ProfileJsonText(const MainValues& profile);
    // Unscrambles and parses a file's text into a new profile; nothing is repaired yet.
    [[nodiscard]] static ReadResult Parse(std::string_view fileText, std::uint8_t key);
    // What every load does to the profile it read: fills what older files lack, puts the
    // starting tank on the merge board once, replaces missing tank men.
    static void Repair(MainValues& profile);
    // A new game's profile, not yet repaired or saved.
    [[nodiscard]] static std::unique_ptr<MainValues> NewGame(int saveVer);

private:
    // A set-aside name no file has yet; empty when even the counter ran out.
    [[nodiscard]] static std::string FreeSetAsideName();
    static void DropOldSetAsideCopies(const std::string& newest);

    std::optional<std::uint8_t> key_;
};
