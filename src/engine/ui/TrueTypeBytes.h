#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace engine::detail {

// One table of a font's directory: where it lies in the file. An offset of 0 reads as no table,
// as the rasterizer reads it. Offsets are 64-bit so that offset + length can't wrap.
struct TrueTypeTable {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;

    [[nodiscard]] bool present() const { return offset != 0; }
    [[nodiscard]] std::uint64_t end() const { return offset + length; }
    [[nodiscard]] bool Holds(std::uint64_t at, std::uint64_t count) const { return at >= offset && at <= end() && count <= end() - at; }
};

// A font file's bytes and its table directory, for TrueTypeCheck. The reads take offsets whose
// range the caller has checked.
class TrueTypeBytes {
public:
    explicit TrueTypeBytes(std::span<const std::uint8_t> font) : font_(font) {}

    // Finds the font's start (a single font, or the first of a collection) and reads the
    // directory; empty when every table of it lies inside the file, else the fault.
    [[nodiscard]] std::string ReadDirectory();
    // The first table of the directory with this tag; not present when there is none.
    [[nodiscard]] TrueTypeTable Find(const std::string& tag) const;

    [[nodiscard]] bool InFile(std::uint64_t at, std::uint64_t count) const { return at <= font_.size() && count <= font_.size() - at; }
    [[nodiscard]] std::uint8_t U8(std::uint64_t at) const { return font_[at]; }
    [[nodiscard]] std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(font_[at] << 8 | font_[at + 1]); }
    [[nodiscard]] std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    [[nodiscard]] std::uint32_t U32(std::uint64_t at) const { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }

private:
    [[nodiscard]] bool TagIs(std::uint64_t at, const char* tag) const;

    std::span<const std::uint8_t> font_;
    std::map<std::string, TrueTypeTable> tables_;
};

} // namespace engine::detail
