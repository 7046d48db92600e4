/*
 * Checks that a ScrollRect follows a finger, stops at the ends of its content and coasts after a
 * flick. SetUp builds the view and its list, and Finger feeds in one pointer event per frame. The
 * list's anchored y is the measure used throughout: 0 shows the top, and 1000 - 400 = 600 shows
 * the bottom.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 400 x 400 viewport in the middle of the screen over a 400 x 1000 list anchored at its top,
// with a button on the first row.
class ScrollView : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        Image* viewport = MakeImage("Viewport", canvas, {0, 0}, {400, 400});
        viewport->gameObject()->AddComponent<RectMask2D>();
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        content = RectTransform::Create("Content", viewport->transform());
        // Anchored to the full top edge with its pivot there, the list takes the viewport's width
        // from a size delta of 0 and moves up as its y grows.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition(Vector2::zero);
        scroll->content = Ref<RectTransform>(content);
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        // Seen from the list's centre, 450 is 50 below its top edge. The viewport's top is at
        // screen y 1160, so the row spans 1070 to 1150 and a finger at 1130 hits the button.
        Image* row = MakeImage("Row", content, {0, 450}, {300, 80});
        (void)row->gameObject()->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
        world.Step(1.0f / 60.0f);
    }

    void Finger(PointerAction action, float y) {
        input().QueuePointer({0, action, {540, y}});
        world.Step(1.0f / 60.0f);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(ScrollView, DraggingMovesTheListAndStopsAtItsEnd) {
    // Without inertia the list stands still once the finger lifts, so its position can be compared
    // exactly.
    scroll->inertia = false;
    Finger(PointerAction::Down, 1130); // on the row's button
    for (float y = 1160; y <= 1430; y += 30) Finger(PointerAction::Move, y);
    // The first move, to 1160, crosses the drag threshold and becomes the starting point: 1430 -
    // 1160 = 270, not the 300 travelled since the press.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 270) << "the list follows from where the drag began";
    for (float y = 1460; y <= 2000; y += 60) Finger(PointerAction::Move, y);
    Finger(PointerAction::Up, 2000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600) << "the bottom of the list stops at the bottom of the view";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-5f);
    EXPECT_EQ(clicks, 0) << "a drag that began on the button does not press it";

    // A normalized y of 1 is the top and 0 the bottom. Returning to the top also brings the button
    // back under the tap position.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    Tap({540, 1130});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollView, AFlickKeepsTheListMovingAfterTheFingerLifts) {
    Finger(PointerAction::Down, 900);
    for (float y = 940; y <= 1100; y += 40) Finger(PointerAction::Move, y);
    Finger(PointerAction::Up, 1100);
    const float atRelease = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    world.RunSeconds(0.5f);
    EXPECT_GT(content->anchoredPosition().y, atRelease + 50);
    // Five seconds is long enough for the flick to die out. The velocity must reach exactly zero,
    // not just become small.
    world.RunSeconds(5.0f);
    EXPECT_LE(content->anchoredPosition().y, 600.0f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}
