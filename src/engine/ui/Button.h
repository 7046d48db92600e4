#pragma once
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A named operation on an object that a control calls (how scene files bind buttons to the
// screens' operations).
struct PersistentCall {
    Ref<GameObject> target;
    std::string operation;
    ENGINE_FIELDS(PersistentCall, target, operation)
};

// A control that reports taps: onClick runs when a finger lifts over the button it came down
// on, unless the touch became a drag or the button is not interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    // Raised on every click, before the persistent calls.
    UiEvent<Button> onClick;
    // Called after onClick's handlers, in order; a target that lacks the operation is logged.
    std::vector<PersistentCall> persistentCalls;
    ENGINE_COMPONENT(Button, interactable, transition, colors, scales, spriteState, targetGraphic, persistentCalls)

    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks the button as a tap would (nothing happens when it is not interactable).
    void Press();
};

} // namespace engine
