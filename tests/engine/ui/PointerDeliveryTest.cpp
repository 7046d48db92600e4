/*
 * Checks how pointer events travel from the input queue through the event system to buttons and
 * handler components. A test queues events on input(), and world.Step or world.RunSeconds delivers
 * them; results are read from click counters, from a shared journal of callbacks or from the event
 * system's own queries. Queuing one event per step keeps the frames apart where the order or the
 * state of a frame matters. Screen coordinates match canvas units around kCentre, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

namespace {

// Writes the press callbacks it gets as "<name>.<event>".
class PressJournal final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // The journal is borrowed and must outlive the component. Several components write to the same
    // one, which is how the order of callbacks across objects can be compared.
    explicit PressJournal(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { journal_->push_back(name() + ".down"); }
    void OnPointerUp(const PointerEventData&) override { journal_->push_back(name() + ".up"); }
    void OnPointerClick(const PointerEventData&) override { journal_->push_back(name() + ".click"); }

private:
    std::vector<std::string>* journal_;
};

// Writes the drag callbacks it gets, like a scroll list would receive them.
class DragJournal final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragJournal(std::vector<std::string>* journal) : journal_(journal) {}
    void OnBeginDrag(const PointerEventData&) override { journal_->push_back(name() + ".begin"); }
    void OnDrag(const PointerEventData& e) override {
        journal_->push_back(name() + ".drag");
        // Only the latest delta is kept, so it has to be read after the step of interest and
        // before the next drag.
        lastDelta = e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { journal_->push_back(name() + ".end"); }
    Vector2 lastDelta;

private:
    std::vector<std::string>* journal_;
};

class PointerDelivery : public uitest::UiWorld {
protected:
    // The Image gives the button a 300 x 120 area to hit, centred on the anchored position. The
    // listener keeps the bare clicks pointer, so the counter must live as long as the button can
    // be clicked.
    Button* MakeButton(const std::string& name, Component* parent, Vector2 anchored, int* clicks) {
        Image* image = MakeImage(name, parent, anchored, {300, 120});
        auto* button = image->gameObject()->AddComponent<Button>();
        (void)button->onClick.Add([clicks] { ++*clicks; });
        return button;
    }
    // The middle of a 1080 x 1920 screen, where an element at anchored position (0, 0) lies.
    static constexpr Vector2 kCentre{540, 960};
};

} // namespace

TEST_F(PointerDelivery, TapOnOverlappingButtonsClicksOnlyTheTopOne) {
    int lower = 0, upper = 0;
    MakeButton("Lower", canvas, {0, 0}, &lower);
    MakeButton("Upper", canvas, {0, 0}, &upper); // later sibling: drawn on top
    Tap(kCentre);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);

    // A higher canvas wins over sibling order.
    Canvas* popup = MakeCanvas("Popup", 5);
    int onPopup = 0;
    MakeButton("PopupButton", popup, {0, 0}, &onPopup);
    Tap(kCentre);
    EXPECT_EQ(onPopup, 1);
    // The count from the first tap must stand, since the popup's button takes the second tap for
    // itself.
    EXPECT_EQ(upper, 1);
}

// Separates the two switches of a group. With interactable off, its button still catches the tap
// but does nothing with it; with blocksRaycasts off, the button is not hit at all and the tap
// reaches what lies below. The counters run on through the three taps, so each check also shows
// that the other button stayed quiet.
TEST_F(PointerDelivery, CanvasGroupsGateClicks) {
    int below = 0, grouped = 0;
    MakeButton("Below", canvas, {0, 0}, &below);
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1080, 1920});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    MakeButton("Grouped", panel, {0, 0}, &grouped);

    group->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(grouped, 0) << "a greyed-out panel does not click";
    EXPECT_EQ(below, 0) << "and it still keeps the tap from the button under it";

    group->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(grouped, 0);
    EXPECT_EQ(below, 1) << "a panel that lets taps through hands them to what lies below";

    group->interactable = true;
    group->blocksRaycasts = true;
    Tap(kCentre);
    EXPECT_EQ(grouped, 1);
    EXPECT_EQ(below, 1);
}

// The row handles presses but not drags, so the drag has to be handed to its parent, the list. The
// press point, a 4 pixel move and a 30 pixel move lie on either side of the threshold. The last
// move, 300 pixels out, has left the 400 wide row but is still over the list.
TEST_F(PointerDelivery, DragPastTheThresholdTakesThePressFromTheRowBelow) {
    std::vector<std::string> journal;
    Image* list = MakeImage("List", canvas, {0, 0}, {800, 800});
    auto* drags = list->gameObject()->AddComponent<DragJournal>(&journal);
    Image* row = MakeImage("Row", list, {0, 0}, {400, 100});
    row->gameObject()->AddComponent<PressJournal>(&journal);

    input().QueuePointer({0, PointerAction::Down, kCentre});
    world.Step(1.0f / 60.0f);
    input().QueuePointer({0, PointerAction::Move, kCentre + Vector2(4, 0)});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Row.down"})) << "4 pixels is still a tap";
    input().QueuePointer({0, PointerAction::Move, kCentre + Vector2(30, 0)});
    world.Step(1.0f / 60.0f);
    // The delta counts from the previous position, 30 - 4 = 26, and not from the point of the
    // press, which would give 30.
    EXPECT_EQ(drags->lastDelta, Vector2(26, 0));
    input().QueuePointer({0, PointerAction::Move, kCentre + Vector2(300, 0)});
    world.Step(1.0f / 60.0f);
    input().QueuePointer({0, PointerAction::Up, kCentre + Vector2(300, 0)});
    world.Step(1.0f / 60.0f);
    // The row hears its press end as the drag begins, and never clicks.
    EXPECT_EQ(journal, (std::vector<std::string>{"Row.down", "List.begin", "Row.up", "List.drag", "List.drag", "List.end"}));
}

TEST_F(PointerDelivery, TapsThatMissTheUiAreLeftForThePicking) {
    int clicks = 0;
    // 700 units below the centre is y = 960 - 700 = 260, the height of the taps on this button.
    MakeButton("Shoot", canvas, {0, -700}, &clicks);
    auto& events = *EventSystem::current();

    input().QueuePointer({0, PointerAction::Down, {540, 260}});
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_TRUE(events.WasConsumedThisFrame(0));
    input().QueuePointer({0, PointerAction::Up, {540, 260}});
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(events.IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
    EXPECT_EQ(clicks, 1);

    // At y 1500 the second finger is over the canvas but over no element, and an empty part of the
    // canvas must not count as UI.
    input().QueuePointer({1, PointerAction::Down, {540, 1500}});
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    // Picking code reads this list, so the missed press must still be in it, marked as not
    // consumed. The assert guards the index that follows.
    ASSERT_EQ(events.frameEvents().size(), 1u);
    EXPECT_FALSE(events.frameEvents()[0].consumedByUi);
}

TEST_F(PointerDelivery, ScriptedTapTimelineDrivesAButton) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas, {0, 0}, &clicks);
    ScriptedInput script;
    // The middle tap waits until the first has been counted, then lands 500 units above the
    // centre, far outside a button that reaches only 60 units up. Of three taps, two therefore
    // click.
    script.Tap(0.5f, kCentre).TapWhen([&] { return clicks == 1; }, kCentre + Vector2(0, 500)).Tap(1.5f, kCentre);
    script.Attach(input());

    world.RunSeconds(0.4f);
    EXPECT_EQ(clicks, 0);
    world.RunSeconds(2.0f);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(clicks, 2) << "the tap beside the button does not count";

    button->interactable = false;
    // Press goes to the button directly without a pointer event, and the interactable flag must
    // hold there too.
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDelivery, RemoveAllListenersDropsCodeListenersAndKeepsSceneCalls) {
    struct Screen final : Behaviour {
        int opened = 0;
        // The persistent call finds this operation by its name, so the string here and the one in
        // PersistentCall have to match.
        void Awake() override { RegisterOperation("Open", [this] { ++opened; }); }
    };
    int clicks = 0;
    int late = 0;
    Button* button = MakeButton("Shared", canvas, {0, 0}, &clicks);
    auto* screen = GameObject::Create("Screen")->AddComponent<Screen>();
    button->persistentCalls.push_back(PersistentCall{screen->gameObject(), "Open"});
    // The button's new job clears the old one from inside its own click.
    (void)button->onClick.Add([button] { button->onClick.RemoveAllListeners(); });
    (void)button->onClick.Add([&late] { ++late; });

    // The first press runs the counter, then the listener that clears the list, so late is dropped
    // before its turn. The event has to cope with its list being emptied while it is running
    // through it. The second press finds no listeners, and only the persistent call still runs.
    button->Press();
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(late, 0) << "a listener dropped during the click does not run";
    EXPECT_EQ(button->onClick.Count(), 0u);
    EXPECT_EQ(screen->opened, 2) << "the scene's call is not a listener";
    (void)button->onClick.Add([&late] { ++late; });
    button->Press();
    // Clearing the list does not disable the event: a listener added afterwards runs on the next
    // press.
    EXPECT_EQ(late, 1);
}

TEST_F(PointerDelivery, PressedButtonShrinksAndComesBack) {
    int clicks = 0;
    Button* button = MakeButton("Buy", canvas, {0, 0}, &clicks);
    button->transition = Selectable::Transition::Scale;
    // A starting scale other than 1 shows whether the shrink is relative: 2 * 0.9 is 1.8, while
    // writing an absolute 0.9 would fail.
    button->transform()->SetLocalScale(Vector3(2, 2, 2));
    world.Step(1.0f / 60.0f);
    input().QueuePointer({0, PointerAction::Down, kCentre});
    // The third of a second or so gives the scale change time to finish before it is measured.
    world.RunSeconds(0.3f);
    EXPECT_NEAR(button->transform()->localScale().x, 2 * 0.9f, 1e-4f);
    input().QueuePointer({0, PointerAction::Up, kCentre});
    world.RunSeconds(0.3f);
    EXPECT_NEAR(button->transform()->localScale().x, 2.0f, 1e-4f) << "back to the scale it had before the press";
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDelivery, ButtonShowsItsPressedAndDisabledPictures) {
    Texture2D texture("kit", 64, 64);
    // The three sprites are separate 32 x 32 regions of one texture, so a swap changes the sprite
    // but not the texture the image draws with. The image and button get bare pointers, so these
    // locals must outlive their use.
    const auto normal = Sprite::Create(&texture, {0, 0, 32, 32}, {0.5f, 0.5f});
    const auto pressed = Sprite::Create(&texture, {32, 0, 32, 32}, {0.5f, 0.5f});
    const auto disabled = Sprite::Create(&texture, {0, 32, 32, 32}, {0.5f, 0.5f});
    int clicks = 0;
    Button* button = MakeButton("Next", canvas, {0, 0}, &clicks);
    auto* image = button->GetComponent<Image>();
    image->sprite = normal.get();
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressed.get();
    button->spriteState.disabledSprite = disabled.get();
    world.Step(1.0f / 60.0f);
    // activeSprite is the picture being shown at the moment, which the swap changes according to
    // the button's state.
    EXPECT_EQ(image->activeSprite(), normal.get());

    input().QueuePointer({0, PointerAction::Down, kCentre});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(image->activeSprite(), pressed.get()) << "pressed in the frame the finger comes down";
    EXPECT_EQ(image->mainTexture(), &texture);
    input().QueuePointer({0, PointerAction::Up, kCentre});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(image->activeSprite(), normal.get());
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    // Clearing interactable takes effect on the picture at the next step, without a pointer event.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(image->activeSprite(), disabled.get());
    EXPECT_TRUE(image->color == Color::white) << "a swap leaves the image's tint alone";
}
