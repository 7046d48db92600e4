#pragma once

namespace engine {

class PointerEventData;

// Called when a finger leaves this object, or lifts while over it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

} // namespace engine
