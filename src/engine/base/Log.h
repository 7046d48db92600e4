#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// The engine log. Every line goes to stderr (unless muted) and to each subscriber,
// in the order they subscribed.
class Debug {
public:
    using Handler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Subscribers: the returned id removes the handler again. Safe to call from a handler.
    [[nodiscard]] static std::uint64_t Subscribe(Handler handler);
    static void Unsubscribe(std::uint64_t id);

    // Tests and the headless runner keep stderr quiet; subscribers still see every line.
    static void SetStderrEnabled(bool enabled);
    // The window build appends every line to this file; an empty path stops it. Only a regular
    // file (or none yet) is opened: a FIFO in its place would stop the game until read.
    static void SetLogFile(const std::string& path);
};

[[nodiscard]] std::string_view ToString(LogType type);

} // namespace engine
