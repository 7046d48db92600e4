#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"

// Plays the hero's and the level screens' part in campaign levels that have neither yet: a tap
// in the lobby is the first aim and shot (the fight begins and the alarm goes off), a tap during
// the fight is another shot, and a tap on the won level is the win window's "next". The hero
// tank, the aiming camera and the win screens replace it.
class StandInLevelControls : public engine::Behaviour {
public:
    engine::Ref<engine::Text> statusText; // optional: says what a tap does now
    ENGINE_COMPONENT(StandInLevelControls, statusText)

    // One tap, as the finger gives it.
    void Tap();

    // Lifecycle
    void Update() override;
};
