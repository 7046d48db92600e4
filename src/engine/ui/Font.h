#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/math/Rect.h"
#include "engine/ui/FontAtlas.h"

struct stbtt_fontinfo;

namespace engine {

// Vertical metrics at one font size, in UI units: y up, baseline at 0.
struct FontLineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f; // below the baseline, so negative
    float lineGap = 0.0f;
    [[nodiscard]] float lineHeight() const { return ascent - descent + lineGap; }
};

// A glyph's horizontal metrics in font units (scale with UnitScale).
struct GlyphUnits {
    int advance = 0;
    // Ink box relative to the pen on the baseline, y up; all zero for empty glyphs.
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// A TrueType font read with stb_truetype. Metrics are exact at any size headless; glyph bitmaps
// go into the font's atlas when text is drawn. Font sizes are em sizes, in UI units for metrics
// and in screen pixels for rasterizing.
class Font final : public Asset {
public:
    // Null (and an error naming the file logged) when the file can't be read or is not a
    // TrueType font the rasterizer can read safely (TrueTypeCheck).
    [[nodiscard]] static std::unique_ptr<Font> LoadFromFile(const std::filesystem::path& file);
    [[nodiscard]] static std::unique_ptr<Font> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    // The font built into the program; never null.
    [[nodiscard]] static std::unique_ptr<Font> BuiltIn();
    // A resource provider: "fonts/DejaVuSans" is read from <contentRoot>/fonts/DejaVuSans.ttf.
    // Paths that leave the content folder are refused. A font file that is there but damaged or
    // unreadable is logged and the built-in font stands in for it, so its text stays readable.
    [[nodiscard]] static AssetProvider FileProvider(std::filesystem::path contentRoot);
    // Larger than any font we ship many times over; a file beyond it is not read.
    static constexpr std::uintmax_t maxFileBytes = 64u << 20;
    ~Font() override;

    [[nodiscard]] const char* AssetType() const override { return "Font"; }

    // Metrics
    // Font units to UI units for an em size.
    [[nodiscard]] float UnitScale(float fontSize) const;
    [[nodiscard]] FontLineMetrics LineMetrics(float fontSize) const;
    // 0 (the font's missing-glyph box) when the font has no glyph for the code point.
    [[nodiscard]] int GlyphIndex(char32_t codepoint) const;
    [[nodiscard]] const GlyphUnits& Glyph(int glyphIndex) const;
    // Pair adjustment in font units (usually negative).
    [[nodiscard]] int KerningUnits(int leftGlyph, int rightGlyph) const;
    [[nodiscard]] int glyphCount() const;

    // Atlas
    // The glyph's bitmap at an em size in pixels, rasterized on first use. Sizes are clamped to
    // 1..kMaxPixelSize so a huge scale can't allocate without bound.
    const AtlasGlyph& RasterizeGlyph(int glyphIndex, int pixelSize);
    [[nodiscard]] const FontAtlas& atlas() const { return atlas_; }
    static constexpr int kMaxPixelSize = 256;

    // The font bytes, for shapers that read the font tables themselves.
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    Font() = default;
    // `source` names the font in errors: the file, or the name given.
    [[nodiscard]] static std::unique_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, std::string name, const std::string& source);

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascentUnits_ = 0;
    int descentUnits_ = 0;
    int lineGapUnits_ = 0;
    mutable std::unordered_map<char32_t, int> glyphIndexCache_;
    mutable std::unordered_map<int, GlyphUnits> glyphCache_;
    mutable std::unordered_map<std::uint64_t, int> kerningCache_;
    FontAtlas atlas_;
};

} // namespace engine
