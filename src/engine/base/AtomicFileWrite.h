#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::detail {

// What became of one atomic write. Nothing here logs, so the background writer can use it too.
struct AtomicWriteResult {
    bool ok = false;
    std::string error;   // why it failed, naming the file; the previous file is unchanged
    std::string warning; // a written file whose rename may not survive a power cut
};

// Writes a temp file beside the target (".<name>.tmp-XXXXXX"), flushes it to disk and renames it
// over the target, so a crash at any moment leaves the old file or the new one, never neither;
// then flushes the folder so the rename itself survives a power cut. Creates the folders on the
// way. On failure the temp file is removed.
// Writes all of the text to the descriptor, going on after interrupted and partial writes; false
// (errno set) when the descriptor took no more.
[[nodiscard]] bool WriteAll(int fd, std::string_view text);

[[nodiscard]] AtomicWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view text);

} // namespace engine::detail
