/*
 * Lays out text in stages: Prepare decodes the string, applies markup, splits it at newlines and
 * looks up glyphs and advances in font units; Measure breaks the paragraphs into lines at one
 * scale; Place aligns those lines in the rect and emits glyphs. Prepared data holds no size, so
 * best fit can measure it again and again without shaping the text anew. Lines refer to characters
 * by logical index, and visual order is worked out line by line in PlaceLine. The preferred sizes
 * run the same preparation and line breaking but place nothing. No state is kept between calls.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Layout compares float sums of advances with the rect; this keeps exact fits fitting.
constexpr float kFitSlack = 0.001f;

// One character to draw, measured in font units so that the same data serves each size best fit
// tries.
struct PreparedChar {
    int glyph = 0;
    int advanceUnits = 0;
    int kernUnits = 0; // adjustment before the next character of the paragraph
    Color color;
    bool space = false;
    bool invisible = false;
};

// Shaping can change the number of characters, so indices into chars refer to the shaped text and
// not to the input.
struct PreparedParagraph {
    ShapedParagraph shaped;
    std::vector<PreparedChar> chars; // parallel to shaped.text
};

// A range of one paragraph in logical order. Its width and its drawn glyphs stop at inkEnd, so
// trailing spaces don't shift centred or right-aligned lines.
struct Line {
    std::size_t paragraph = 0;
    std::size_t start = 0;
    std::size_t inkEnd = 0; // past the last character that is not a space
    float width = 0.0f;
};

struct Measured {
    std::vector<Line> lines;
    // Set when a word had to be split, which Fits counts as not fitting.
    bool brokeWord = false;
    float widest = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0'; }

// Control characters and byte-order marks take no room and draw nothing.
bool IsInvisible(char32_t c) { return c < 0x20 || c == 0xFEFF || c == 0x200B || (c >= 0x7F && c < 0xA0); }

PreparedChar PrepareChar(const Font& font, char32_t c, Color color) {
    PreparedChar p;
    p.color = color;
    p.space = IsSpace(c);
    // A tab lies below 0x20 and would count as a control character, so it is excepted here to keep
    // its width.
    p.invisible = IsInvisible(c) && c != U'\t';
    // The glyph and advance stay 0, so the character keeps its index but adds no width of its own.
    if (p.invisible) return p;
    // A tab is as wide as four spaces; the shipped fonts have no tab glyph.
    const char32_t drawn = c == U'\t' || c == U'\u00A0' ? U' ' : c;
    p.glyph = font.GlyphIndex(drawn);
    // With a space of 500 units, a tab advances 2000.
    p.advanceUnits = font.Glyph(p.glyph).advance * (c == U'\t' ? 4 : 1);
    return p;
}

PreparedParagraph PrepareParagraph(const Font& font, const TextShaper& shaper, std::u32string_view text,
                                   const std::vector<Color>& colors) {
    PreparedParagraph out;
    out.shaped = shaper.Shape(text);
    const std::size_t n = out.shaped.text.size();
    out.chars.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Colours belong to input characters, so a shaped one finds its colour through sources.
        // Without an entry it uses its own index, and an index past the colours gives white.
        const std::size_t source = i < out.shaped.sources.size() ? out.shaped.sources[i] : i;
        const Color color = source < colors.size() ? colors[source] : Color::white;
        out.chars.push_back(PrepareChar(font, out.shaped.text[i], color));
    }
    // Written as i + 1 < n because n - 1 would wrap around for an empty paragraph. The last
    // character keeps a kerning of 0.
    for (std::size_t i = 0; i + 1 < n; ++i) out.chars[i].kernUnits = font.KerningUnits(out.chars[i].glyph, out.chars[i + 1].glyph);
    return out;
}

// Needs a font that isn't null, which the public methods check first. Empty text gives no
// paragraphs and so no lines, while "a\n" gives two paragraphs, the second one empty.
std::vector<PreparedParagraph> Prepare(std::string_view text, const TextGenerationSettings& s) {
    std::vector<PreparedParagraph> paragraphs;
    const std::u32string decoded = Utf8::Decode(text);
    if (decoded.empty()) return paragraphs;
    RichText::Result rich;
    if (s.richText) {
        rich = RichText::Parse(decoded, s.color);
    } else {
        rich.text = decoded;
        rich.colors.assign(decoded.size(), s.color);
    }
    const TextShaper& shaper = s.shaper != nullptr ? *s.shaper : TextShaper::Plain();
    std::size_t start = 0;
    while (true) {
        // Without a further newline, find returns npos, and the minimum turns that into the end of
        // the text, which also ends the loop.
        const std::size_t end = std::min(rich.text.find(U'\n', start), rich.text.size());
        std::size_t stop = end;
        // Takes the carriage return of a "\r\n" pair out of the paragraph, so it never reaches the
        // shaper.
        if (stop > start && rich.text[stop - 1] == U'\r') --stop;
        const std::vector<Color> colors(rich.colors.begin() + static_cast<std::ptrdiff_t>(start),
                                        rich.colors.begin() + static_cast<std::ptrdiff_t>(stop));
        paragraphs.push_back(PrepareParagraph(*s.font, shaper, std::u32string_view(rich.text).substr(start, stop - start), colors));
        if (end >= rich.text.size()) break;
        start = end + 1;
    }
    return paragraphs;
}

// Breaks one paragraph into lines no wider than maxWidth, at spaces where it can.
void BreakParagraph(const PreparedParagraph& p, std::size_t index, float scale, float maxWidth, Measured& out) {
    const auto& chars = p.chars;
    const std::size_t n = chars.size();
    auto emit = [&](std::size_t start, std::size_t inkEnd, float width) {
        out.lines.push_back(Line{index, start, inkEnd, width});
        out.widest = std::max(out.widest, width);
    };
    // A blank line has no characters but still takes a line's height.
    if (n == 0) {
        emit(0, 0, 0.0f);
        return;
    }
    std::size_t start = 0;
    while (start < n) {
        // run is the pen position with spaces, ink the width up to the last visible character. The
        // AtBreak values remember the ink before the latest spaces, and breakAt is where the next
        // line would start after them.
        float run = 0.0f, ink = 0.0f, inkAtBreak = 0.0f;
        std::size_t inkEnd = start, inkEndAtBreak = start, breakAt = 0;
        bool broke = false;
        for (std::size_t i = start; i < n && !broke; ++i) {
            // The first character of a line has no neighbour on that line, so kerning from the
            // line above is left out.
            const float kern = i > start ? static_cast<float>(chars[i - 1].kernUnits) * scale : 0.0f;
            const float after = run + kern + static_cast<float>(chars[i].advanceUnits) * scale;
            if (chars[i].space) {
                if (i == start || !chars[i - 1].space) inkAtBreak = ink, inkEndAtBreak = inkEnd;
                // Spaces move the pen but never cause a break themselves, so they may hang past
                // the edge.
                run = after;
                breakAt = i + 1;
                continue;
            }
            // Requiring i > start puts at least one character on each line, so the loop moves on
            // even when the rect is narrower than a letter.
            if (after > maxWidth + kFitSlack && i > start) {
                broke = true;
                // With letters and spaces 10 wide and a limit of 30, "ab cd" breaks at c (40): the
                // line ends after b with width 20 and the next starts at c. "abcd" has no space,
                // so it is split before d with width 30.
                if (breakAt > start) {
                    emit(start, inkEndAtBreak, inkAtBreak);
                    start = breakAt;
                } else {
                    emit(start, inkEnd, ink);
                    out.brokeWord = true;
                    start = i;
                }
                continue;
            }
            run = after, ink = after, inkEnd = i + 1;
        }
        // What is left fits, so it becomes the last line, again without its trailing spaces.
        if (!broke) {
            emit(start, inkEnd, ink);
            start = n;
        }
    }
}

Measured Measure(const std::vector<PreparedParagraph>& paragraphs, float scale, float maxWidth) {
    Measured m;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) BreakParagraph(paragraphs[i], i, scale, maxWidth, m);
    return m;
}

// Line spacing counts between baselines only, so it doesn't change a single line. With ascent 10,
// descent -3, line height 15 and spacing 1, three lines take 13 + 2 * 15 = 43. Zero lines return
// early because lines - 1 would wrap.
float LineBlockHeight(const FontLineMetrics& metrics, float lineSpacing, std::size_t lines) {
    if (lines == 0) return 0.0f;
    return metrics.ascent - metrics.descent + static_cast<float>(lines - 1) * metrics.lineHeight() * lineSpacing;
}

// An infinite width is never exceeded, so lines then end only where paragraphs do.
float WrapWidth(const TextGenerationSettings& s) {
    return s.horizontalOverflow == HorizontalWrapMode::Wrap ? s.rect.width : std::numeric_limits<float>::infinity();
}

// The width is compared even when wrapping is off, so best fit also shrinks text that would
// overflow sideways.
bool Fits(const Measured& m, const FontLineMetrics& metrics, const TextGenerationSettings& s) {
    const float height = LineBlockHeight(metrics, s.lineSpacing, m.lines.size());
    return !m.brokeWord && m.widest <= s.rect.width + kFitSlack && height <= s.rect.height + kFitSlack;
}

int BestFitSize(const std::vector<PreparedParagraph>& paragraphs, const TextGenerationSettings& s) {
    // Keeps sizes at 1 or more. If the minimum is above the maximum, as with 40 and 10, both ends
    // become 10. When no size fits, the lowest is returned.
    int low = std::max(1, std::min(s.minSize, s.maxSize));
    int high = std::max(low, s.maxSize);
    int best = low;
    // Fitting only gets harder as the size grows, so the largest fitting size can be searched for.
    while (low <= high) {
        // For limits 10 and 40 this tries 25 first, then 33 if 25 fits or 17 if it doesn't.
        const int mid = low + (high - low) / 2;
        const float scale = s.font->UnitScale(static_cast<float>(mid));
        if (Fits(Measure(paragraphs, scale, WrapWidth(s)), s.font->LineMetrics(static_cast<float>(mid)), s)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

// Truncation drops whole lines from the bottom, and the result is 0 when not even one line fits
// the height.
std::size_t ShownLines(std::size_t total, const FontLineMetrics& metrics, const TextGenerationSettings& s) {
    if (s.verticalOverflow == VerticalWrapMode::Overflow) return total;
    std::size_t shown = 0;
    while (shown < total && LineBlockHeight(metrics, s.lineSpacing, shown + 1) <= s.rect.height + kFitSlack) ++shown;
    return shown;
}

void PlaceLine(const PreparedParagraph& p, const Line& line, Vector2 origin, float scale, const Font& font,
               std::vector<TextGlyph>& out) {
    // Stopping at inkEnd leaves the line's trailing spaces out of the reordering and the drawing.
    const std::vector<std::size_t> order = TextShaper::VisualOrder(p.shaped, line.start, line.inkEnd - line.start);
    float penX = origin.x;
    int previousGlyph = 0;
    for (const std::size_t index : order) {
        const PreparedChar& c = p.chars[index];
        // Kerning is looked up again because neighbours on screen can differ from the logical ones
        // that kernUnits was made for.
        penX += static_cast<float>(font.KerningUnits(previousGlyph, c.glyph)) * scale;
        const GlyphUnits& units = font.Glyph(c.glyph);
        TextGlyph glyph;
        glyph.glyphIndex = c.glyph;
        glyph.pen = Vector2(penX, origin.y);
        glyph.bounds = Rect::MinMaxRect(penX + static_cast<float>(units.x0) * scale, origin.y + static_cast<float>(units.y0) * scale,
                                        penX + static_cast<float>(units.x1) * scale, origin.y + static_cast<float>(units.y1) * scale);
        glyph.color = c.color;
        // Spaces and invisible characters add no glyph, but the pen still moves by their advance
        // below.
        if (!c.space && !c.invisible) out.push_back(glyph);
        penX += static_cast<float>(c.advanceUnits) * scale;
        previousGlyph = c.glyph;
    }
}

// The size, fit and total count describe all lines, while the glyphs and the vertical alignment
// use only the shown ones.
TextLayout Place(const std::vector<PreparedParagraph>& paragraphs, const TextGenerationSettings& s, int size) {
    TextLayout layout;
    layout.fontSize = size;
    const float scale = s.font->UnitScale(static_cast<float>(size));
    const FontLineMetrics metrics = s.font->LineMetrics(static_cast<float>(size));
    const Measured m = Measure(paragraphs, scale, WrapWidth(s));
    layout.fits = Fits(m, metrics, s);
    layout.totalLineCount = static_cast<int>(m.lines.size());
    layout.size = Vector2(m.widest, LineBlockHeight(metrics, s.lineSpacing, m.lines.size()));
    const std::size_t shown = ShownLines(m.lines.size(), metrics, s);
    layout.lineCount = static_cast<int>(shown);
    const float shownHeight = LineBlockHeight(metrics, s.lineSpacing, shown);
    // y grows upward. In a rect of height 100 with its top at 100, a block of 40 starts at 100, 70
    // or 40 for upper, middle or lower. A block taller than the rect makes the difference negative
    // and, when centred, sticks out equally at both ends.
    const float blockTop = s.rect.yMax() - (s.rect.height - shownHeight) * VerticalFractionFromTop(s.alignment);
    const float lineAdvance = metrics.lineHeight() * s.lineSpacing;
    for (std::size_t k = 0; k < shown; ++k) {
        const Line& line = m.lines[k];
        // Each line is aligned by its own width: a line of 60 centred in 100 starts 20 from the
        // left.
        const float x = s.rect.x + (s.rect.width - line.width) * HorizontalFraction(s.alignment);
        const float baseline = blockTop - metrics.ascent - static_cast<float>(k) * lineAdvance;
        PlaceLine(paragraphs[line.paragraph], line, Vector2(x, baseline), scale, *s.font, layout.glyphs);
    }
    return layout;
}

} // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) {
        TextLayout empty;
        empty.fontSize = settings.fontSize;
        return empty;
    }
    const std::vector<PreparedParagraph> paragraphs = Prepare(text, settings);
    // Best fit takes no account of fontSize. Without it a negative size becomes 0.
    const int size = settings.bestFit ? BestFitSize(paragraphs, settings) : std::max(0, settings.fontSize);
    return Place(paragraphs, settings, size);
}

// Measures without wrapping, whatever the overflow mode, and at fontSize even when best fit is on.
float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) return 0.0f;
    const float scale = settings.font->UnitScale(static_cast<float>(settings.fontSize));
    return Measure(Prepare(text, settings), scale, std::numeric_limits<float>::infinity()).widest;
}

// Uses the same wrapping as Generate, so the rect's width must be set before asking. Its height
// plays no part, and empty text needs 0.
float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (settings.font == nullptr) return 0.0f;
    const float size = static_cast<float>(settings.fontSize);
    const Measured m = Measure(Prepare(text, settings), settings.font->UnitScale(size), WrapWidth(settings));
    return LineBlockHeight(settings.font->LineMetrics(size), settings.lineSpacing, m.lines.size());
}

} // namespace engine
