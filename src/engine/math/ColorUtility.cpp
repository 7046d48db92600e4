/*
 * Decodes a '#'-prefixed hex colour: the length is checked first, then HexByte reads one digit
 * pair per channel through HexDigit. The output is assigned only after each pair has decoded.
 */
#include "engine/math/ColorUtility.h"

#include "engine/math/Color32.h"

#include <array>
#include <optional>

namespace engine::ColorUtility {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Neither index is checked here, so offset + 1 must lie inside text; the even digit counts
// accepted by the caller guarantee that.
std::optional<std::uint8_t> HexByte(std::string_view text, std::size_t offset) {
    const int high = HexDigit(text[offset]);
    const int low = HexDigit(text[offset + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

} // namespace

bool TryParseHtmlString(std::string_view htmlString, Color& color) {
    if (htmlString.empty() || htmlString.front() != '#') return false;
    const std::string_view digits = htmlString.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Six digits fill just three channels, so alpha keeps 255: "#FF8000" gives 255, 128, 0, 255.
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < digits.size(); ++i) {
        const std::optional<std::uint8_t> value = HexByte(digits, i * 2);
        if (!value) return false;
        channels[i] = *value;
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
    return true;
}

} // namespace engine::ColorUtility
