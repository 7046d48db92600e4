#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text as code points and back. Malformed input (stray continuation bytes, overlong or
// truncated sequences, surrogates, values past U+10FFFF) decodes to U+FFFD one byte at a time,
// so bad data shows a visible box instead of swallowing the rest of the line.
class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    [[nodiscard]] static std::u32string Decode(std::string_view text);
    [[nodiscard]] static std::string Encode(std::u32string_view codepoints);
};

} // namespace engine
