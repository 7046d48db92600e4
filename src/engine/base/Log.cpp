/*
 * Fans each log message out to stderr, an optional append-only file and the subscribed handlers,
 * in that order. The severity shortcuts all go through Write, and everything works on one
 * process-wide state created on first use. That state has no lock, so calls must not overlap
 * between threads. Handlers run inside Write and may log, subscribe or unsubscribe from there.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Subscriber {
    std::uint64_t id;
    Debug::Handler handler;
};

struct LogState {
    std::vector<Subscriber> subscribers;
    std::uint64_t nextId = 1;
    bool stderrEnabled = true;
    std::unique_ptr<std::ofstream> file;
    int dispatchDepth = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view ToString(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enum, which is then labelled as a plain log line.
    return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& state = State();
    const std::string text(message);
    const std::string trace(stackTrace);
    if (state.stderrEnabled) {
        if (type == LogType::Log)
            std::cerr << text << '\n';
        else
            std::cerr << ToString(type) << ": " << text << '\n';
    }
    // The stream is tested as well as the pointer, so after a failed write the file is skipped.
    if (state.file && *state.file) {
        *state.file << ToString(type) << ": " << text << '\n';
        // Flushed per line so that the last messages are not left in the buffer if the process
        // crashes.
        state.file->flush();
    }
    // A handler may subscribe or unsubscribe while we walk the list: walk a copy of the ids.
    ++state.dispatchDepth;
    std::vector<std::uint64_t> ids;
    ids.reserve(state.subscribers.size());
    for (const Subscriber& s : state.subscribers) ids.push_back(s.id);
    // Each id is looked up again just before its call: a handler removed meanwhile is skipped, and
    // one added meanwhile first sees the next message.
    for (const std::uint64_t id : ids) {
        for (const Subscriber& s : state.subscribers) {
            if (s.id != id) continue;
            // The copy keeps the callable alive if it unsubscribes itself or if a new subscription
            // reallocates the vector.
            const Handler handler = s.handler;
            handler(text, trace, type);
            // Leaving at once matters, because the call may have invalidated this loop's
            // iterators.
            break;
        }
    }
    --state.dispatchDepth;
}

std::uint64_t Debug::Subscribe(Handler handler) {
    LogState& state = State();
    // Ids start at 1 and are not reused, so a stale id can't remove a later subscriber.
    const std::uint64_t id = state.nextId++;
    state.subscribers.push_back({id, std::move(handler)});
    return id;
}

void Debug::Unsubscribe(std::uint64_t id) {
    auto& subs = State().subscribers;
    for (auto it = subs.begin(); it != subs.end(); ++it) {
        if (it->id == id) {
            subs.erase(it);
            return;
        }
    }
}

void Debug::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

void Debug::SetLogFile(const std::string& path) {
    LogState& state = State();
    // The old file is closed first, so a failed switch leaves no log file rather than the previous
    // one.
    state.file.reset();
    if (path.empty()) return;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // Written straight to stderr, so it shows even when stderr output is muted.
        std::cerr << "Debug: log file " << path << " is not a regular file; the log is not written to it\n";
        return;
    }
    state.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*state.file) {
        state.file.reset();
        std::cerr << "Debug: cannot open log file " << path << '\n';
    }
}

} // namespace engine
