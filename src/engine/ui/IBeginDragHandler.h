#pragma once

namespace engine {

class PointerEventData;

// Called on the drag target when the finger has moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
