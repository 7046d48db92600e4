/*
 * Lays out the string as glyphs and turns them into quads, either as one plain mesh or as textured
 * drawables grouped by atlas page. Layout and preferred size are each cached with a key of their
 * inputs, and the key is rebuilt and compared on every query, so fields can change without a
 * notification. BuildDrawables takes the layout in UI units, has the glyphs rasterized at a whole
 * pixel size and scales the results back to UI units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/BidiTextShaper.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

TextGenerationSettings Text::GenerationSettings() const {
    TextGenerationSettings s;
    s.font = font.Get();
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    const RectTransform* rect = rectTransform();
    s.rect = rect != nullptr ? rect->rect() : Rect();
    s.color = color;
    s.shaper = shaping == TextShaping::Bidi ? &BidiTextShaper::Instance() : nullptr;
    return s;
}

// The key has to cover each input that affects the result. A setting added to GenerationSettings
// must be copied here and compared too, or changing it would keep returning the old layout.
Text::CacheKey Text::KeyFor(const TextGenerationSettings& s) const {
    CacheKey k;
    k.text = text;
    const Font* f = font.Get();
    k.font = f != nullptr ? f->handle() : ObjectHandle{};
    k.fontSize = s.fontSize;
    k.lineSpacing = s.lineSpacing;
    k.richText = s.richText;
    k.alignment = s.alignment;
    k.horizontal = s.horizontalOverflow;
    k.vertical = s.verticalOverflow;
    k.bestFit = s.bestFit;
    k.minSize = s.minSize;
    k.maxSize = s.maxSize;
    k.shaping = shaping;
    k.x = s.rect.x, k.y = s.rect.y, k.width = s.rect.width, k.height = s.rect.height;
    k.r = s.color.r, k.g = s.color.g, k.b = s.color.b, k.a = s.color.a;
    return k;
}

// The reference points at the cached member, so a later call after a change overwrites what the
// caller sees.
const TextLayout& Text::layout() const {
    const TextGenerationSettings settings = GenerationSettings();
    CacheKey key = KeyFor(settings);
    if (!hasLayout_ || !(key == layoutKey_)) {
        layout_ = TextGenerator::Generate(text, settings);
        layoutKey_ = std::move(key);
        hasLayout_ = true;
    }
    return layout_;
}

float Text::preferredWidth() const {
    TextGenerationSettings settings = GenerationSettings();
    CacheKey key = KeyFor(settings);
    if (!hasPreferred_ || !(key == preferredKey_)) {
        preferredWidth_ = TextGenerator::PreferredWidth(text, settings);
        // Both sizes are computed together under one key, which is why preferredHeight can call
        // preferredWidth for its side effect and then read the stored height.
        preferredHeight_ = TextGenerator::PreferredHeight(text, settings);
        preferredKey_ = std::move(key);
        hasPreferred_ = true;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    (void)preferredWidth();
    return preferredHeight_;
}

void Text::PopulateMesh(UiMesh& mesh, Color tint) const {
    // The quads get an empty texture rect, so this mesh carries the glyphs' boxes and colors but
    // no atlas coordinates.
    for (const TextGlyph& glyph : layout().glyphs) mesh.AddQuad(glyph.bounds, Rect(), glyph.color * tint);
}

void Text::BuildDrawables(Color tint, float pixelsPerUnit, std::vector<UiDrawable>& out) {
    Font* f = font.Get();
    if (f == nullptr) {
        // The flag keeps the warning from repeating with each rebuild, and empty text gives none.
        if (!text.empty() && !warnedNoFont_) {
            Debug::LogWarning("Text: '" + name() + "' has no font, so \"" + text + "\" is not drawn");
            warnedNoFont_ = true;
        }
        return;
    }
    const TextLayout& l = layout();
    if (l.glyphs.empty() || l.fontSize <= 0) return;
    // The size comes from the layout, not the field, as best fit may have picked another. Size 14
    // at 1.3 pixels per unit is 18.2, so 18 pixels and a density of 18 / 14; a cell 18 pixels wide
    // then measures 14 units. The lower limit of 1 keeps the density above zero.
    const int pixelSize = std::clamp(Mathf::RoundToInt(static_cast<float>(l.fontSize) * pixelsPerUnit), 1, Font::kMaxPixelSize);
    // Pixels of the rasterized glyph per UI unit; not exactly pixelsPerUnit after rounding.
    const float density = static_cast<float>(pixelSize) / static_cast<float>(l.fontSize);
    // A drawable names a single atlas page, so glyphs are collected into one mesh per page.
    std::map<int, UiMesh> pages;
    for (const TextGlyph& glyph : l.glyphs) {
        const AtlasGlyph& cell = f->RasterizeGlyph(glyph.glyphIndex, pixelSize);
        // A negative page means there is no cell to sample, so the glyph adds no quad.
        if (cell.page < 0) continue;
        const float w = static_cast<float>(cell.width) / density;
        const float h = static_cast<float>(cell.height) / density;
        const float x0 = glyph.pen.x + static_cast<float>(cell.offsetX) / density;
        // offsetY is subtracted because it counts downwards while UI y grows upwards; the quad
        // then hangs from `top`.
        const float top = glyph.pen.y - static_cast<float>(cell.offsetY) / density;
        const Rect uv = f->atlas().UvRect(cell);
        // Atlas rows run downwards: the quad's bottom samples the cell's last row.
        pages[cell.page].AddQuad(Rect(x0, top - h, w, h), Rect(uv.x, uv.y + uv.height, uv.width, -uv.height), glyph.color * tint);
    }
    for (auto& [page, mesh] : pages) {
        UiDrawable drawable;
        drawable.source = Ref<Graphic>(this);
        drawable.font = Ref<Font>(f);
        drawable.atlasPage = page;
        drawable.vertices = std::move(mesh.vertices());
        out.push_back(std::move(drawable));
    }
}

} // namespace engine
