/*
 * Locates the tables of a font file and checks that each lies inside it, so that later reads can
 * be made relative to a table. ReadDirectory must succeed before Find is of use.
 */
#include "engine/ui/TrueTypeBytes.h"

#include <algorithm>

namespace engine::detail {

bool TrueTypeBytes::TagIs(std::uint64_t at, const char* tag) const {
    return InFile(at, 4) && std::equal(tag, tag + 4, font_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string TrueTypeBytes::ReadDirectory() {
    if (!InFile(0, 4)) return "shorter than a font header";
    std::uint64_t start = 0;
    const bool single = TagIs(0, "\0\1\0\0") || TagIs(0, "1\0\0\0") || TagIs(0, "typ1") || TagIs(0, "OTTO") || TagIs(0, "true");
    if (!single) {
        if (!TagIs(0, "ttcf")) return "not a TrueType font";
        if (!InFile(0, 16)) return "the font collection header is cut off";
        if (U32(4) != 0x00010000 && U32(4) != 0x00020000) return "unknown font collection version";
        if (static_cast<std::int32_t>(U32(8)) <= 0) return "an empty font collection";
        // This offset comes from the file and can point anywhere, so the header is range-checked
        // before the table count is read.
        start = U32(12);
    }
    if (!InFile(start, 12)) return "the table directory is cut off";
    const std::uint64_t count = U16(start + 4);
    // The count has 16 bits and the arithmetic 64, so the product can't wrap.
    if (!InFile(start + 12, 16 * count)) return "the table directory is cut off";
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t record = start + 12 + 16 * i;
        const std::string tag(reinterpret_cast<const char*>(&font_[record]), 4);
        const TrueTypeTable table{U32(record + 8), U32(record + 12)};
        if (!InFile(table.offset, table.length)) return "table '" + tag + "' ends past the end of the file";
        // emplace keeps the first entry when a tag occurs twice.
        tables_.emplace(tag, table);
    }
    return {};
}

TrueTypeTable TrueTypeBytes::Find(const std::string& tag) const {
    const auto it = tables_.find(tag);
    return it != tables_.end() ? it->second : TrueTypeTable{};
}

} // namespace engine::detail
