#include "engine/base/LinkOpener.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {
namespace {

// Long enough for any store or policy page; longer "links" are more likely garbage.
constexpr std::size_t MaxUrlLength = 4096;
constexpr std::array<std::string_view, 3> AllowedSchemes{"http://", "https://", "market://"};

LinkOpener::Handler& CurrentHandler() {
    static LinkOpener::Handler handler;
    return handler;
}

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

// The refused link as it can be shown in a log line: control characters as \xNN.
std::string Printable(std::string_view url) {
    std::string out;
    for (const char c : url.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
    }
    if (url.size() > 200) out += "...";
    return out;
}

bool SpawnSystemOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Debug::LogError("LinkOpener: cannot start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    // The opener may outlive the call (it hands over to a browser); reap it off the main thread
    // so it doesn't linger as a zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

} // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    if (url.size() > MaxUrlLength) return false;
    bool schemeAllowed = false;
    for (const std::string_view scheme : AllowedSchemes) schemeAllowed = schemeAllowed || StartsWithScheme(url, scheme);
    if (!schemeAllowed) return false;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool LinkOpener::OpenURL(std::string_view url) {
    if (!IsAllowed(url)) {
        Debug::LogError("LinkOpener: refused to open \"" + Printable(url) +
                        "\": only http, https and market links without blanks or control characters are opened");
        return false;
    }
    const std::string link(url);
    // A copy, so a handler that replaces itself is not destroyed while it runs.
    const Handler handler = CurrentHandler();
    if (handler) return handler(link);
    return SpawnSystemOpener(link);
}

void LinkOpener::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

} // namespace engine
