/*
 * Puts the tank into cover, either on request with the HUD updated or through the win-pause event
 * without it. The rig claims the scene's aiming-camera slot in Awake and gives it up in OnDestroy,
 * while the event subscription lasts only from OnEnable to OnDisable.
 */
#include "game/hero/CameraController.h"

#include "engine/core/Singleton.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/level/LevelFlow.h"
#include "game/hero/Hero.h"

CameraController* CameraController::Instance() {
    // The slot holds the interface type, so the cast gives null when it is empty or holds another
    // kind of camera.
    return dynamic_cast<CameraController*>(engine::Singleton<IAimingCamera>::Get());
}

void CameraController::MoveToCover() {
    if (GameManager::gameState() == GameManager::GameState::PreWin) return;
    if (Hero* hero = Hero::Instance()) hero->MoveToCover();
    // Set even when no hero exists.
    isInCover = true;
    if (ILevelHud* hud = ILevelHud::Current()) {
        hud->SetExitButtonState(false);
        hud->MoveToCoverUI();
    }
}

void CameraController::MoveToCoverSlowMo() {
    if (Hero* hero = Hero::Instance()) hero->MoveToCover();
    isInCover = true;
}

void CameraController::Awake() { engine::Singleton<IAimingCamera>::ClaimForScene(*this); }

void CameraController::OnEnable() {
    // The callback holds a Ref and resolves it when the event fires, so it tests for a missing rig
    // first.
    winPause = engine::ScopedSubscription(LevelFlow::WinPauseStarted(), [self = engine::Ref<CameraController>(this)] {
        // Only the tank, seen through a rig that has its camera, goes back into cover at the win.
        CameraController* rig = self.Get();
        if (rig != nullptr && rig->mainCamera && ILevelHero::IsTankLevel()) rig->MoveToCoverSlowMo();
    });
}

void CameraController::OnDisable() { winPause.Reset(); }

void CameraController::OnDestroy() { engine::Singleton<IAimingCamera>::Release(*this); }
