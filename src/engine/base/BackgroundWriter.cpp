/*
 * Queues file snapshots and writes them one at a time on a worker thread, started by the first
 * write. A path moves from the queue to the one under way and then into the finished outcomes,
 * which wait there until they are taken. One mutex guards all of that state, and one condition
 * variable serves both the worker and the callers waiting for it.
 */
#include "engine/base/BackgroundWriter.h"

#include <algorithm>

#include "engine/base/AtomicFileWrite.h"

namespace engine::detail {

BackgroundWriter::~BackgroundWriter() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Write(std::filesystem::path path, std::string text, Done done) {
    {
        std::unique_lock lock(mutex_);
        // A path already waiting keeps its place and its callbacks, and only its text is replaced:
        // after writes of A, B and A again, the queue is A, B, and A has the newest text and both
        // callbacks.
        auto [found, added] = waiting_.try_emplace(path);
        found->second.text = std::move(text);
        if (done) found->second.done.push_back(std::move(done));
        if (added) order_.push_back(std::move(path));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void BackgroundWriter::SetDelayBeforeEachWrite(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    delay_ = delay;
}

// Call with mutex_ held; it reads the shared lists without locking.
bool BackgroundWriter::Busy(const std::filesystem::path& path) const {
    return waiting_.count(path) != 0 || std::find(writing_.begin(), writing_.end(), path) != writing_.end();
}

void BackgroundWriter::WaitFor(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, &path] { return !Busy(path); });
}

void BackgroundWriter::WaitForAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return order_.empty() && writing_.empty(); });
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeFinished() {
    std::unique_lock lock(mutex_);
    std::vector<Outcome> taken;
    taken.swap(finished_);
    return taken;
}

bool BackgroundWriter::HasFinished() const {
    std::unique_lock lock(mutex_);
    return !finished_.empty();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping alone does not end the loop: it wakes the wait, and the return below needs an
        // empty queue as well.
        changed_.wait(lock, [this] { return stopping_ || !order_.empty(); });
        // Writes handed over before the end are still made: they are the player's progress.
        if (order_.empty()) return;
        std::filesystem::path path = std::move(order_.front());
        order_.pop_front();
        const auto found = waiting_.find(path);
        Waiting job = std::move(found->second);
        waiting_.erase(found);
        // Marked before the lock is released, so the path never looks idle in between. A snapshot
        // arriving during the write gets a new queue entry and is written afterwards.
        writing_.push_back(path);
        const std::chrono::milliseconds delay = delay_;
        lock.unlock();
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        const AtomicWriteResult result = WriteFileAtomically(path, job.text);
        lock.lock();
        // Cleared under the same lock that adds the outcome, so whoever waited for the write finds
        // its outcome already there.
        writing_.clear();
        finished_.push_back(Outcome{std::move(path), result.ok, result.error, result.warning, std::move(job.done)});
        changed_.notify_all();
    }
}

} // namespace engine::detail
