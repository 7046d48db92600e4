#pragma once

namespace engine {

class PointerEventData;

// Called on the drag target when a finger comes down, before any drag; may clear useDragThreshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
