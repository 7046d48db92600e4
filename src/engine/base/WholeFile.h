#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace engine {

// What reading a whole file came to. Only `Read` carries bytes; the others say why there are
// none, so a caller can tell a file that is not there from one it may not touch.
enum class FileReadOutcome {
    Read,
    Missing,    // no such file
    NotRegular, // a folder, FIFO, socket or device: never opened for reading, so it can't hang us
    TooLarge,   // more than the caller's cap
    Failed,     // there, but it could not be opened or read (permission, I/O error)
};

struct FileRead {
    FileReadOutcome outcome = FileReadOutcome::Missing;
    std::string bytes; // the whole file when `outcome` is Read
    std::string error; // why not, for the log ("not a regular file", "Permission denied")

    [[nodiscard]] bool ok() const { return outcome == FileReadOutcome::Read; }
};

// The whole of a regular file, at most `maxBytes` of it (so a runaway file can't fill the
// memory). Anything else is opened without blocking and refused, so a FIFO in a file's place
// can't stop the caller. Nothing is logged: the caller knows what the file was for and says so.
[[nodiscard]] FileRead ReadWholeFileOrError(const std::filesystem::path& path,
                                            std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// The same, for callers that only need the bytes: empty for every outcome but Read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                       std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

} // namespace engine
