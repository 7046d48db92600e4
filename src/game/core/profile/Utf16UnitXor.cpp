#include "game/core/profile/Utf16UnitXor.h"

#include <cstddef>

#include "engine/ui/Utf8.h"

namespace {

constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t highSurrogateBase = 0xD800;
constexpr char32_t lowSurrogateBase = 0xDC00;

class KeyStream {
public:
    explicit KeyStream(std::string_view key) : key(key) {}

    char32_t Next() {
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
    // A key byte only touches the low eight bits, so no unit turns into a surrogate half and
    // every scrambled point encodes back to UTF-8 as it is.
    std::u32string points = engine::Utf8::Decode(utf8Text);
    KeyStream key(keyBytes);
    for (char32_t& point : points) {
        if (point < firstSupplementary) {
            point ^= key.Next();
            continue;
        }
        const char32_t offset = point - firstSupplementary;
        const char32_t high = (highSurrogateBase + (offset >> 10)) ^ key.Next();
        const char32_t low = (lowSurrogateBase + (offset & 0x3FF)) ^ key.Next();
        point = firstSupplementary + ((high - highSurrogateBase) << 10) + (low - lowSurrogateBase);
    }
    return engine::Utf8::Encode(points);
}
