/*
 * Loads TrueType fonts and serves their metrics, kerning and rasterized glyphs. Each way of
 * loading ends in FromBytes, which checks the data before stb_truetype sees it and returns null on
 * failure. Outline measures are kept in font units and cached, so one cached value serves all
 * sizes, and UnitScale turns units into pixels. Bitmaps depend on the size, so RasterizeGlyph
 * caches them in the atlas by glyph and clamped pixel size.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"
#include "engine/data/ContentFolder.h"
#include "engine/ui/BuiltInFont.h"
#include "engine/ui/TrueTypeCheck.h"

// The engine's only copy of the rasterizer: static, so no other library's copy can clash with it.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

// Defined here because deleting the stbtt_fontinfo needs its complete type.
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFromFile(const std::filesystem::path& file) {
    FileRead read = ReadWholeFileOrError(file, maxFileBytes);
    if (!read.ok()) {
        Debug::LogError("Font: cannot read " + file.string() + ": " + read.error);
        return nullptr;
    }
    return FromBytes(std::vector<std::uint8_t>(read.bytes.begin(), read.bytes.end()), file.stem().string(), file.string());
}

std::unique_ptr<Font> Font::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    // Built first, since the name is moved away in the call below.
    const std::string source = "'" + name + "'";
    return FromBytes(std::move(bytes), std::move(name), source);
}

std::unique_ptr<Font> Font::BuiltIn() {
    const std::span<const std::uint8_t> bytes = BuiltInFontBytes();
    return FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "BuiltIn", "the built-in font");
}

std::unique_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, std::string name, const std::string& source) {
    // The rasterizer trusts every offset in the file, so nothing reaches it unchecked.
    if (const std::string fault = TrueTypeCheck::FaultOf(bytes); !fault.empty()) {
        Debug::LogError("Font: " + source + " is not a TrueType font that can be read safely: " + fault);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // The fontinfo keeps a pointer into this buffer, so the bytes must be in their final place
    // before stbtt_InitFont and stay unchanged for the font's life.
    font->bytes_ = std::move(bytes);
    font->info_ = std::make_unique<stbtt_fontinfo>();
    // Index 0 takes the first font when the data is a collection; a negative offset means there is
    // none.
    const int offset = stbtt_GetFontOffsetForIndex(font->bytes_.data(), 0);
    if (offset < 0 || stbtt_InitFont(font->info_.get(), font->bytes_.data(), offset) == 0) {
        Debug::LogError("Font: " + source + " is not a TrueType font");
        return nullptr;
    }
    stbtt_GetFontVMetrics(font->info_.get(), &font->ascentUnits_, &font->descentUnits_, &font->lineGapUnits_);
    font->SetName(std::move(name));
    return font;
}

// A refused path or an absent file gives null. A file that exists but cannot be resolved or loaded
// gives the built-in font under the requested name, so text still shows.
AssetProvider Font::FileProvider(std::filesystem::path contentRoot) {
    return [root = std::move(contentRoot)](std::string_view path) -> std::unique_ptr<Asset> {
        if (!ContentFolder::RefusalOf(path).empty()) {
            Debug::LogWarning("Font: resource path '" + std::string(path) + "' leaves the content folder; refused");
            return nullptr;
        }
        std::string name(path);
        // "Title" becomes "Title.ttf", and "Title.v2" becomes "Title.v2.ttf", because its
        // extension is ".v2".
        if (std::filesystem::path(name).extension() != ".ttf") name += ".ttf";
        std::error_code ec;
        // The error_code overload does not throw; a failed query counts as an absent file.
        if (!std::filesystem::exists(root / name, ec)) return nullptr;
        std::string whyNot;
        const std::filesystem::path file = ContentFolder::ResolveIn(root, name, &whyNot);
        std::unique_ptr<Font> font;
        if (file.empty()) Debug::LogError("Font: " + name + ": " + whyNot);
        else font = LoadFromFile(file);
        if (font) return font;
        Debug::LogWarning("Font: the built-in font stands in for " + (root / name).string());
        std::unique_ptr<Font> stand = BuiltIn();
        stand->SetName(std::filesystem::path(name).stem().string());
        return stand;
    };
}

// Maps the em square to the font size: with 1000 units per em, size 20 gives 0.02 pixels per unit.
float Font::UnitScale(float fontSize) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), fontSize); }

FontLineMetrics Font::LineMetrics(float fontSize) const {
    const float scale = UnitScale(fontSize);
    return FontLineMetrics{static_cast<float>(ascentUnits_) * scale, static_cast<float>(descentUnits_) * scale,
                           static_cast<float>(lineGapUnits_) * scale};
}

int Font::glyphCount() const { return info_->numGlyphs; }

int Font::GlyphIndex(char32_t codepoint) const {
    const auto it = glyphIndexCache_.find(codepoint);
    if (it != glyphIndexCache_.end()) return it->second;
    // Glyph 0 is the font's missing-glyph shape. It is cached like any other answer, so an
    // unsupported character is looked up only once.
    int index = codepoint > 0x10FFFF ? 0 : stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    // A character map may name glyphs the font does not have; the rasterizer would read them.
    if (index < 0 || index >= info_->numGlyphs) index = 0;
    glyphIndexCache_.emplace(codepoint, index);
    return index;
}

const GlyphUnits& Font::Glyph(int glyphIndex) const {
    const auto it = glyphCache_.find(glyphIndex);
    if (it != glyphCache_.end()) return it->second;
    GlyphUnits g;
    if (glyphIndex >= 0 && glyphIndex < info_->numGlyphs) {
        int lsb = 0;
        stbtt_GetGlyphHMetrics(info_.get(), glyphIndex, &g.advance, &lsb);
        // A glyph without an outline, such as a space, has no box but keeps its advance.
        if (stbtt_GetGlyphBox(info_.get(), glyphIndex, &g.x0, &g.y0, &g.x1, &g.y1) == 0) g.x0 = g.y0 = g.x1 = g.y1 = 0;
    }
    return glyphCache_.emplace(glyphIndex, g).first->second;
}

int Font::KerningUnits(int leftGlyph, int rightGlyph) const {
    if (leftGlyph <= 0 || rightGlyph <= 0 || leftGlyph >= info_->numGlyphs || rightGlyph >= info_->numGlyphs) return 0;
    // Left glyph in the high half, right in the low half: the pair (5, 7) gives 5 * 2^32 + 7, and
    // (7, 5) a different key, as kerning depends on the order.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(leftGlyph)) << 32) |
                              static_cast<std::uint32_t>(rightGlyph);
    const auto it = kerningCache_.find(key);
    if (it != kerningCache_.end()) return it->second;
    const int kern = stbtt_GetGlyphKernAdvance(info_.get(), leftGlyph, rightGlyph);
    kerningCache_.emplace(key, kern);
    return kern;
}

const AtlasGlyph& Font::RasterizeGlyph(int glyphIndex, int pixelSize) {
    // Clamped before the lookup, so all sizes above the maximum share one atlas entry.
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (const AtlasGlyph* found = atlas_.Find(glyphIndex, size)) return *found;
    if (glyphIndex < 0 || glyphIndex >= info_->numGlyphs) {
        // The empty entry is remembered, so the next request is answered by the lookup above.
        atlas_.InsertEmpty(glyphIndex, size);
        return *atlas_.Find(glyphIndex, size);
    }
    const float scale = UnitScale(static_cast<float>(size));
    stbtt_vertex* vertices = nullptr;
    const int vertexCount = stbtt_GetGlyphShape(info_.get(), glyphIndex, &vertices);
    // stb_truetype allocates the outline; this owner frees it on each return path below.
    const std::unique_ptr<stbtt_vertex, void (*)(stbtt_vertex*)> shape(vertices, [](stbtt_vertex* v) { STBTT_free(v, nullptr); });
    // The bitmap holds every point of the outline, not only the box the glyph states: the
    // rasterizer trusts the outline to fit (an edge above the bitmap's top trips it) and sound
    // fonts let a point stray outside their box.
    int boxX0 = 0, boxY0 = 0, boxX1 = 0, boxY1 = 0;
    if (stbtt_GetGlyphBox(info_.get(), glyphIndex, &boxX0, &boxY0, &boxX1, &boxY1) == 0 || vertexCount <= 0) {
        atlas_.InsertEmpty(glyphIndex, size);
        return *atlas_.Find(glyphIndex, size);
    }
    for (int i = 0; i < vertexCount; ++i) {
        const stbtt_vertex& v = vertices[i];
        boxX0 = std::min<int>(boxX0, v.x), boxX1 = std::max<int>(boxX1, v.x);
        boxY0 = std::min<int>(boxY0, v.y), boxY1 = std::max<int>(boxY1, v.y);
        // A quadratic curve stays within the hull of its end points and control point, so widening
        // the box by the control point is enough to hold it.
        if (v.type == STBTT_vcurve) {
            boxX0 = std::min<int>(boxX0, v.cx), boxX1 = std::max<int>(boxX1, v.cx);
            boxY0 = std::min<int>(boxY0, v.cy), boxY1 = std::max<int>(boxY1, v.cy);
        }
    }
    // As stb_truetype turns a glyph box into a bitmap box: y down, whole pixels around it.
    const int x0 = static_cast<int>(std::floor(static_cast<float>(boxX0) * scale));
    // The flip makes the box's top the smaller y. At scale 1/16, a box of x 40 to 200 and y -24 to
    // 168 gives x 2 to 13 and y -11 to 2, a bitmap of 11 by 13.
    const int y0 = static_cast<int>(std::floor(static_cast<float>(-boxY1) * scale));
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(boxX1) * scale));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(-boxY0) * scale));
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width <= 0 || height <= 0) {
        atlas_.InsertEmpty(glyphIndex, size);
        return *atlas_.Find(glyphIndex, size);
    }
    AtlasGlyph& cell = atlas_.Insert(glyphIndex, size, width, height);
    // The bitmap's top-left corner relative to the glyph's origin, in pixels with y down.
    cell.offsetX = x0;
    cell.offsetY = y0;
    stbtt__bitmap bitmap;
    bitmap.w = width;
    bitmap.h = height;
    // The cell is a window into a larger page, so rows are a page width apart; the glyph's own
    // width would smear it across the page.
    bitmap.stride = atlas_.pages()[static_cast<std::size_t>(cell.page)].width;
    bitmap.pixels = atlas_.PixelsOf(cell);
    // x0 and y0 must be the values the cell was sized from, as they shift the outline into it. The
    // 1 turns on the y flip.
    stbtt_Rasterize(&bitmap, 0.35f, vertices, vertexCount, scale, scale, 0.0f, 0.0f, x0, y0, 1, nullptr);
    // Comes after the pixels are written, so the change is reported with its final content.
    atlas_.MarkChanged(cell);
    return cell;
}

} // namespace engine
