#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::detail {

// The one thread that writes saves behind the frame. The main thread hands it whole snapshots;
// it writes each atomically (WriteFileAtomically). While a file waits, a newer snapshot of it
// takes the older one's place, so a busy disk writes the newest state once instead of every
// state in turn. Outcomes come back to the main thread, which logs them: nothing here logs.
class BackgroundWriter {
public:
    // Runs on the main thread with the outcome of a write (or of the newer one that replaced it).
    using Done = std::function<void(bool written)>;

    struct Outcome {
        std::filesystem::path path;
        bool ok = false;
        std::string error;   // for the log, when !ok
        std::string warning; // for the log, when set
        std::vector<Done> done;
    };

    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Finishes every write handed over, then ends the thread.
    ~BackgroundWriter();

    void Write(std::filesystem::path path, std::string text, Done done);
    // Each later write first waits this long, as on a slow disk (a developer and test aid).
    void SetDelayBeforeEachWrite(std::chrono::milliseconds delay);
    // Waits until no write of `path` is waiting or under way.
    void WaitFor(const std::filesystem::path& path);
    // Waits until every write handed over has finished.
    void WaitForAll();
    // The writes that finished since the last call, in the order they finished.
    [[nodiscard]] std::vector<Outcome> TakeFinished();
    [[nodiscard]] bool HasFinished() const;

private:
    struct Waiting {
        std::string text;
        std::vector<Done> done;
    };

    void Run();
    [[nodiscard]] bool Busy(const std::filesystem::path& path) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::filesystem::path> order_;               // files waiting, oldest first
    std::map<std::filesystem::path, Waiting> waiting_;       // newest snapshot of each
    std::vector<std::filesystem::path> writing_;             // under way now (at most one)
    std::vector<Outcome> finished_;
    bool stopping_ = false;
    std::chrono::milliseconds delay_{0};
    std::thread thread_;                                     // started with the first write
};

} // namespace engine::detail
