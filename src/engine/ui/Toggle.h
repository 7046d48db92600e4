#pragma once
#include "engine/data/ComponentFields.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch (sound, vibration): a tap flips it and `graphic` (the checkmark) is shown
// while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    // Writing the field directly changes the state without raising onValueChanged.
    bool isOn = true;
    Ref<Graphic> graphic;
    Event<Toggle, bool> onValueChanged;
    ENGINE_COMPONENT(Toggle, interactable, transition, colors, scales, spriteState, targetGraphic, isOn, graphic)

    // Sets the state and raises onValueChanged when it changed.
    void SetIsOn(bool value);
    void OnPointerClick(const PointerEventData& eventData) override;

    void OnEnable() override;
    void LateUpdate() override { ShowState(); }

private:
    void ShowState();
};

} // namespace engine
