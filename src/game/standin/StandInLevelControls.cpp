#include "game/standin/StandInLevelControls.h"

#include "engine/input/Input.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"

namespace {

using State = GameManager::GameState;

const char* StatusFor(State state) {
    switch (state) {
    case State::Lobby: return "Tap to fight";
    case State::InGame: return "Tap to fire";
    case State::Win: return "Victory! Tap to go on";
    default: return "";
    }
}

void BeginFight(GameManager& manager) {
    if (ILevelHud* hud = ILevelHud::Current()) hud->HideLobby();
    else GameManager::SetGameState(State::InGame);
    manager.SendLevelStartEvent();
    manager.FirstPlayerShoot();
}

} // namespace

void StandInLevelControls::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Tap();
    if (engine::Text* status = statusText.Get()) status->text = StatusFor(GameManager::gameState());
}

void StandInLevelControls::Tap() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) return;
    switch (GameManager::gameState()) {
    case State::Lobby: BeginFight(*manager); break;
    case State::InGame: manager->FirstPlayerShoot(); break;
    case State::Win:
        manager->SendWinEvent();
        manager->GoToNextLevel();
        break;
    default: break;
    }
}
