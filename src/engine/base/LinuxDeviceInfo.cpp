/*
 * Works out the memory size and language code of a Linux machine. The instance methods fetch raw
 * text, from the configured memory file or from $LANG, and hand it to static parsers that can be
 * tried on plain strings. Text that can't be parsed ends as 0 megabytes or as the fallback
 * language.
 */
#include "engine/base/LinuxDeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"

namespace engine {
namespace {

constexpr std::string_view FallbackLanguage = "en-US";

// Empty text must fail explicitly, since all_of is true for an empty range.
bool IsLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                    : std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

int LinuxDeviceInfo::SystemMemoryMB() const {
    // An unreadable file becomes empty text, which parses to 0 and so shares the warning below.
    const int megabytes = MemoryMBFromMeminfo(ReadWholeFile(settings.memInfoPath).value_or(std::string()));
    if (megabytes == 0) Debug::LogWarning("LinuxDeviceInfo: no MemTotal in " + settings.memInfoPath + "; memory size unknown");
    return megabytes;
}

std::string LinuxDeviceInfo::LanguageCode() const {
    if (!settings.languageCode.empty()) return settings.languageCode;
    const char* lang = std::getenv("LANG");
    return LanguageCodeFromLocale(lang != nullptr ? lang : "");
}

int LinuxDeviceInfo::MemoryMBFromMeminfo(std::string_view meminfo) {
    constexpr std::string_view key = "MemTotal:";
    const std::size_t at = meminfo.find(key);
    if (at == std::string_view::npos || (at > 0 && meminfo[at - 1] != '\n')) return 0;
    std::size_t start = at + key.size();
    while (start < meminfo.size() && meminfo[start] == ' ') ++start;
    std::uint64_t kilobytes = 0;
    // from_chars skips no blanks itself, hence the loop above, and stops at " kB". 16314472 kB
    // gives 15932 MB.
    const auto parsed = std::from_chars(meminfo.data() + start, meminfo.data() + meminfo.size(), kilobytes);
    if (parsed.ec != std::errc()) return 0;
    const std::uint64_t megabytes = kilobytes / 1024;
    // Clamped while still 64 bits wide, so a huge value can't turn negative in the cast.
    return static_cast<int>(std::min<std::uint64_t>(megabytes, std::numeric_limits<int>::max()));
}

std::string LinuxDeviceInfo::LanguageCodeFromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro": the codeset and modifier say nothing about the language.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    // "C" needs its own test because it would pass as a one-letter language.
    if (!IsLetters(language) || language.size() > 3 || name == "C" || name == "POSIX") return std::string(FallbackLanguage);
    if (underscore == std::string_view::npos) return Cased(language, false);
    const std::string_view country = name.substr(underscore + 1);
    // An unusable country is dropped and the language kept: "de_1" gives "de".
    if (!IsLetters(country) || country.size() > 3) return Cased(language, false);
    return Cased(language, false) + "-" + Cased(country, true);
}

} // namespace engine
