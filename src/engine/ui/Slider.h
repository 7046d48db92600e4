#pragma once
#include "engine/data/ComponentFields.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between two limits set by dragging along the control. The fill rect stretches from
// the start to the value and the handle sits at the value; a tap jumps to where it lands.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Writing the field directly skips clamping and onValueChanged; SetValue does both.
    float value = 0.0f;
    Event<Slider, float> onValueChanged;
    ENGINE_COMPONENT(Slider, interactable, transition, colors, scales, spriteState, targetGraphic, fillRect, handleRect, direction,
                  minValue, maxValue, wholeNumbers, value)

    // Clamped to the limits (and rounded with wholeNumbers); raises onValueChanged on a change.
    void SetValue(float newValue);
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    void OnEnable() override;
    void LateUpdate() override { UpdateVisuals(); }

private:
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reversed() const;
    [[nodiscard]] float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
};

} // namespace engine
