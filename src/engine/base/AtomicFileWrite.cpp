/*
 * Replaces a file's content in one step: the text goes to a temp file in the target's folder, is
 * flushed and closed, and only then renamed over the target. The first step that fails supplies
 * the error and keeps the rename from happening. Syncing the folder comes last and can only add a
 * warning to a successful result.
 */
#include "engine/base/AtomicFileWrite.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) { return std::strerror(error); }

std::string Failure(const fs::path& target, std::string_view reason) {
    return "DataFolder: cannot save " + target.string() + ": " + std::string(reason);
}

// Makes the rename itself survive a power cut; the data is already safe, so failure only warns.
std::string SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string warning;
    if (::fsync(fd) != 0) warning = "DataFolder: cannot sync folder " + folder.string() + ": " + ErrnoText(errno);
    ::close(fd);
    return warning;
}

} // namespace

bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than offered, so the next call starts where this one stopped:
        // with 4 of 10 bytes taken, it offers the 6 from offset 4.
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

AtomicWriteResult WriteFileAtomically(const fs::path& target, std::string_view text) {
    AtomicWriteResult result;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        result.error = Failure(target, "cannot create its folder: " + ec.message());
        return result;
    }
    std::string tempName = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp replaces the XXXXXX inside tempName itself, so from here on it holds the real path
    // that rename and unlink need.
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        result.error = Failure(target, "cannot create a temp file: " + ErrnoText(errno));
        return result;
    }
    std::string failure;
    if (!WriteAll(fd, text)) failure = "write failed: " + ErrnoText(errno);
    else if (::fsync(fd) != 0) failure = "flush to disk failed: " + ErrnoText(errno);
    // Closed even after a failed write, so the descriptor does not leak; the earlier reason is
    // then kept.
    if (::close(fd) != 0 && failure.empty()) failure = "close failed: " + ErrnoText(errno);
    if (failure.empty() && ::rename(tempName.c_str(), target.c_str()) != 0) failure = ErrnoText(errno);
    if (!failure.empty()) {
        ::unlink(tempName.c_str());
        result.error = Failure(target, failure + "; the previous file is unchanged");
        return result;
    }
    result.ok = true;
    result.warning = SyncFolder(target.parent_path());
    return result;
}

} // namespace engine::detail
