/*
 * Packs glyph bitmaps onto shelves in alpha pages and remembers each placement by glyph index and
 * pixel size. Insert tries the existing pages in order and adds one when none has room; PixelsOf,
 * MarkChanged and UvRect then turn the stored placement into a write pointer, a version bump and
 * texture coordinates. The packing state and the pages share one index, so they must grow
 * together. Cells are handed out but not given back.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>

namespace engine {

// The glyph index fills the high 32 bits and the size the low 32: glyph 5 at 16 pixels gives
// 0x0000000500000010. Casting the size to unsigned first keeps a negative value from
// sign-extending over the glyph half.
std::uint64_t FontAtlas::Key(int glyphIndex, int pixelSize) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(glyphIndex)) << 32) |
           static_cast<std::uint32_t>(pixelSize);
}

const AtlasGlyph* FontAtlas::Find(int glyphIndex, int pixelSize) const {
    const auto it = glyphs_.find(Key(glyphIndex, pixelSize));
    return it == glyphs_.end() ? nullptr : &it->second;
}

void FontAtlas::InsertEmpty(int glyphIndex, int pixelSize) { glyphs_[Key(glyphIndex, pixelSize)] = AtlasGlyph{}; }

AtlasGlyph& FontAtlas::Insert(int glyphIndex, int pixelSize, int width, int height) {
    AtlasGlyph placed;
    bool done = false;
    for (std::size_t page = 0; page < pages_.size() && !done; ++page) done = TryPlace(page, width, height, placed);
    if (!done) {
        // The page is at least as large as the padded cell, so the second TryPlace succeeds even
        // for a glyph bigger than kPageSize.
        AddPage(width + 2 * kPadding, height + 2 * kPadding);
        done = TryPlace(pages_.size() - 1, width, height, placed);
    }
    // Inserting a key again replaces its record with a newly reserved cell. The returned reference
    // survives later inserts, since unordered_map doesn't move its elements.
    AtlasGlyph& slot = glyphs_[Key(glyphIndex, pixelSize)];
    slot = placed;
    return slot;
}

bool FontAtlas::TryPlace(std::size_t page, int width, int height, AtlasGlyph& out) {
    const AtlasPage& p = pages_[page];
    PagePacking& packing = packing_[page];
    const int cellWidth = width + 2 * kPadding;
    const int cellHeight = height + 2 * kPadding;
    for (Shelf& shelf : packing.shelves) {
        // First fit: the glyph takes the earliest shelf that is tall enough and has width left,
        // padding counted on both sides.
        if (cellHeight > shelf.height || shelf.cursorX + cellWidth > p.width) continue;
        out = AtlasGlyph{static_cast<int>(page), shelf.cursorX + kPadding, shelf.y + kPadding, width, height, 0, 0};
        shelf.cursorX += cellWidth;
        return true;
    }
    if (packing.nextShelfY + cellHeight > p.height || cellWidth > p.width) return false;
    // A new shelf a little taller than the glyph, so slightly taller glyphs of the same size fit.
    const int shelfHeight = std::min(p.height - packing.nextShelfY, cellHeight + cellHeight / 8);
    packing.shelves.push_back(Shelf{packing.nextShelfY, shelfHeight, cellWidth});
    packing.nextShelfY += shelfHeight;
    out = AtlasGlyph{static_cast<int>(page), kPadding, packing.shelves.back().y + kPadding, width, height, 0, 0};
    return true;
}

void FontAtlas::AddPage(int minWidth, int minHeight) {
    AtlasPage page;
    page.width = std::max(kPageSize, minWidth);
    page.height = std::max(kPageSize, minHeight);
    // Zero fill keeps the padding around cells transparent without anyone drawing it.
    page.alpha.assign(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height), 0);
    pages_.push_back(std::move(page));
    packing_.emplace_back();
}

std::uint8_t* FontAtlas::PixelsOf(const AtlasGlyph& glyph) {
    if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= pages_.size()) return nullptr;
    AtlasPage& page = pages_[static_cast<std::size_t>(glyph.page)];
    // Rows are page.width bytes apart, not glyph.width, so a writer must step by the page's width.
    return page.alpha.data() + static_cast<std::size_t>(glyph.y) * static_cast<std::size_t>(page.width) +
           static_cast<std::size_t>(glyph.x);
}

void FontAtlas::MarkChanged(const AtlasGlyph& glyph) {
    if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= pages_.size()) return;
    ++pages_[static_cast<std::size_t>(glyph.page)].version;
}

Rect FontAtlas::UvRect(const AtlasGlyph& glyph) const {
    if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= pages_.size()) return Rect();
    const AtlasPage& page = pages_[static_cast<std::size_t>(glyph.page)];
    // Pages can exceed kPageSize, so the division uses this page's own size.
    const float w = static_cast<float>(page.width);
    const float h = static_cast<float>(page.height);
    return Rect(static_cast<float>(glyph.x) / w, static_cast<float>(glyph.y) / h, static_cast<float>(glyph.width) / w,
                static_cast<float>(glyph.height) / h);
}

} // namespace engine
