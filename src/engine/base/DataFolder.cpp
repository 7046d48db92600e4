#include "engine/base/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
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
    int saves = 0;                            // since the start or the last SetRoot
    int failedSaves = 0;
    std::chrono::milliseconds writeDelay{0};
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

// Listing the folder waits for every write, so the files being written are there.
void WaitForAllWrites() {
    FolderState& state = State();
    if (state.writer) state.writer->WaitForAll();
}

// Logs what went wrong and tells each caller the write answers (several, when newer copies of the
// file replaced older ones while they waited).
void Report(const detail::AtomicWriteResult& result, const fs::path& path, const std::vector<DataFolder::WriteDone>& done) {
    if (!result.warning.empty()) Debug::LogWarning(result.warning);
    if (!result.ok) Debug::LogError(result.error);
    FolderState& state = State();
    state.lastWriteFailed[path] = !result.ok;
    // Snapshots that a newer one replaced while they waited count as saves of their own.
    const int answered = std::max<int>(1, static_cast<int>(done.size()));
    if (!result.ok) state.failedSaves += answered;
    for (const DataFolder::WriteDone& call : done) {
        if (call) call(result.ok);
    }
}

} // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    FolderState& state = State();
    ++state.version;
    state.lastWriteFailed.clear(); // a new folder: what failed in the old one no longer counts
    state.saves = 0;
    state.failedSaves = 0;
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

FileRead DataFolder::Read(std::string_view name, std::uintmax_t maxBytes) {
    const fs::path path = PathOf(name);
    if (path.empty()) return FileRead{FileReadOutcome::Failed, {}, "refused file name"};
    WaitForWrites(path);
    return ReadWholeFileOrError(path, maxBytes);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name, std::uintmax_t maxBytes) {
    const fs::path path = PathOf(name);
    if (path.empty()) return std::nullopt;
    WaitForWrites(path);
    FileRead read = ReadWholeFileOrError(path, maxBytes);
    if (read.ok()) return std::move(read.bytes);
    if (read.outcome != FileReadOutcome::Missing) LogFailure("read", path, read.error);
    return std::nullopt;
}

std::vector<std::string> DataFolder::FileNames() {
    WaitForAllWrites();
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(Root(), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (fs::is_regular_file(it->symlink_status(ec))) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string DataFolder::WhyRootIsUnusable() {
    // The longest name the game writes there: a temp file of the settings store.
    constexpr std::string_view longestName = ".settings.prefs.json.tmp-XXXXXX";
    const fs::path root = Root();
    // Checked before anything is made, so a path too long to use leaves no half of it behind.
    if (root.native().size() + 1 + longestName.size() >= PATH_MAX) return "the path is longer than the system allows";
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(root, ec)) return "not a folder";
    // Only creating a file proves it can be done: a read-only mount passes every permission check.
    std::string probe = (root / longestName).string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return ErrnoText(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

bool DataFolder::WriteTextAtomic(std::string_view name, std::string_view text, WriteDone done) {
    const fs::path target = PathOf(name);
    if (target.empty()) {
        CountRefusedSave(name);
        if (done) done(false);
        return false;
    }
    FolderState& state = State();
    ++state.saves;
    if (state.writeBehind) {
        // Every snapshot answers once, so the tally counts the ones a newer copy replaced.
        if (!done) done = [](bool) {};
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

std::string DataFolder::AppendText(std::string_view name, std::string_view text) {
    const fs::path path = PathOf(name);
    if (path.empty()) return "refused file name";
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create its folder: " + ec.message();
    WaitForWrites(path);
    // O_NONBLOCK: opening a FIFO for writing would otherwise wait for a reader for ever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    // A FIFO with no reader answers ENXIO.
    if (fd < 0) return errno == ENXIO ? "not a regular file" : ErrnoText(errno);
    struct stat info {};
    std::string failure;
    if (::fstat(fd, &info) != 0) failure = ErrnoText(errno);
    else if (!S_ISREG(info.st_mode)) failure = "not a regular file";
    else if (!detail::WriteAll(fd, text)) failure = "write failed: " + ErrnoText(errno);
    if (::close(fd) != 0 && failure.empty()) failure = "close failed: " + ErrnoText(errno);
    return failure;
}

namespace {

// ".<target name>.tmp-" and the six characters mkostemp put in place of XXXXXX, for one of the
// files the caller owns.
bool IsTempFileOf(const std::string& name, const std::vector<std::string>& ownFiles) {
    constexpr std::string_view marker = ".tmp-";
    constexpr std::size_t uniquePart = 6;
    if (name.size() < 1 + marker.size() + uniquePart || name.front() != '.') return false;
    const std::size_t at = name.size() - uniquePart - marker.size();
    if (name.compare(at, marker.size(), marker) != 0) return false;
    if (!std::all_of(name.end() - uniquePart, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) return false;
    const std::string_view target = std::string_view(name).substr(1, at - 1);
    return std::find(ownFiles.begin(), ownFiles.end(), target) != ownFiles.end();
}

} // namespace

int DataFolder::RemoveStaleTempFiles(const std::vector<std::string>& ownFiles, std::chrono::seconds minAge) {
    WaitForAllWrites();
    const fs::path root = Root();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return 0;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // symlink_status: a link that only looks like a temp file is not ours to follow.
        if (!fs::is_regular_file(it->symlink_status(ec)) || !IsTempFileOf(it->path().filename().string(), ownFiles)) continue;
        const auto written = fs::last_write_time(it->path(), ec);
        if (ec || now - written < minAge) continue;
        if (fs::remove(it->path(), ec)) {
            ++removed;
            Debug::LogWarning("DataFolder: removed " + it->path().string() + ", left by a save that was cut short");
        } else if (ec) {
            LogFailure("remove the leftover temp file", it->path(), ec.message());
        }
    }
    return removed;
}

// Write-behind

void DataFolder::SetWriteBehind(bool on) {
    FolderState& state = State();
    if (on == state.writeBehind) return;
    if (!on) FlushWrites();
    state.writeBehind = on;
    if (on && !state.writer) {
        state.writer = std::make_unique<detail::BackgroundWriter>();
        state.writer->SetDelayBeforeEachWrite(state.writeDelay);
    }
}

void DataFolder::SetWriteDelay(std::chrono::milliseconds delay) {
    FolderState& state = State();
    state.writeDelay = delay;
    if (state.writer) state.writer->SetDelayBeforeEachWrite(delay);
}

DataFolder::SaveTally DataFolder::Tally() {
    FlushWrites();
    const FolderState& state = State();
    const bool lost = std::any_of(state.lastWriteFailed.begin(), state.lastWriteFailed.end(), [](const auto& file) { return file.second; });
    return SaveTally{state.saves, state.failedSaves, lost};
}

void DataFolder::CountRefusedSave(std::string_view name) {
    FolderState& state = State();
    ++state.saves;
    ++state.failedSaves;
    const std::string refusal = RefusalOf(name);
    state.lastWriteFailed[refusal.empty() ? Root() / fs::path(std::string(name)).lexically_normal() : fs::path("<refused name>")] = true;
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
