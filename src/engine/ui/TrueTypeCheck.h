#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Whether a font may be handed to stb_truetype. The rasterizer trusts the file: it follows every
// table offset, count and outline in it without a bound, so a truncated or damaged font reads out
// of bounds (or recurses for ever through a composite glyph that names itself). This walks
// everything the rasterizer reads, the way it reads it: the table directory, the character map it
// picks, the glyph locations and outlines, the metrics and both kerning tables, and refuses what
// it could not read safely. TrueType outlines only: CFF fonts are refused.
class TrueTypeCheck {
public:
    // The largest glyph box, in em, and the largest span of a glyph's points (which sound fonts
    // let stray a little outside the box): real fonts stay within two; a box far larger would make
    // the glyph atlas allocate without bound.
    static constexpr int maxGlyphEms = 16;
    // Limits on composite glyphs, far above real fonts, so a crafted one can't exhaust the stack
    // or the memory.
    static constexpr int maxCompositeDepth = 16;
    static constexpr std::int64_t maxGlyphVertices = 1 << 18;

    // Empty when the font is safe to read; else the first fault, for the log ("table 'glyf' ends
    // past the end of the file").
    [[nodiscard]] static std::string FaultOf(std::span<const std::uint8_t> font);
};

} // namespace engine
