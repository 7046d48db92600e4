#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// The close button of the consent window in a level: it hands the game back to the level HUD.
class UIGDPRClose : public engine::Behaviour {
public:
    ENGINE_COMPONENT(UIGDPRClose)

    // With a level HUD: clears its options-open flag and sets the time scale back to 1.
    void CloseWindow();

    UIGDPRClose();
};
