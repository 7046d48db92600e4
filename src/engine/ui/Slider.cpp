/*
 * Converts a pointer position into a value and the value into anchors for the fill and handle. A
 * press or drag goes through UpdateDrag, SetNormalizedValue and SetValue, which clamps, stores,
 * redraws and then raises the event. UpdateVisuals works from the current fields, so running it
 * again also shows a value written directly to the field.
 */
#include "engine/ui/Slider.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::Clamp(float v) const {
    // Sorting the limits allows a minValue above maxValue.
    const float low = Mathf::Min(minValue, maxValue);
    const float high = Mathf::Max(minValue, maxValue);
    const float clamped = Mathf::Clamp(v, low, high);
    return wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::SetValue(float newValue) {
    const float next = Clamp(newValue);
    // An unchanged value raises no event, which also stops a handler that sets the same value
    // again from recursing.
    if (next == value) return;
    value = next;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by.
    if (minValue == maxValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, Clamp(value));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::Lerp(minValue, maxValue, fraction)); }

void Slider::OnPointerDown(const PointerEventData& eventData) {
    // The base class records the press first, so the control shows as pressed while the value
    // jumps.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The parent of the handle, or of the fill when there is no handle, is the track that the
    // pointer is measured along. With neither set, the pointer changes nothing.
    const RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    const RectTransform* area = moving != nullptr ? moving->parentRect() : nullptr;
    if (area == nullptr) return;
    const Canvas* canvas = area->GetComponentInParent<Canvas>();
    const Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera);
    if (!local) return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0.0f) return;
    // Subtracting the rect's position makes the fraction independent of the pivot. On a track from
    // -50 with width 100, a pointer at 25 gives 0.75, or a value fraction of 0.25 when reversed.
    const float fraction = Mathf::Clamp01(((*local)[a] - r.position()[a]) / size);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 low = fill->anchorMin();
        Vector2 high = fill->anchorMax();
        // At 0.3 the fill spans anchors 0..0.3, or 0.7..1 when reversed. The other axis keeps its
        // anchors.
        low[a] = reversed() ? 1.0f - n : 0.0f;
        high[a] = reversed() ? 1.0f : n;
        // LateUpdate comes through here too, so the anchors are written only when they differ.
        if (low != fill->anchorMin() || high != fill->anchorMax()) fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 low = handle->anchorMin();
        Vector2 high = handle->anchorMax();
        low[a] = high[a] = reversed() ? 1.0f - n : n;
        if (low != handle->anchorMin() || high != handle->anchorMax()) handle->SetAnchors(low, high);
    }
}

} // namespace engine
