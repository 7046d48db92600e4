#pragma once

namespace engine {

class PointerEventData;

// Called when a finger comes down on this object or one below it that has no handler of its own.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace engine
