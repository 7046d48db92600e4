/*
 * Checks the mesh an Image builds when it is filled or tiled, and the tweens that animate its
 * fields. The mesh tests place an image in the UiWorld fixture, set its public fields and call
 * PopulateMesh directly, so the shape can be measured without drawing a frame. One parameterised
 * test compares the mesh area with the fill amount, while the others look at vertex extents and
 * texture coordinates. The two tween tests build no mesh: they let the world run and read the
 * animated fields back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

// The origin is a plain int because its meaning depends on the method: OriginHorizontal and
// Origin360 values are both cast into the same image field. The expected areaFraction is stated
// apart from amount because the two differ once clamping sets in, as with 1.7 giving 1.0.
struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    float areaFraction;
    const char* what;
};

class ImageFillAmounts : public uitest::UiWorld, public ::testing::WithParamInterface<FillCase> {};

// Starts inside out so that the first vertex replaces both corners. A mesh without vertices leaves
// min above max.
struct Extent {
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
};

Extent ExtentOf(const UiMesh& mesh) {
    Extent e;
    for (const UiVertex& v : mesh.vertices()) {
        e.min = Vector2::Min(e.min, Vector2(v.position));
        e.max = Vector2::Max(e.max, Vector2(v.position));
    }
    return e;
}

} // namespace

TEST_P(ImageFillAmounts, FilledAreaMatchesTheAmount) {
    const FillCase c = GetParam();
    Image* image = MakeImage("Timer", canvas, {0, 0}, {100, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    image->fillClockwise = c.clockwise;
    UiMesh mesh;
    image->PopulateMesh(mesh, Color::white);
    // A 100 x 100 image has an area of 10000, so an amount of 0.3 must cover 3000 square units,
    // give or take half a unit. Area says nothing about where the filled part lies;
    // FillsGrowFromTheirOrigin checks that.
    EXPECT_NEAR(mesh.Area(), c.areaFraction * 100.0f * 100.0f, 0.5f) << c.what;
}

// A radial fill sweeps an angle, and in a square the swept area equals the share of the turn only
// at certain angles, so the radial amounts are chosen to land on them. An eighth of a turn from
// the middle of an edge to a corner is a triangle of 50 * 50 / 2 = 1250, exactly 0.125 of 10000. A
// sixteenth would cover only about 518 instead of 625.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillAmounts,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.3f, true, 0.3f, "health bar"},
                      FillCase{FillMethod::Vertical, 1, 0.25f, true, 0.25f, "from the top"},
                      FillCase{FillMethod::Radial360, 2, 0.125f, true, 0.125f, "an eighth turn reaches a corner"},
                      FillCase{FillMethod::Radial360, 0, 0.75f, false, 0.75f, "three quarters"},
                      FillCase{FillMethod::Radial360, 0, 1.0f, true, 1.0f, "full"},
                      FillCase{FillMethod::Radial90, 0, 0.5f, true, 0.5f, "corner sweep to the diagonal"},
                      FillCase{FillMethod::Radial180, 0, 0.5f, true, 0.5f, "edge sweep to the top"},
                      FillCase{FillMethod::Horizontal, 0, 1.7f, true, 1.0f, "clamped above"},
                      FillCase{FillMethod::Radial360, 0, -0.2f, true, 0.0f, "clamped below"}));

using FillGeometry = uitest::UiWorld;

// Vertex positions are relative to the image's centre, so the 200 wide bar spans -100 to 100. An
// amount of 0.3 is 60 units: -100 to -40 from the left, 40 to 100 from the right.
TEST_F(FillGeometry, FillsGrowFromTheirOrigin) {
    Image* bar = MakeImage("Reload", canvas, {0, 0}, {200, 100});
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.3f;
    UiMesh fromLeft;
    bar->PopulateMesh(fromLeft, Color::white);
    EXPECT_FLOAT_EQ(ExtentOf(fromLeft).min.x, -100.0f);
    EXPECT_FLOAT_EQ(ExtentOf(fromLeft).max.x, -40.0f);
    bar->fillOrigin = static_cast<int>(OriginHorizontal::Right);
    UiMesh fromRight;
    bar->PopulateMesh(fromRight, Color::white);
    EXPECT_FLOAT_EQ(ExtentOf(fromRight).min.x, 40.0f);

    // A quarter turn clockwise from the bottom covers the bottom-left quarter of the image.
    Image* dial = MakeImage("Dial", canvas, {0, 0}, {100, 100});
    dial->type = Image::Type::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = static_cast<int>(Origin360::Bottom);
    dial->fillAmount = 0.25f;
    UiMesh quarter;
    dial->PopulateMesh(quarter, Color::white);
    const Extent e = ExtentOf(quarter);
    EXPECT_NEAR(e.min.x, -50.0f, 1e-4f);
    EXPECT_NEAR(e.max.x, 0.0f, 1e-4f);
    EXPECT_NEAR(e.min.y, -50.0f, 1e-4f);
    EXPECT_NEAR(e.max.y, 0.0f, 1e-4f);
}

TEST_F(FillGeometry, FillAndFadeTweensRunOnGameTime) {
    Image* bar = MakeImage("Reload", canvas, {0, 0}, {200, 100});
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.0f;
    (void)DOFillAmount(bar, 1.4f, 1.0f).SetEase(Ease::Linear);
    auto* group = bar->gameObject()->AddComponent<CanvasGroup>();
    (void)DOFade(group, 0.0f, 0.5f);
    world.RunSeconds(0.5f);
    // Shows that the target 1.4 is clamped to 1 before the tween starts blending. Clamping only
    // the result would give 0.7 at half time.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    // The fade lasts exactly the half second that has run, so its end value must already be in
    // place.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f) << "the end is clamped like the amount";
}

TEST_F(FillGeometry, ColourTweenBlendsEveryChannel) {
    Image* tab = MakeImage("Tab", canvas, {0, 0}, {100, 100});
    (void)DOColor(tab, Color(0.784f, 0.784f, 0.784f, 0.0f), 1.0f).SetEase(Ease::Linear);
    world.RunSeconds(0.5f);
    // Halfway from white to 0.784 is (1 + 0.784) / 2 = 0.892, and alpha is halfway from 1 to 0.
    EXPECT_NEAR(tab->color.r, 0.892f, 0.01f);
    EXPECT_NEAR(tab->color.a, 0.5f, 0.01f);
    EXPECT_TRUE(Tweens::IsTweening(tab));
    world.RunSeconds(0.6f);
    // Exact equality holds only if the tween writes its end value when it finishes, not a last
    // blended step.
    EXPECT_TRUE(tab->color == Color(0.784f, 0.784f, 0.784f, 0.0f));
}

TEST_F(FillGeometry, RoundedBarKeepsItsEndsAtEveryAmount) {
    // A 64 x 32 capsule whose 16-pixel ends stay unstretched, one pixel a canvas unit.
    Texture2D texture("bar", 64, 32);
    // The image gets a bare pointer to this sprite, so the capsule and its texture must stay alive
    // while the bar builds meshes from them.
    const auto capsule = Sprite::Create(&texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 100.0f, Vector4(16, 0, 16, 0));
    Image* bar = MakeImage("Health", canvas, {0, 0}, {200, 32});
    bar->sprite = capsule.get();
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    // At 0.1 the bar is 20 units wide, less than the 32 its two ends need together, so this amount
    // covers the case where the ends no longer fit at full size.
    for (const float amount : {1.0f, 0.5f, 0.1f}) {
        bar->fillAmount = amount;
        UiMesh mesh;
        bar->PopulateMesh(mesh, Color::white);
        const Extent e = ExtentOf(mesh);
        EXPECT_NEAR(e.min.x, -100.0f, 1e-3f) << amount;
        EXPECT_NEAR(e.max.x, -100.0f + 200.0f * amount, 1e-3f) << amount;
        // Both ends of the sprite are drawn: its left edge at the start, its right edge at the fill's end.
        float uAtStart = 1.0f, uAtEnd = 0.0f;
        // Both values start at the opposite edge of the texture, so finding no vertex at an end
        // fails the check. Cutting the picture off at the fill's end would leave uAtEnd below 1.
        for (const UiVertex& v : mesh.vertices()) {
            if (std::abs(v.position.x - e.min.x) < 1e-3f) uAtStart = std::min(uAtStart, v.uv.x);
            if (std::abs(v.position.x - e.max.x) < 1e-3f) uAtEnd = std::max(uAtEnd, v.uv.x);
        }
        EXPECT_FLOAT_EQ(uAtStart, 0.0f) << amount;
        EXPECT_FLOAT_EQ(uAtEnd, 1.0f) << amount;
    }
    bar->fillAmount = 0.0f;
    UiMesh empty;
    bar->PopulateMesh(empty, Color::white);
    // Nothing at all is emitted for an empty bar, not even quads of zero width.
    EXPECT_TRUE(empty.vertices().empty());
}

TEST_F(FillGeometry, TiledStripRepeatsTheSpriteAtItsOwnSize) {
    // One shell 60 units wide; a strip of three and a half shells.
    Texture2D texture("shells", 64, 64);
    const auto shell = Sprite::Create(&texture, {0, 0, 60, 40}, {0.5f, 0.5f}, 100.0f);
    Image* strip = MakeImage("Bullets", canvas, {0, 0}, {210, 40});
    strip->sprite = shell.get();
    strip->type = Image::Type::Tiled;
    UiMesh mesh;
    strip->PopulateMesh(mesh, Color::white);
    // 210 / 60 is 3.5, so four tiles of two triangles each give 24 vertices. The assert also
    // guards the indexing up to 23 below.
    ASSERT_EQ(mesh.vertices().size(), 4u * 6u) << "four tiles, the last one cut";
    float lastU = 0.0f;
    for (const UiVertex& v : mesh.vertices()) lastU = std::max(lastU, v.uv.x);
    // The sprite covers 60 of the texture's 64 pixels, so u must stop at 0.9375 and not run on
    // into the unused part.
    EXPECT_NEAR(lastU, 60.0f / 64.0f, 1e-4f);
    float cutU = 0.0f;
    // Vertices 18 to 23 are the fourth tile, which relies on the tiles being emitted from left to
    // right.
    for (std::size_t i = 18; i < 24; ++i) cutU = std::max(cutU, mesh.vertices()[i].uv.x);
    EXPECT_NEAR(cutU, 30.0f / 64.0f, 1e-4f) << "the half tile shows the sprite's left half";
    EXPECT_NEAR(mesh.Area(), 210.0f * 40.0f, 0.5f);
}
