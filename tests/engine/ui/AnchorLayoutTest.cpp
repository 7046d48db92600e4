/*
 * Lays out rectangles on a canvas and compares their corners with positions worked out from
 * anchors, pivots and the scale factor. The parameterized test repeats one layout on two screen
 * shapes, with expected pixels written as canvas units times the scale. The other tests use the
 * same fixture without parameters to check that transform and anchored position stay in step, and
 * that a canvas drawn through a camera fills its view and takes taps in screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

struct ScreenCase {
    int width;
    int height;
    float scale;        // canvas units to pixels with the scaler matching width
    float canvasHeight; // canvas units
};

// The parameter is mixed in here because the shared UI world does not carry one; the alias below
// gives the plain tests a suite name of their own.
class AnchorLayout : public uitest::UiWorld, public ::testing::WithParamInterface<ScreenCase> {};
using RectSync = uitest::UiWorld;

void ExpectCorner(Vector3 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01f);
    EXPECT_NEAR(actual.y, y, 0.01f);
}

} // namespace

TEST_P(AnchorLayout, AnchorsAndPivotsFollowTheScreen) {
    const ScreenCase c = GetParam();
    Screen::SetResolution(c.width, c.height);

    // A close button pinned 20 x 30 units from the top-right corner by its own top-right corner.
    RectTransform* close = RectTransform::Create("Close", canvas->transform());
    // Both anchors in the parent's top-right corner and the pivot in the rectangle's own make the
    // anchored position the distance between those two corners.
    close->SetAnchors(Vector2::one, Vector2::one);
    close->SetPivot(Vector2::one);
    close->SetSizeDelta({200, 100});
    close->SetAnchoredPosition({-20, -30});
    // A bar along the bottom edge, 20 units in from each side.
    RectTransform* bar = RectTransform::Create("Bar", canvas->transform());
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    // The horizontal anchors span the parent, so the x here is added to its width: 1080 - 40 =
    // 1040. The vertical anchors coincide, so 80 is the height itself.
    bar->SetSizeDelta({-40, 80});
    bar->SetAnchoredPosition({0, 10});
    // A child of the bar at its centre with a bottom-left pivot.
    RectTransform* badge = RectTransform::Create("Badge", bar->transform());
    badge->SetPivot(Vector2::zero);
    badge->SetSizeDelta({50, 50});
    // No anchors are set, so the test relies on the default ones at the parent's centre; with this
    // pivot the badge's bottom-left corner is 5 units right of it.
    badge->SetAnchoredPosition({5, 0});
    world.Step(1.0f / 60.0f);

    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(canvas->rectTransform()->rect().height, c.canvasHeight, 0.01f);

    const auto closeCorners = close->GetWorldCorners();
    // Corner 2 is the top right and corner 0 the bottom left. The latter lies 20 + 200 units from
    // the right edge and 30 + 100 from the top.
    ExpectCorner(closeCorners[2], w - 20 * c.scale, h - 30 * c.scale);
    ExpectCorner(closeCorners[0], w - 220 * c.scale, h - 130 * c.scale);

    EXPECT_NEAR(bar->rect().width, 1080 - 40, 0.01f) << "the canvas is 1080 units wide on every screen";
    const auto barCorners = bar->GetWorldCorners();
    ExpectCorner(barCorners[0], 20 * c.scale, 10 * c.scale);
    ExpectCorner(barCorners[2], w - 20 * c.scale, 90 * c.scale);

    const auto badgeCorners = badge->GetWorldCorners();
    // The bar's centre is its 10 unit offset plus half its height of 80, so 50 units up.
    ExpectCorner(badgeCorners[0], w * 0.5f + 5 * c.scale, 50 * c.scale);

    // The point is the middle of the bar in pixels. Local coordinates count from the pivot at the
    // middle of the bottom edge, so x is 0 and y is half the height, 40.
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*bar, {w * 0.5f, 50 * c.scale}, nullptr);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 0.0f, 0.01f);
    EXPECT_NEAR(local->y, 40.0f, 0.01f);
}

// The second screen gives a scale of 720 / 1080 = 2/3, and 1600 pixels divided by that are 2400
// canvas units.
INSTANTIATE_TEST_SUITE_P(Screens, AnchorLayout,
                         ::testing::Values(ScreenCase{1080, 1920, 1.0f, 1920.0f}, ScreenCase{720, 1600, 720.0f / 1080.0f, 2400.0f}));

TEST_F(RectSync, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* icon = MakeRect("Icon", canvas, {100, 200}, {50, 50});
    world.Step(1.0f / 60.0f);
    // Fly-out icons and tweens move the transform; the layout takes that over.
    icon->transform()->SetPosition(Vector3(540 + 300, 960 - 40, 0));
    // The canvas centre is at (540, 960), so the offset from it is (300, -40). No step runs in
    // between: the new value must be there on the next read.
    EXPECT_EQ(icon->anchoredPosition(), Vector2(300, -40));

    // The parent growing keeps the child where its anchors put it.
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {400, 400});
    RectTransform* corner = RectTransform::Create("Corner", panel->transform());
    corner->SetAnchors(Vector2::one, Vector2::one);
    corner->SetAnchoredPosition(Vector2::zero);
    panel->SetSizeDelta({600, 400});
    // The panel is centred and now 600 wide, which puts its right edge 300 from the middle. This
    // too must hold without a step.
    EXPECT_NEAR(corner->transform()->position().x, 540 + 300, 0.01f);
    EXPECT_EQ(corner->anchoredPosition(), Vector2::zero);
}

TEST_F(RectSync, CameraCanvasFillsTheViewAndTakesTaps) {
    GameObject* eye = GameObject::Create("UiCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Ref<Camera>(camera);
    canvas->planeDistance = 10.0f;
    int clicks = 0;
    RectTransform* corner = MakeRect("Corner", canvas, Vector2::zero, {100, 100});
    corner->SetAnchors(Vector2::one, Vector2::one);
    corner->SetPivot(Vector2::one);
    auto* button = corner->gameObject()->AddComponent<Image>()->gameObject()->AddComponent<Button>();
    (void)button->onClick.Add([&clicks] { ++clicks; });
    world.Step(1.0f / 60.0f);

    // The canvas's top-right corner is the view's top-right corner 10 units in front.
    const float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // The field of view is vertical, so half of 60 degrees gives the half height, 10 * tan(30) or
    // about 5.77. The half width follows from the 1080 to 1920 shape, about 3.25.
    const Vector3 topRight = canvas->rectTransform()->GetWorldCorners()[2];
    EXPECT_NEAR(topRight.y, halfHeight, 1e-3f);
    EXPECT_NEAR(topRight.x, halfHeight * 1080.0f / 1920.0f, 1e-3f);
    EXPECT_NEAR(topRight.z, 10.0f, 1e-3f);

    // The button covers the last 100 units to the top and right, so 50 pixels in from both edges
    // hits it.
    Tap({1080 - 50, 1920 - 50});
    EXPECT_EQ(clicks, 1);
    // 150 pixels from the right edge is beside the button, so the count stays at 1.
    Tap({1080 - 150, 1920 - 50});
    EXPECT_EQ(clicks, 1);
}
