#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens web and store links (privacy, terms, the store page) with the system's opener. Only
// "http://", "https://" and "market://" links with no blanks or control characters are opened;
// anything else is refused and logged. The link travels as one argument to xdg-open, never
// through a shell, so no character in it can run a command.
class LinkOpener {
public:
    // Returns what the link was handed to: true when the opener started (or the handler accepted).
    using Handler = std::function<bool(const std::string& url)>;

    // False for refused links and when the opener could not be started.
    static bool OpenURL(std::string_view url);
    [[nodiscard]] static bool IsAllowed(std::string_view url);
    // Tests record links instead of starting a browser; an empty handler restores xdg-open.
    static void SetHandler(Handler handler);
};

} // namespace engine
