#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"

// Plays the level screens' part in campaign levels that have none yet: a finger pressed in the
// lobby or during the fight is the shoot button's press (in the tank mode the aiming camera
// peeks out; the first press starts the level), and a tap on the won level is the win window's
// "next". The level HUD's shoot button and the win screens replace it.
class StandInLevelControls : public engine::Behaviour {
public:
    engine::Ref<engine::Text> statusText; // optional: says what a press does now
    ENGINE_COMPONENT(StandInLevelControls, statusText)

    // One press, as the finger gives it.
    void Press();

    // Lifecycle
    void Update() override;
};
