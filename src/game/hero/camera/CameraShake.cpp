/*
 * Shakes the transform above the main camera, one shake at a time: the flag goes up before the
 * tween starts and comes down in its kill callback, and a request that arrives in between is
 * dropped, vibration included.
 */
#include "game/hero/camera/CameraShake.h"

#include "engine/base/Vibration.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/level/GameManager.h"
#include "game/hero/camera/CameraController.h"

namespace {

engine::Transform* CameraRig() {
    const CameraController* controller = CameraController::Instance();
    const engine::Camera* camera = controller != nullptr ? controller->mainCamera.Get() : nullptr;
    return camera != nullptr ? camera->transform()->parent() : nullptr;
}

} // namespace

void CameraShake::OnEnable() { shaking = false; }

// The vibration service is made on first use; touching it here keeps that off the first shake.
void CameraShake::Start() { (void)engine::Vibration::Current(); }

void CameraShake::Shakel(bool minVibro, float duration, float strength) {
    if (shaking) return;
    engine::Transform* rig = CameraRig();
    if (rig == nullptr) return;
    shaking = true;
    // The tween runs on the rig and may outlast this component, so the callback tests a Ref
    // instead of using a bare `this`.
    const engine::Ref<CameraShake> self(this);
    engine::DOShakePosition(rig, duration, strength, Vibrato, Randomness, true).OnKill([self] {
        if (CameraShake* shake = self.Get()) shake->shaking = false;
    });
    GameManager::Vibrate(minVibro);
}
