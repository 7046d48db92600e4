#pragma once

namespace engine {

class PointerEventData;

// Called when a finger (or the mouse) moves onto this object or one below it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

} // namespace engine
