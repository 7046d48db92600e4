/*
 * Turns raw pointer events into handler calls, with one lasting record for each finger id.
 * HandlePointer starts the frame if needed, hit-tests the position, runs the press, move or
 * release step, and then logs the event with whether the UI took it. The press step chooses the
 * objects for up, click and drag; later steps go by those stored references, not by what lies
 * under the finger at that moment. Enter and exit follow the current hit instead. Handlers run in
 * the middle of these steps, so the order in which fields are set decides what they see.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
namespace {

// Taps closer together than this on the same object count as one multi-tap.
constexpr float kMultiTapSeconds = 0.3f;

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

// Tests each ancestor of `a`, nearest first, so the result is the deepest shared object. Null when
// the two are in separate trees or either is null.
const GameObject* CommonRoot(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = a; o != nullptr; o = o->parent()) {
        if (IsAncestorOrSelf(o, b)) return o;
    }
    return nullptr;
}

} // namespace

EventSystem& EventSystem::Install(World& world) {
    EventSystem& system = world.GetSubsystem<EventSystem>();
    // Guards against a second listener, which would deliver each event twice.
    if (!system.connected_) {
        system.connected_ = true;
        // Looked up per event so the listener never holds on to the system.
        world.GetSubsystem<InputSystem>().AddPointerListener([](const PointerEvent& event) {
            if (EventSystem* es = EventSystem::current()) es->HandlePointer(event);
        });
    }
    return system;
}

EventSystem* EventSystem::current() {
    World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<EventSystem>() : nullptr;
}

// Uses unscaled time, so slowing or pausing the game does not stretch the multi-tap window.
float EventSystem::Now() const {
    World* world = World::Current();
    return world != nullptr ? static_cast<float>(world->time().unscaledTime) : 0.0f;
}

// Adds a record for a finger id not seen before. The reference holds only until the next record is
// added, as push_back may move the storage.
EventSystem::Pointer& EventSystem::PointerFor(int fingerId) {
    for (Pointer& p : pointers_) {
        if (p.data.pointerId == fingerId) return p;
    }
    Pointer p;
    p.data.pointerId = fingerId;
    pointers_.push_back(p);
    return pointers_.back();
}

const EventSystem::Pointer* EventSystem::FindPointer(int fingerId) const {
    for (const Pointer& p : pointers_) {
        if (p.data.pointerId == fingerId) return &p;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    // A lifted finger keeps its record, so having a record is not enough here.
    return p != nullptr && !p->released && !p->data.pointerEnter.IsNull();
}

bool EventSystem::IsPressOverUi(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    return p != nullptr && (p->down || p->released) && p->pressOverUi;
}

bool EventSystem::WasConsumedThisFrame(int fingerId) const {
    // Searched from the back, because a finger can have several events in one frame and the latest
    // one answers.
    for (auto it = frameEvents_.rbegin(); it != frameEvents_.rend(); ++it) {
        if (it->event.fingerId == fingerId) return it->consumedByUi;
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int fingerId) const {
    const Pointer* p = FindPointer(fingerId);
    return p != nullptr ? &p->data : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    const CanvasSystem* canvases = CanvasSystem::Current();
    if (canvases == nullptr) return results;
    std::vector<Canvas*> order = canvases->SortingRootsBackToFront();
    // The canvases come back to front, so walking them in reverse puts the top-most hits first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        std::vector<RaycastResult> hits = GraphicRaycaster::Raycast(**it, screenPoint);
        results.insert(results.end(), hits.begin(), hits.end());
    }
    return results;
}

void EventSystem::StartFrameIfNew() {
    World* world = World::Current();
    const std::int64_t frame = world != nullptr ? world->time().frameCount : 0;
    // Both the phase callback and the first pointer event get here; whichever is second in a frame
    // returns at once and leaves the events logged so far alone.
    if (frame == eventsFrame_) return;
    eventsFrame_ = frame;
    frameEvents_.clear();
    layoutFresh_ = false;
    // Lifted fingers are kept (without a press) so quick repeated taps can be counted.
    for (Pointer& p : pointers_) p.released = false;
}

void EventSystem::HandlePointer(const PointerEvent& event) {
    StartFrameIfNew();
    // Layout is refreshed once a frame, at its first event; later events of the frame reuse it.
    if (!layoutFresh_) {
        // Taps hit what the last frame showed, plus anything built since (tests, scene loads).
        if (CanvasSystem* canvases = CanvasSystem::Current()) canvases->UpdateCanvases();
        layoutFresh_ = true;
    }
    Pointer& pointer = PointerFor(event.fingerId);
    // A finger lifted and put down again within one frame would otherwise still count as released.
    if (event.action == PointerAction::Down) pointer.released = false;
    PointerEventData& data = pointer.data;
    // A finger that is not down may reappear far from its last position, and that jump is not a
    // movement.
    data.delta = pointer.down ? event.position - data.position : Vector2::zero;
    data.position = event.position;
    const std::vector<RaycastResult> hits = RaycastAll(event.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    switch (event.action) {
    case PointerAction::Down:
        // A repeated Down without an Up between them starts no new press, though it is still
        // logged.
        if (!pointer.down) ProcessPress(pointer);
        break;
    case PointerAction::Move: ProcessMove(pointer); break;
    case PointerAction::Up:
        // The lift may carry a new position, so it is handled as a move first. A finger last seen
        // at its press point and lifted 50 pixels away still begins a drag before it ends.
        ProcessMove(pointer);
        ProcessRelease(pointer, true);
        break;
    case PointerAction::Cancel: ProcessRelease(pointer, false); break;
    }
    // A hovering pointer is judged by what is under it now. Everything else, including the release
    // and moves later in that frame, follows where the press landed, so a drag that began on the
    // UI stays the UI's when it leaves it.
    const bool consumed = event.action == PointerAction::Move && !pointer.down && !pointer.released
                              ? data.pointerCurrentRaycast.isValid()
                              : pointer.pressOverUi;
    frameEvents_.push_back(DispatchedPointerEvent{event, consumed});
}

void EventSystem::ProcessPress(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    pointer.down = true;
    pointer.pressOverUi = hit != nullptr;
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A touch does not hover beforehand, so enter is sent here, ahead of down.
    HandleEnterAndExit(data, hit);

    const PointerEventData& view = data;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(view); });
    // An object that handles only clicks must still become the pressed one, or the release would
    // find nothing to click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = Now();
    // Measured from press to press. With presses on one object at 1.0, 1.2 and 1.6 seconds the
    // count goes 1, 2, 1, since the last gap of 0.4 is too long.
    if (pressed != nullptr && data.lastPress == pressed && now - data.clickTime < kMultiTapSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = Ref<GameObject>(pressed);
    // Unlike pointerPress this survives the release, which lets the next press recognise the same
    // object.
    data.lastPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(hit);
    // The drag target is fixed at press time and may sit higher up than the pressed object, such
    // as a scroll view around a button.
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(Pointer& pointer) {
    HandleEnterAndExit(pointer.data, pointer.data.pointerCurrentRaycast.gameObject.Get());
    if (pointer.down) ProcessDrag(pointer);
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    const PointerEventData& view = data;
    if (!data.IsPointerMoving() || data.pointerDrag.IsNull()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // begins the drag, while (6, 7) gives 85 and does not.
        const bool farEnough = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || farEnough) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(view); });
            // Set after the call, so OnBeginDrag still sees dragging as false.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The drag takes the press over: a button under a scroll view must not click afterwards.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(view); });
        data.eligibleForClick = false;
        // Emptied so that neither later moves nor the release send a second up.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(view); });
}

void EventSystem::ProcessRelease(Pointer& pointer, bool allowClick) {
    PointerEventData& data = pointer.data;
    const PointerEventData& view = data;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Up goes to the pressed object even if the finger has since slid off it.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(view); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Compares handlers, not the raw hits: pressing a button's label and lifting over its icon is
    // still a click when both lead to the button.
    if (allowClick && data.eligibleForClick && !data.pointerPress.IsNull() && data.pointerPress == clickTarget) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(view); });
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.dragging && !data.pointerDrag.IsNull()) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(view); });
    }
    // Cleared after OnEndDrag, so that handler still sees the drag as running.
    data.dragging = false;
    data.pointerDrag.Reset();
    // A lifted finger is no longer over anything.
    HandleEnterAndExit(data, nullptr);
    pointer.down = false;
    pointer.released = true;
}

// Moves the hover from the old object to the new one, telling only the objects that differ. From a
// button's label to its icon, the label gets exit and the icon enter, while the button and
// everything above it hear nothing.
void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter) {
    const PointerEventData& view = data;
    GameObject* oldEnter = data.pointerEnter.Get();
    // With no new object everything hovered is left. With no old one, perhaps because it was
    // destroyed, there is no parent chain to climb, so the remembered list tells who still needs
    // an exit.
    if (newEnter == nullptr || oldEnter == nullptr) {
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(view); });
        }
        if (newEnter == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (oldEnter == newEnter) return;
    // Null if the old object is gone, so the loop below enters the whole chain above the new one.
    const GameObject* common = CommonRoot(oldEnter, newEnter);
    for (GameObject* o = oldEnter; o != nullptr && o != common; o = o->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(view); });
        std::erase_if(data.hovered, [o](const Ref<GameObject>& h) { return h == o || h.IsNull(); });
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (GameObject* o = newEnter; o != nullptr && o != common; o = o->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(view); });
        // Kept so that exits can be sent later even if the entered object itself no longer exists.
        data.hovered.emplace_back(o);
    }
}

void EventSystem::OnPhase(FramePhase phase) {
    // The input system may dispatch before or after this runs; either way the events of the
    // frame before are dropped exactly once.
    if (phase == FramePhase::BeginFrame) StartFrameIfNew();
}

} // namespace engine
