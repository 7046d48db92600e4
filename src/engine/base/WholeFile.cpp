#include "engine/base/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t chunkBytes = 64 * 1024;

FileRead Refused(FileReadOutcome outcome, std::string error) { return FileRead{outcome, {}, std::move(error)}; }

std::string TooLargeText(std::uintmax_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Owns the descriptor, so every early return closes it.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

FileRead ReadWholeFileOrError(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        return Refused(error == ENOENT ? FileReadOutcome::Missing : FileReadOutcome::Failed, std::strerror(error));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Refused(FileReadOutcome::Failed, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refused(FileReadOutcome::NotRegular, "not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Refused(FileReadOutcome::TooLarge, TooLargeText(maxBytes));
    // Kernel files (/proc) report size 0 and are read all the same, so the cap is kept while
    // reading too.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[chunkBytes];
    for (;;) {
        const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Refused(FileReadOutcome::Failed, std::strerror(errno));
        if (count == 0) break;
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) return Refused(FileReadOutcome::TooLarge, TooLargeText(maxBytes));
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return FileRead{FileReadOutcome::Read, std::move(bytes), {}};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    FileRead read = ReadWholeFileOrError(path, maxBytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
}

} // namespace engine
