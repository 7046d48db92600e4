#pragma once
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// How a text's characters become glyphs: Plain draws them left to right as stored; Bidi orders
// right-to-left scripts for display and joins Arabic letters (see BidiTextShaper).
enum class TextShaping { Plain, Bidi };

// A UTF-8 string drawn with a font inside the rect: wrapped, aligned, truncated and optionally
// shrunk to fit (best fit), with real glyph metrics headless. The layout is computed on demand
// and kept until the text, a setting or the rect changes.
class Text final : public Graphic, public ILayoutElement {
public:
    std::string text;             // UTF-8
    AssetRef<Font> font;
    int fontSize = 14;            // UI units (the em size)
    float lineSpacing = 1.0f;
    bool supportRichText = true;  // see RichText
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    TextShaping shaping = TextShaping::Plain;
    ENGINE_COMPONENT(Text, color, raycastTarget, text, font, fontSize, lineSpacing, supportRichText, alignment,
                  horizontalOverflow, verticalOverflow, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, shaping)

    // Layout results
    // The layout for the current rect and settings.
    [[nodiscard]] const TextLayout& layout() const;
    // The size used (best fit picks one between its limits).
    [[nodiscard]] int fontSizeUsed() const { return layout().fontSize; }
    // Width of the longest line unwrapped, and height when wrapped to the rect's width.
    [[nodiscard]] float preferredWidth() const;
    [[nodiscard]] float preferredHeight() const;
    [[nodiscard]] TextGenerationSettings GenerationSettings() const;

    // Drawing: glyph quads over the font atlas, one drawable per atlas page.
    void PopulateMesh(UiMesh& mesh, Color tint) const override;
    void BuildDrawables(Color tint, float pixelsPerUnit, std::vector<UiDrawable>& out) override;

    // Layout element
    [[nodiscard]] float LayoutMin(int /*axis*/) const override { return 0.0f; }
    [[nodiscard]] float LayoutPreferred(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    [[nodiscard]] float LayoutFlexible(int /*axis*/) const override { return -1.0f; }

private:
    struct CacheKey {
        std::string text;
        ObjectHandle font;
        int fontSize = 0;
        float lineSpacing = 0.0f;
        bool richText = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        TextShaping shaping = TextShaping::Plain;
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
        bool operator==(const CacheKey&) const = default;
    };
    [[nodiscard]] CacheKey KeyFor(const TextGenerationSettings& settings) const;

    mutable bool hasLayout_ = false;
    mutable CacheKey layoutKey_;
    mutable TextLayout layout_;
    mutable bool hasPreferred_ = false;
    mutable CacheKey preferredKey_;
    mutable float preferredWidth_ = 0.0f;
    mutable float preferredHeight_ = 0.0f;
    bool warnedNoFont_ = false;
};

} // namespace engine
