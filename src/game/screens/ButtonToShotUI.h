#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/IPointerDownHandler.h"
#include "game/core/level/GameManager.h"
#include "game/hero/vehicles/Hero.h"

// The level's shoot button: a finger coming down on it starts the aim of the level's vehicle
// (the tank peeks out of cover; the first press of a level starts the fight). It counts in the
// fight, and in the lobby while no pop-up is open. The helicopter, plane and drone controllers
// take the press as their operation "AimPressed".
class ButtonToShotUI : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    ENGINE_COMPONENT(ButtonToShotUI)

    // Whether a press counts in `state`, with the level HUD's pop-up flag.
    [[nodiscard]] static bool PressCounts(GameManager::GameState state, bool optionsOn);
    // One press, as the finger gives it.
    static void Press();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
};
