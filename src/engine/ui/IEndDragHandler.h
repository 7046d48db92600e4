#pragma once

namespace engine {

class PointerEventData;

// Called on the drag target when the dragging finger lifts or is cancelled.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
