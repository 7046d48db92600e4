/*
 * Sends a press on the shoot button to the vehicle being played. PressCounts filters by game state
 * first, then the hero's type picks the controller; the tank is reached through the camera rig and
 * the others through a named operation.
 */
#include "game/screens/ButtonToShotUI.h"

#include "engine/core/Behaviour.h"
#include "game/core/level/ILevelHud.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/vehicles/PlaneController.h"

namespace {

using State = GameManager::GameState;
using GameTypes = Hero::GameTypes;

// The name must match the one the controller registers, as PlaneController does in Awake; a null
// controller drops the press.
void AimPressed(engine::Behaviour* controller) {
    if (controller != nullptr) controller->CallOperation("AimPressed");
}

} // namespace

// An open pop-up matters only in the lobby; InGame accepts the press regardless.
bool ButtonToShotUI::PressCounts(State state, bool optionsOn) {
    return state == State::InGame || (state == State::Lobby && !optionsOn);
}

void ButtonToShotUI::Press() {
    const ILevelHud* hud = ILevelHud::Current();
    if (!PressCounts(GameManager::gameState(), hud != nullptr && hud->IsOptionsOn())) return;
    const Hero* hero = Hero::Instance();
    // Without a hero the press is handled as the tank's.
    switch (hero != nullptr ? hero->GameType() : GameTypes::Tank) {
    case GameTypes::Tank:
        if (CameraController* rig = CameraController::Instance()) rig->MoveToShootPos();
        break;
    case GameTypes::Helicopter: AimPressed(HelicopterController::Instance()); break;
    case GameTypes::Plane: AimPressed(PlaneController::Instance()); break;
    case GameTypes::FPVDrone: AimPressed(FPVDroneController::Instance()); break;
    }
}

void ButtonToShotUI::OnPointerDown(const engine::PointerEventData& /*eventData*/) { Press(); }
