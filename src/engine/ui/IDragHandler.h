#pragma once

namespace engine {

class PointerEventData;

// Called on the drag target for every movement while dragging.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
