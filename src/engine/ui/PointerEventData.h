#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

// What the event system knows about one finger (the mouse is finger 0), handed to the UI
// handlers. Positions are screen pixels from the bottom-left corner.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;          // movement since the previous event of this finger
    Vector2 pressPosition;  // where the finger came down
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;    // the object under the finger (enter was sent to it)
    Ref<GameObject> pointerPress;    // gets up and click (the down or click handler pressed)
    Ref<GameObject> rawPointerPress; // the object hit when the finger came down
    Ref<GameObject> pointerDrag;     // gets the drag events
    Ref<GameObject> lastPress;       // the previous press, for counting quick repeated taps
    std::vector<Ref<GameObject>> hovered; // objects that got enter and no exit yet
    bool eligibleForClick = false;   // lifting now clicks (false once a drag took over)
    bool dragging = false;
    // A drag starts only after the finger moved the event system's threshold; handlers that
    // need every pixel (sliders) clear it when the drag may start.
    bool useDragThreshold = true;
    int clickCount = 0;   // taps in quick succession on the same object
    float clickTime = 0.0f; // unscaled seconds of the last press

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

} // namespace engine
