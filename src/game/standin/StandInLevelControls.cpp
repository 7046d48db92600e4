/*
 * Handles the left button and the status label each frame, both steered by GameManager's state.
 * The press goes first, so a state it changes already shows in the label that frame.
 */
#include "game/standin/StandInLevelControls.h"

#include "engine/input/Input.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/hero/CameraController.h"
#include "game/hero/Hero.h"

namespace {

using State = GameManager::GameState;

const char* StatusFor(State state) {
    switch (state) {
    case State::Lobby: return "Press to take aim";
    case State::Win: return "Victory! Tap to go on";
    default: return "";
    }
}

// The shoot button counts in the fight, and in the lobby while no options window is open.
bool ShootButtonCounts(State state) {
    if (state == State::InGame) return true;
    const ILevelHud* hud = ILevelHud::Current();
    // Without a HUD there is no options window to hold the press back.
    return state == State::Lobby && (hud == nullptr || !hud->IsOptionsOn());
}

} // namespace

void StandInLevelControls::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Press();
    if (engine::Text* status = statusText.Get()) status->text = StatusFor(GameManager::gameState());
}

void StandInLevelControls::Press() {
    const State state = GameManager::gameState();
    if (state == State::Win) {
        if (GameManager* manager = GameManager::Instance()) {
            // Sent before GoToNextLevel moves on from the level that was won.
            manager->SendWinEvent();
            manager->GoToNextLevel();
        }
        return;
    }
    if (!ShootButtonCounts(state)) return;
    const Hero* hero = Hero::Instance();
    CameraController* rig = CameraController::Instance();
    // Outside the tank mode, or with no hero or camera rig, the press does nothing.
    if (hero != nullptr && hero->GameType() == Hero::GameTypes::Tank && rig != nullptr) rig->MoveToShootPos();
}
