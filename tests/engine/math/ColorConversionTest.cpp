/*
 * Checks hex parsing, conversion between float and byte colours, HSV conversion and colour
 * arithmetic. The byte type brings its own rounding and clamping, so the cases sit on the half-way
 * values and just outside the range.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorConversion, ParsesHtmlHexAndRejectsAnythingElse) {
    Color color = Color::red;
    // Six digits leave alpha at full, while eight digits give it in the last pair. Lower-case
    // digits are accepted too.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#FFBB00", color));
    EXPECT_EQ(Color32(color), Color32(255, 187, 0, 255));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#6666dd80", color));
    EXPECT_EQ(Color32(color), Color32(0x66, 0x66, 0xdd, 0x80));
    // These cover missing or extra digits, a missing hash sign and characters that are not hex,
    // including one in the last place.
    for (const char* bad : {"", "#", "FFBB00", "#FFBB0", "#FFBB00F", "#GGBB00", "#FFBB00112", "#ffbb0z"}) {
        SCOPED_TRACE(bad);
        Color untouched = Color::cyan;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, untouched));
        // A failed parse must leave the caller's colour alone.
        EXPECT_EQ(untouched, Color::cyan);
    }
}

TEST(ColorConversion, Color32ClampsAndRoundsHalfToEven) {
    EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    EXPECT_EQ(Color32(Color(0.5f / 255.0f, 1.5f / 255.0f, 2.5f / 255.0f, 0.0f)), Color32(0, 2, 2, 0));
    EXPECT_EQ(Color32(Color32(10, 20, 30, 40).ToColor()), Color32(10, 20, 30, 40));
    // Lerp cuts the fraction off instead of rounding: 127.5 becomes 127, where the conversion
    // above made it 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
    // The factor 2 is not clamped, but the result is: 400 becomes 255.
    EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2.0f), Color32(255, 255, 255, 255));
}

TEST(ColorConversion, HsvRoundTrips) {
    const Color colors[] = {Color::red, Color::green, Color::blue, Color(0.2f, 0.4f, 0.9f), Color::magenta,
                            Color::gray};
    for (const Color c : colors) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        // Starting outside the valid range exposes an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        // Hue is a fraction of a full turn and stays below 1, so red is 0 and not 1. Gray has no
        // hue of its own but must still come back unchanged.
        EXPECT_LT(h, 1.0f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green);
    // With the last argument false, a value of 3 is limited to 1.
    EXPECT_EQ(Color::HSVToRGB(0, 0, 3.0f, false), Color::white);
}

TEST(ColorConversion, ArithmeticIsPerChannel) {
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    // Alpha is subtracted like the other channels, so 1 - 1 leaves 0.
    EXPECT_EQ(Color::white - Color::red, Color(0, 1, 1, 0));
}

} // namespace
} // namespace engine
