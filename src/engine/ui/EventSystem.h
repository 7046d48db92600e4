#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class World;

// A pointer event of this frame and whether the UI took it: the finger came down on a UI
// raycast target (for a press), or its press did (for the moves and the release after it).
// Touches the UI took are not for 3D picking.
struct DispatchedPointerEvent {
    PointerEvent event;
    bool consumedByUi = false;
};

// Turns the frame's pointer events into UI events. Each event is hit-tested against the
// canvases' raycast targets, top-most first (canvas order, then the last drawn), and delivered
// to handler interfaces on the hit object or the nearest object above it that has them:
// down, up, click, enter, exit, and begin drag / drag / end drag once a finger moves past the
// drag threshold. Canvas groups that let taps through are skipped; non-interactable controls
// still catch taps but do nothing with them.
//
// Events arrive from the world's InputSystem at the start of the frame, before any Update.
class EventSystem : public Subsystem {
public:
    // The world's event system, created and connected to its input on first call.
    static EventSystem& Install(World& world);
    // The current world's event system; null when the world has none.
    [[nodiscard]] static EventSystem* current();

    int pixelDragThreshold = 10; // screen pixels a finger moves before a drag begins

    // Queries
    // The finger is on the screen (or the mouse hovers) over a UI raycast target.
    [[nodiscard]] bool IsPointerOverGameObject(int fingerId = 0) const;
    // The finger's press (held now, or lifted this frame) came down on the UI.
    [[nodiscard]] bool IsPressOverUi(int fingerId) const;
    // This frame's pointer events in order; kept until the next frame's events arrive.
    [[nodiscard]] const std::vector<DispatchedPointerEvent>& frameEvents() const { return frameEvents_; }
    // Was the last event of this finger this frame taken by the UI? False without one.
    [[nodiscard]] bool WasConsumedThisFrame(int fingerId) const;
    // Everything under the point, top-most first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The finger's state, or null when it is not known (never pressed, or gone).
    [[nodiscard]] const PointerEventData* GetPointerData(int fingerId) const;

    // Engine
    // Called by the input system for every pointer event, in order.
    void HandlePointer(const PointerEvent& event);
    void OnPhase(FramePhase phase) override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool pressOverUi = false;
        bool released = false; // lifted in the latest frame
    };

    Pointer& PointerFor(int fingerId);
    [[nodiscard]] const Pointer* FindPointer(int fingerId) const;
    void ProcessPress(Pointer& pointer);
    void ProcessMove(Pointer& pointer);
    void ProcessDrag(Pointer& pointer);
    void ProcessRelease(Pointer& pointer, bool allowClick);
    void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    [[nodiscard]] float Now() const;
    // Drops the previous frame's events the first time this frame's input is seen.
    void StartFrameIfNew();

    std::vector<Pointer> pointers_;
    std::vector<DispatchedPointerEvent> frameEvents_;
    std::int64_t eventsFrame_ = -1; // frame counter when frameEvents_ was started
    bool layoutFresh_ = false;      // canvases were laid out for this frame's hit tests
    bool connected_ = false;
};

} // namespace engine
