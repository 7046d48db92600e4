/*
 * Flips the state on a click and updates the mark before raising the event, so listeners find both
 * already changed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    ShowState();
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) {
        // Runs every LateUpdate, so SetEnabled is called only on a difference.
        if (mark->enabled() != isOn) mark->SetEnabled(isOn);
    }
}

} // namespace engine
