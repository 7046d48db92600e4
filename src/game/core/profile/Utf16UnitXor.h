#pragma once
#include <string>
#include <string_view>

// The scrambling of the game's save files: the text is taken as UTF-16 code units, unit i is
// combined by XOR with key byte (i mod key length), and the result is UTF-8 again. Because a key
// byte only touches the low eight bits, a surrogate half stays a surrogate half of the same kind,
// so every valid text maps to a valid text and applying the same key twice gives it back.
//
// Bytes that are not valid UTF-8 (a damaged file) read as U+FFFD, one per bad byte, as a UTF-8
// text reader would read them.
class Utf16UnitXor {
public:
    // An empty key leaves the units as they are.
    [[nodiscard]] static std::string Apply(std::string_view utf8Text, std::string_view keyBytes);
};
