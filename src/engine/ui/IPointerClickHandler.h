#pragma once

namespace engine {

class PointerEventData;

// Called when a finger lifts over the object it came down on, unless the touch became a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace engine
