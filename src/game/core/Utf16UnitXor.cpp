/*
 * XORs a UTF-8 text with a repeating key as if the text were UTF-16, one key byte per 16-bit unit,
 * and returns UTF-8 again. Apply decodes a code point, takes one or two bytes from the KeyStream,
 * and encodes the result. A key byte changes only the low eight bits of a unit, so surrogates stay
 * in their range and other units never become surrogates. Applying the same key twice therefore
 * restores valid UTF-8, while malformed bytes are lost to U+FFFD.
 */
#include "game/core/Utf16UnitXor.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t highSurrogateBase = 0xD800;
constexpr char32_t lowSurrogateBase = 0xDC00;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What a lead byte promises: the sequence length (0 for a byte that cannot lead), the payload
// bits it carries, and the smallest code point that needs this length.
struct SequenceShape {
    int length = 0;
    char32_t leadBits = 0;
    char32_t smallest = 0;
};

SequenceShape ShapeOf(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return {2, char32_t{lead} & 0x1F, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, char32_t{lead} & 0x0F, 0x800};
    // Leads F5 to F7 pass here too; DecodeNext rejects them later, as their code points lie above
    // U+10FFFF.
    if ((lead & 0xF8) == 0xF0) return {4, char32_t{lead} & 0x07, 0x10000};
    return {};
}

// Decodes the code point at `pos` and moves past it; a bad sequence gives U+FFFD and moves one
// byte, so the reader always makes progress.
char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const SequenceShape shape = ShapeOf(lead);
    const auto length = static_cast<std::size_t>(shape.length);
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return replacementCharacter;
    }
    char32_t point = shape.leadBits;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return replacementCharacter;
        }
        point = (point << 6) | (byte & 0x3F);
    }
    // Over-long forms, surrogate halves and points past U+10FFFF are not valid UTF-8.
    const bool isSurrogate = point >= highSurrogateBase && point <= 0xDFFF;
    // Bytes C0 80 decode to 0, below the 0x80 that needs two bytes, so C0 gives U+FFFD; the 80
    // left over cannot lead and gives a second one.
    if (point < shape.smallest || point > 0x10FFFF || isSurrogate) {
        ++pos;
        return replacementCharacter;
    }
    pos += length;
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < firstSupplementary) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Repeats the key without end. It only views the key bytes, so they must outlive the stream.
class KeyStream {
public:
    explicit KeyStream(std::string_view key) : key(key) {}

    char32_t Next() {
        // An empty key yields 0, which leaves units unchanged, and keeps the modulo below from
        // dividing by zero.
        if (key.empty()) return 0;
        const auto byte = static_cast<unsigned char>(key[unit % key.size()]);
        ++unit;
        return byte;
    }

private:
    std::string_view key;
    std::size_t unit = 0;
};

} // namespace

std::string Utf16UnitXor::Apply(std::string_view utf8Text, std::string_view keyBytes) {
    std::string out;
    // Only a first guess: an ASCII character XORed with a key byte of 0x80 or more takes two
    // bytes.
    out.reserve(utf8Text.size());
    KeyStream key(keyBytes);
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        const char32_t point = DecodeNext(utf8Text, pos);
        if (point < firstSupplementary) {
            AppendUtf8(out, point ^ key.Next());
            continue;
        }
        const char32_t offset = point - firstSupplementary;
        // A supplementary point uses two key bytes, high half first. U+1F600 is D83D DE00; with
        // key byte 41 (hex) for both it becomes D87C DE41, which is U+2F241.
        const char32_t high = (highSurrogateBase + (offset >> 10)) ^ key.Next();
        const char32_t low = (lowSurrogateBase + (offset & 0x3FF)) ^ key.Next();
        AppendUtf8(out, firstSupplementary + ((high - highSurrogateBase) << 10) + (low - lowSurrogateBase));
    }
    return out;
}
