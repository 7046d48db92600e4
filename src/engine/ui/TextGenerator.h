#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class TextShaper;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Everything that decides how a string is laid out. Pointers are for the one call only.
struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;            // em size in UI units
    float lineSpacing = 1.0f;     // multiplies the font's line height between baselines
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;         // pick the largest size in minSize..maxSize that fits `rect`
    int minSize = 10;
    int maxSize = 40;
    Rect rect;                    // the area, in the element's local UI units
    Color color = Color::white;
    const TextShaper* shaper = nullptr; // null: plain left to right
};

// One glyph placed in the element's local space.
struct TextGlyph {
    int glyphIndex = 0;
    Vector2 pen;   // pen position on the baseline
    Rect bounds;   // ink box; zero size for spaces
    Color color;
};

struct TextLayout {
    int fontSize = 0;              // the size used (best fit may pick another than asked)
    std::vector<TextGlyph> glyphs; // only those that are shown (vertical truncation drops lines)
    int lineCount = 0;             // lines shown
    int totalLineCount = 0;        // lines before truncation
    Vector2 size;                  // widest line and height of all lines, before truncation
    // Every line fits in the rect's width without breaking a word, and all lines in its height.
    bool fits = true;
};

// Lays out UTF-8 text with the font's real metrics: wraps at spaces (a word longer than the line
// is broken between letters), aligns lines and the block, truncates lines that don't fit when
// asked, picks the best-fit size, and reorders right-to-left lines through the shaper.
class TextGenerator {
public:
    [[nodiscard]] static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);
    // The width the text needs on one line per paragraph, at the asked size.
    [[nodiscard]] static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // The height the text needs when wrapped to the rect's width, at the asked size.
    [[nodiscard]] static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);
};

} // namespace engine
