#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

// Where one rasterized glyph sits in the atlas. Offsets place the bitmap relative to the pen
// on the baseline, in pixels, x right and y down (the rasterizer's convention).
struct AtlasGlyph {
    int page = -1; // -1: nothing to draw (spaces)
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// One coverage bitmap of the atlas: 8-bit alpha, row 0 at the top.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    // Goes up whenever pixels change, so the window renderer knows to upload the page again.
    std::uint32_t version = 0;
};

// The CPU side of a font's glyph atlas: glyphs are packed on shelves into fixed-size pages as
// text asks for them. Cells never move once placed, so UVs stay valid as the atlas grows.
class FontAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 1; // empty pixels around each glyph so filtering can't bleed

    [[nodiscard]] const AtlasGlyph* Find(int glyphIndex, int pixelSize) const;
    // Reserves a width x height cell for the glyph and returns it; the caller draws into it
    // through PixelsOf and then calls MarkChanged.
    AtlasGlyph& Insert(int glyphIndex, int pixelSize, int width, int height);
    // Records a glyph that draws nothing (a space), so it is not rasterized again.
    void InsertEmpty(int glyphIndex, int pixelSize);
    [[nodiscard]] std::uint8_t* PixelsOf(const AtlasGlyph& glyph);
    void MarkChanged(const AtlasGlyph& glyph);

    [[nodiscard]] const std::vector<AtlasPage>& pages() const { return pages_; }
    // The glyph's cell in normalized page coordinates, v counting rows from row 0 (the top).
    [[nodiscard]] Rect UvRect(const AtlasGlyph& glyph) const;
    [[nodiscard]] std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursorX = 0;
    };
    struct PagePacking {
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };
    [[nodiscard]] static std::uint64_t Key(int glyphIndex, int pixelSize);
    bool TryPlace(std::size_t page, int width, int height, AtlasGlyph& out);
    void AddPage(int minWidth, int minHeight);

    std::vector<AtlasPage> pages_;
    std::vector<PagePacking> packing_; // parallel to pages_
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
};

} // namespace engine
