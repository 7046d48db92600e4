/*
 * Checks how text is sized, wrapped, shaped and decoded before it is drawn. Most tests fill in
 * TextGenerationSettings and read the TextLayout that TextGenerator returns, so they need no
 * world; only the Text component test uses the UiWorld fixture. The bidi and UTF-8 tests call
 * their classes directly and compare code points. Settings are often changed and reused within a
 * test, so later checks build on the earlier changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "engine/ui/BidiTextShaper.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

TextGenerationSettings Settings(Rect rect, int size) {
    TextGenerationSettings s;
    s.font = &uitest::ShippedFont();
    s.fontSize = size;
    s.rect = rect;
    return s;
}

// The right edge of the ink over the whole layout, or -1e9 if it has no glyphs.
float Right(const TextLayout& layout) {
    float right = -1e9f;
    for (const TextGlyph& g : layout.glyphs) right = std::max(right, g.bounds.xMax());
    return right;
}

} // namespace

TEST(TextFitting, BestFitPicksTheLargestSizeThatFits) {
    const std::string reward = "Reward doubled! Watch a video to collect 2500 coins";
    struct Case {
        Rect rect;
        HorizontalWrapMode wrap;
    };
    for (const Case c : {Case{Rect(0, 0, 420, 130), HorizontalWrapMode::Wrap}, Case{Rect(0, 0, 900, 60), HorizontalWrapMode::Overflow}}) {
        TextGenerationSettings s = Settings(c.rect, 14);
        s.horizontalOverflow = c.wrap;
        s.bestFit = true;
        s.minSize = 8;
        s.maxSize = 90;
        const TextLayout fitted = TextGenerator::Generate(reward, s);
        // A size strictly between the limits shows that the rect decided it. It also makes the
        // check at one size larger meaningful, since that size was still allowed.
        ASSERT_GT(fitted.fontSize, s.minSize);
        ASSERT_LT(fitted.fontSize, s.maxSize);

        // With best fit off, the generator has to use the given size, so the two calls below test
        // the chosen size and its neighbour independently of the search.
        s.bestFit = false;
        s.fontSize = fitted.fontSize;
        EXPECT_TRUE(TextGenerator::Generate(reward, s).fits);
        s.fontSize = fitted.fontSize + 1;
        EXPECT_FALSE(TextGenerator::Generate(reward, s).fits) << "one size up no longer fits " << c.rect.width;
        EXPECT_LE(Right(fitted), c.rect.xMax() + 0.01f);
    }
}

TEST(TextFitting, BestFitFallsBackToTheMinimumWhenNothingFits) {
    TextGenerationSettings s = Settings(Rect(0, 0, 60, 20), 14);
    s.bestFit = true;
    s.minSize = 12;
    s.maxSize = 40;
    const TextLayout layout = TextGenerator::Generate("Unbelievable", s);
    // The minimum is used even though the word is still too big for 60 x 20, and the fits flag is
    // how a caller can tell.
    EXPECT_EQ(layout.fontSize, 12);
    EXPECT_FALSE(layout.fits);
}

TEST(TextFitting, WrapsAlignsAndTruncates) {
    const Rect box(-150, -50, 300, 100); // the rect of a 300 x 100 text with a centred pivot
    TextGenerationSettings s = Settings(box, 30);
    s.alignment = TextAnchor::UpperCenter;
    const std::string text = "one two three four five six seven eight nine ten";
    const TextLayout wrapped = TextGenerator::Generate(text, s);
    EXPECT_GT(wrapped.totalLineCount, 2);
    EXPECT_LT(wrapped.lineCount, wrapped.totalLineCount) << "lines below the rect are dropped";
    for (const TextGlyph& g : wrapped.glyphs) {
        // A glyph's ink may start slightly left of its pen position, so the left side is given
        // more slack than the right.
        EXPECT_GE(g.bounds.xMin(), box.xMin() - 2.0f);
        EXPECT_LE(g.bounds.xMax(), box.xMax() + 0.01f);
        EXPECT_GE(g.bounds.yMin(), box.yMin() - 0.01f) << "shown lines stay inside the rect";
    }
    // The first line is centred: equal room on both sides, within a glyph's side bearing.
    const float lineY = wrapped.glyphs.front().pen.y;
    float left = 1e9f, right = -1e9f;
    for (const TextGlyph& g : wrapped.glyphs) {
        if (g.pen.y != lineY) continue;
        left = std::min(left, g.bounds.xMin());
        right = std::max(right, g.bounds.xMax());
    }
    EXPECT_NEAR(left - box.xMin(), box.xMax() - right, 4.0f);

    s.verticalOverflow = VerticalWrapMode::Overflow;
    // lineCount is the number of lines shown and totalLineCount the number laid out; they agree
    // once vertical overflow is allowed.
    EXPECT_EQ(TextGenerator::Generate(text, s).lineCount, wrapped.totalLineCount);
    // With wrapping off, only an explicit newline starts another line, so the ten words stay on
    // one.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate(text, s).totalLineCount, 1);
    EXPECT_EQ(TextGenerator::Generate("first\nsecond", s).totalLineCount, 2);
}

TEST(TextFitting, RightToLeftLinesAreReorderedAndJoined) {
    // "shalom" in Hebrew then a number: the Hebrew letters run right to left, the digits stay.
    const std::u32string hebrew = U"\u05E9\u05DC\u05D5\u05DD 42";
    const ShapedParagraph shaped = BidiTextShaper::Instance().Shape(hebrew);
    // The order holds indices into shaped.text, from left to right on screen. For four letters, a
    // space and two digits it is 5, 6, 4, 3, 2, 1, 0.
    const std::vector<std::size_t> order = TextShaper::VisualOrder(shaped, 0, shaped.text.size());
    std::u32string visual;
    for (const std::size_t i : order) visual.push_back(shaped.text[i]);
    EXPECT_EQ(Utf8::Encode(visual), Utf8::Encode(U"42 \u05DD\u05D5\u05DC\u05E9"));

    // Arabic lam + alef become one ligature glyph; beh between two letters takes its medial form.
    const ShapedParagraph arabic = BidiTextShaper::Instance().Shape(U"\u0644\u0627 \u0628\u0628\u0628");
    // Six code points go in and five come out, because lam and alef merge. The text stays in
    // reading order: the ligature at 0, the space at 1 and the middle beh at 3.
    EXPECT_EQ(arabic.text.size(), 5u);
    EXPECT_EQ(arabic.text[0], U'\uFEFB');
    EXPECT_EQ(arabic.text[3], U'\uFE92');
    // Glyph index 0 stands for a missing glyph in a font.
    EXPECT_NE(uitest::ShippedFont().GlyphIndex(arabic.text[0]), 0) << "the shipped font draws the shaped forms";
}

TEST(TextFitting, MalformedUtf8ShowsReplacementBoxes) {
    // C3 announces a second byte, but 28 is an ordinary bracket. Only the C3 is replaced, and the
    // bracket is kept and not swallowed.
    EXPECT_EQ(Utf8::Decode("a\xC3\x28z"), std::u32string(U"a\uFFFD(z"));
    // A three-byte sequence cut short gives one replacement for each of its two bytes.
    EXPECT_EQ(Utf8::Decode("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD"));
    EXPECT_EQ(Utf8::Decode("\xF0\x9F\x92\xB0"), std::u32string(U"\U0001F4B0"));
}

using TextComponent = uitest::UiWorld;

TEST_F(TextComponent, LayoutFollowsTheTextAndRichTextTints) {
    Image* background = MakeImage("Label", canvas, {0, 0}, {600, 80});
    auto* text = background->gameObject()->AddComponent<Text>();
    text->font = AssetRef<Font>(&uitest::ShippedFont());
    text->fontSize = 40;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->text = "Oil <color=#FF0000FF>1250</color>";
    ASSERT_GT(text->preferredWidth(), 100.0f);
    const float width = text->preferredWidth();
    text->text = "Oil <color=#FF0000FF>1250</color> barrels";
    EXPECT_GT(text->preferredWidth(), width) << "the layout follows the text";
    // Three letters, four digits and seven letters make 14. The tags produce no glyphs either, so
    // index 3 is the first digit and takes the red tint.
    ASSERT_EQ(text->layout().glyphs.size(), 14u) << "every letter but the spaces";
    EXPECT_EQ(text->layout().glyphs[3].color, Color::red);
    EXPECT_EQ(text->layout().glyphs[0].color, Color::white);
}

TEST(TextFitting, CountedUpNumbersKeepTheirWidthInTheDisplayFont) {
    // A coin counter that counts up must not shake: every figure of the display font is as wide
    // as the others, with no kerning between them.
    const std::unique_ptr<Font> display = Font::LoadFromFile(std::string(TANK_SOURCE_DIR) + "/content/fonts/BebasNeue-Bold.ttf");
    ASSERT_NE(display, nullptr);
    TextGenerationSettings s;
    s.font = display.get();
    s.fontSize = 64;
    s.rect = Rect(0, 0, 2000, 200);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    const float width = TextGenerator::PreferredWidth("0000", s);
    // A width of zero would let the comparisons below pass without measuring anything.
    ASSERT_GT(width, 0.0f);
    for (const char* number : {"1111", "1471", "7777", "1017", "9999", "4321"})
        EXPECT_NEAR(TextGenerator::PreferredWidth(number, s), width, 0.01f) << number;
}
