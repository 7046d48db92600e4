/*
 * Starts one routine per listed font at wake-up; each rasterizes a character, then waits a frame,
 * so the fonts fill side by side.
 */
#include "game/screens/FontCache.h"

std::vector<FontCache::CacheFont> FontCache::RetrieveMyCustomFonts() const {
    std::vector<CacheFont> records;
    for (const auto& font : fonts) records.push_back(CacheFont{font, fontSize});
    return records;
}

void FontCache::Awake() {
    for (const CacheFont& record : RetrieveMyCustomFonts()) {
        StartCoroutine(PrecacheFontGlyphs(record.theFont, record.size, kPrecacheFontGlyphsString));
        ++started;
    }
}

engine::Routine FontCache::PrecacheFontGlyphs(engine::AssetRef<engine::Font> theFont, int size, std::string glyphs) {
    for (const char glyph : glyphs) {
        // A font that does not resolve still spends a frame on each character.
        if (engine::Font* font = theFont.Get()) font->RasterizeGlyph(font->GlyphIndex(static_cast<char32_t>(glyph)), size);
        co_await engine::NextFrame{};
    }
}
