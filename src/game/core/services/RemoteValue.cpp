/*
 * Converts the stored text to an integer or boolean on request. Both conversions trim blanks
 * first, and on failure they return an error that quotes the original, untrimmed text.
 */
#include "game/core/services/RemoteValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Lowered(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative char values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

RemoteRead<std::int64_t> RemoteValue::LongValue() const {
    std::string_view digits = TrimBlanks(text);
    // from_chars accepts a leading minus but no plus, so the plus is dropped here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) return RemoteRead<std::int64_t>::Fail(Quoted(text) + " is too large for a 64-bit integer");
    // The parse must reach the last character: "12abc" yields 12 but stops early and is refused,
    // as is blank text.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        return RemoteRead<std::int64_t>::Fail(Quoted(text) + " is not an integer");
    }
    return RemoteRead<std::int64_t>::Ok(value);
}

RemoteRead<bool> RemoteValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 4> yes{"true", "1", "yes", "on"};
    static constexpr std::array<std::string_view, 4> no{"false", "0", "no", "off"};
    const std::string word = Lowered(TrimBlanks(text));
    if (std::find(yes.begin(), yes.end(), word) != yes.end()) return RemoteRead<bool>::Ok(true);
    if (std::find(no.begin(), no.end(), word) != no.end()) return RemoteRead<bool>::Ok(false);
    return RemoteRead<bool>::Fail(Quoted(text) + " is not a boolean");
}
