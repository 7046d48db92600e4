#include "engine/base/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/AtomicFileWrite.h"
#include "engine/base/BackgroundWriter.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderState {
    std::optional<fs::path> chosenRoot;
    std::uint64_t version = 1;
    bool writeBehind = false;
    std::map<fs::path, bool> lastWriteFailed; // by file, as of the newest write reported
    std::unique_ptr<detail::BackgroundWriter> writer; // made when write-behind is first turned on
};

FolderState& State() {
    static FolderState state;
    return state;
}

std::string ErrnoText(int error) { return std::strerror(error); }

void LogFailure(std::string_view action, const fs::path& path, std::string_view reason) {
    Debug::LogError("DataFolder: cannot " + std::string(action) + " " + path.string() + ": " + std::string(reason));
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return {};
}

fs::path DefaultRoot() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tankwar";
    const fs::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / "tankwar";
    std::error_code ec;
    const fs::path fallback = fs::current_path(ec) / "tankwar-data";
    Debug::LogWarning("DataFolder: no home folder; keeping data in " + fallback.string());
    return fallback;
}

// Why a name may not be used, or empty when it may.
std::string RefusalOf(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string_view::npos) return "name contains a NUL byte";
    const fs::path path{std::string(name)};
    if (path.has_root_path()) return "absolute names are not allowed";
    for (const fs::path& part : path) {
        if (part == "..") return "names may not climb out with \"..\"";
    }
    const fs::path normal = path.lexically_normal();
    if (normal.empty() || normal == "." || normal.filename().empty()) return "name does not name a file";
    return {};
}

// A file with writes waiting or under way is waited for before it is read, moved or removed.
void WaitForWrites(const fs::path& path) {
    FolderState& state = State();
    if (state.writer && !path.empty()) state.writer->WaitFor(path);
}

// Logs what went wrong and tells each caller the write answers (several, when newer copies of the
// file replaced older ones while they waited).
void Report(const detail::AtomicWriteResult& result, const fs::path& path, const std::vector<DataFolder::WriteDone>& done) {
    if (!result.warning.empty()) Debug::LogWarning(result.warning);
    if (!result.ok) Debug::LogError(result.error);
    State().lastWriteFailed[path] = !result.ok;
    for (const DataFolder::WriteDone& call : done) {
        if (call) call(result.ok);
    }
}

} // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    FolderState& state = State();
    ++state.version;
    state.lastWriteFailed.clear(); // a new folder: what failed in the old one no longer counts
    if (root.empty()) {
        state.chosenRoot.reset();
        return;
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(root, ec);
    state.chosenRoot = (ec ? root : absolute).lexically_normal();
}

std::filesystem::path DataFolder::Root() {
    FolderState& state = State();
    if (state.chosenRoot) return *state.chosenRoot;
    return DefaultRoot();
}

std::uint64_t DataFolder::RootVersion() { return State().version; }

std::filesystem::path DataFolder::PathOf(std::string_view name) {
    const std::string refusal = RefusalOf(name);
    if (!refusal.empty()) {
        Debug::LogError("DataFolder: refused file name \"" + std::string(name) + "\": " + refusal);
        return {};
    }
    return Root() / fs::path(std::string(name)).lexically_normal();
}

bool DataFolder::Exists(std::string_view name) {
    const fs::path path = PathOf(name);
    WaitForWrites(path);
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) {
    const fs::path path = PathOf(name);
    if (path.empty()) return std::nullopt;
    WaitForWrites(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogFailure("read", path, ErrnoText(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        LogFailure("read", path, "not a regular file");
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            LogFailure("read", path, ErrnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
}

bool DataFolder::WriteTextAtomic(std::string_view name, std::string_view text, WriteDone done) {
    const fs::path target = PathOf(name);
    if (target.empty()) {
        if (done) done(false);
        return false;
    }
    FolderState& state = State();
    if (state.writeBehind) {
        state.writer->Write(target, std::string(text), std::move(done));
        return true;
    }
    const detail::AtomicWriteResult result = detail::WriteFileAtomically(target, text);
    Report(result, target, {std::move(done)});
    return result.ok;
}

bool DataFolder::Delete(std::string_view name) {
    const fs::path path = PathOf(name);
    if (path.empty()) return false;
    WaitForWrites(path);
    std::error_code ec;
    const bool removed = fs::remove(path, ec);
    if (ec) LogFailure("delete", path, ec.message());
    return removed && !ec;
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    if (source.empty() || target.empty()) return false;
    WaitForWrites(source);
    WaitForWrites(target);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!ec) fs::rename(source, target, ec);
    if (ec) {
        LogFailure("move", source, "to " + target.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// Write-behind

void DataFolder::SetWriteBehind(bool on) {
    FolderState& state = State();
    if (on == state.writeBehind) return;
    if (!on) FlushWrites();
    state.writeBehind = on;
    if (on && !state.writer) state.writer = std::make_unique<detail::BackgroundWriter>();
}

bool DataFolder::writeBehind() { return State().writeBehind; }

bool DataFolder::FlushWrites() {
    FolderState& state = State();
    if (state.writer) state.writer->WaitForAll();
    ReportFinishedWrites();
    return std::none_of(state.lastWriteFailed.begin(), state.lastWriteFailed.end(), [](const auto& file) { return file.second; });
}

void DataFolder::ReportFinishedWrites() {
    FolderState& state = State();
    if (!state.writer || !state.writer->HasFinished()) return;
    for (detail::BackgroundWriter::Outcome& outcome : state.writer->TakeFinished()) {
        const detail::AtomicWriteResult result{outcome.ok, std::move(outcome.error), std::move(outcome.warning)};
        Report(result, outcome.path, outcome.done);
    }
}

} // namespace engine
