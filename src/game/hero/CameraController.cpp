#include "game/hero/CameraController.h"

#include "engine/core/Singleton.h"
#include "game/core/level/LevelFlow.h"

CameraController* CameraController::Instance() {
    return dynamic_cast<CameraController*>(engine::Singleton<IAimingCamera>::Get());
}

void CameraController::MoveToCoverSlowMo() { isInCover = true; }

void CameraController::Awake() { engine::Singleton<IAimingCamera>::ClaimForScene(*this); }

void CameraController::OnEnable() {
    winPause = engine::ScopedSubscription(LevelFlow::WinPauseStarted(), [self = engine::Ref<CameraController>(this)] {
        // Only a rig that has its camera takes part in the win's zoom-out.
        CameraController* rig = self.Get();
        if (rig != nullptr && rig->mainCamera) rig->MoveToCoverSlowMo();
    });
}

void CameraController::OnDisable() { winPause.Reset(); }

void CameraController::OnDestroy() { engine::Singleton<IAimingCamera>::Release(*this); }
