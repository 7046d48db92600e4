#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"

// Stands in for the base screen until the base camp is built: a tap is its play button and
// loads the scene of the profile's current level. At start it tops the coins up to the balance a
// reward screen expected (MainValues::coinsCheck) and clears it. The base screen replaces it.
class StandInBaseScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> statusText; // optional: names the level a tap starts
    ENGINE_COMPONENT(StandInBaseScreen, statusText)

    // The play button.
    void Play();

    // Lifecycle
    void Start() override;
    void Update() override;

private:
    bool isLoading = false; // a second tap must not load the level twice
};
