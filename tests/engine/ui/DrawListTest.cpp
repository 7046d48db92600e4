/*
 * Builds a small canvas, turns it into draw lists and checks the vertices that come out: order,
 * position, colour, clipping and glyphs. The tests go through Batch, which steps the world before
 * it collects, so changes to objects show only in a batch taken after them. Find and Bounds then
 * pick out one component's drawable and measure it in screen pixels. The mask test also asks the
 * event system, since hidden parts must take no taps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class DrawList : public uitest::UiWorld {
protected:
    UiCanvasBatch Batch() {
        world.Step(1.0f / 60.0f);
        const std::vector<UiCanvasBatch> batches = world.GetSubsystem<CanvasSystem>().BuildDrawLists();
        EXPECT_EQ(batches.size(), 1u);
        // An empty batch in place of front() on an empty list keeps the test running into its own
        // assertions.
        return batches.empty() ? UiCanvasBatch{} : batches.front();
    }

    // The result points into the batch, so the batch has to outlive it. Null means the component
    // drew nothing.
    static const UiDrawable* Find(const UiCanvasBatch& batch, const Component* source) {
        for (const UiDrawable& d : batch.drawables) {
            if (d.source.Get() == source) return &d;
        }
        return nullptr;
    }

    static Rect Bounds(const UiDrawable& d) {
        // Low starts above and high below any real position, so the first vertex replaces both.
        Vector2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const UiVertex& v : d.vertices) {
            low = Vector2::Min(low, Vector2(v.position));
            high = Vector2::Max(high, Vector2(v.position));
        }
        return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }
};

} // namespace

TEST_F(DrawList, ScreenQuadsInSiblingOrderWithGroupAlpha) {
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {600, 600});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* back = MakeImage("Back", panel, {0, 0}, {200, 100});
    back->color = Color(1, 0, 0, 0.8f);
    Image* front = MakeImage("Front", panel, {50, 0}, {200, 100});

    UiCanvasBatch batch = Batch();
    ASSERT_EQ(batch.drawables.size(), 2u);
    EXPECT_TRUE(batch.screenOverlay);
    EXPECT_EQ(batch.drawables[0].source.Get(), back);
    const Rect screen = Bounds(batch.drawables[0]);
    // The canvas centre is (540, 960), so a 200 x 100 image there starts at 540 - 100 = 440 and
    // 960 - 50 = 910.
    EXPECT_FLOAT_EQ(screen.x, 440.0f);
    EXPECT_FLOAT_EQ(screen.y, 910.0f);
    EXPECT_FLOAT_EQ(screen.width, 200.0f);
    // The group's 0.5 is multiplied into the image's own 0.8, and the red is left alone.
    EXPECT_EQ(batch.drawables[0].vertices.front().color, Color(1, 0, 0, 0.4f));

    front->transform()->SetAsFirstSibling();
    back->gameObject()->SetActive(false);
    // The earlier batch does not follow these changes, so a new one is built.
    batch = Batch();
    ASSERT_EQ(batch.drawables.size(), 1u);
    EXPECT_EQ(batch.drawables[0].source.Get(), front);
}

TEST_F(DrawList, MasksCutDrawingAndTaps) {
    RectTransform* viewport = MakeRect("Viewport", canvas, {0, 0}, {100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* item = MakeImage("Item", viewport, {0, 0}, {300, 300});
    Image* framed = MakeImage("Frame", canvas, {0, 400}, {100, 100});
    framed->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* inFrame = MakeImage("InFrame", framed, {40, 0}, {100, 100});

    const UiCanvasBatch batch = Batch();
    const UiDrawable* clipped = Find(batch, item);
    ASSERT_NE(clipped, nullptr);
    const Rect shown = Bounds(*clipped);
    // Unclipped, the 300 wide item would run from 390 to 690; the 100 wide viewport leaves 490 to
    // 590.
    EXPECT_FLOAT_EQ(shown.xMin(), 490.0f);
    EXPECT_FLOAT_EQ(shown.xMax(), 590.0f);
    EXPECT_EQ(Find(batch, framed), nullptr) << "the mask's own picture is hidden";
    ASSERT_NE(Find(batch, inFrame), nullptr);
    // The image is 40 to the right of its frame and would reach 630, but is cut at the frame's
    // edge. The mask works although its own picture is not drawn.
    EXPECT_FLOAT_EQ(Bounds(*Find(batch, inFrame)).xMax(), 590.0f);

    auto& events = *EventSystem::current();
    EXPECT_EQ(events.RaycastAll({560, 960}).front().gameObject.Get(), item->gameObject());
    // 650 is still inside the item's full width but beyond the viewport's edge at 590.
    EXPECT_TRUE(events.RaycastAll({650, 960}).empty()) << "the hidden part of the item takes no taps";
}

TEST_F(DrawList, TextDrawsGlyphsFromTheFontAtlas) {
    Font& font = uitest::ShippedFont();
    RectTransform* label = MakeRect("Coins", canvas, {0, 0}, {400, 100});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->font = AssetRef<Font>(&font);
    text->fontSize = 48;
    text->text = "1250";
    Screen::SetResolution(540, 960); // half size: glyphs are rasterized at 24 pixels

    const UiCanvasBatch batch = Batch();
    const UiDrawable* glyphs = Find(batch, text);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->font.Get(), &font);
    ASSERT_GE(glyphs->atlasPage, 0);
    // Four digits with two triangles each, whose corners are not shared.
    EXPECT_EQ(glyphs->vertices.size(), 4u * 6u);
    const AtlasPage& page = font.atlas().pages()[static_cast<std::size_t>(glyphs->atlasPage)];
    // A nearly solid pixel shows that ink reached the page, not just that room was set aside.
    EXPECT_TRUE(std::any_of(page.alpha.begin(), page.alpha.end(), [](std::uint8_t a) { return a > 200; }));
    // The atlas is keyed by the size in pixels, so the lookup takes 24 and not the 48 of the text.
    const AtlasGlyph* one = font.atlas().Find(font.GlyphIndex(U'1'), 24);
    ASSERT_NE(one, nullptr);
    // 0.73 * 24 is about 17.5, and the tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(one->height, 17, 1) << "a digit is about 0.73 em tall";
}
