#pragma once

namespace engine {

class PointerEventData;

// Called on the pressed object when the finger lifts, or when a drag takes the press over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace engine
