/*
 * Copies a camera's rotation, not its position, each frame; without a camera the object keeps its
 * rotation.
 */
#include "game/core/behaviours/CameraFacingBeh.h"

#include "engine/core/Transform.h"

void CameraFacingBeh::Start() {
    if (camera.IsNull()) camera = engine::Camera::main();
}

void CameraFacingBeh::Update() {
    const engine::Camera* facing = camera.Get();
    if (facing == nullptr) return;
    transform()->SetRotation(facing->transform()->rotation());
}
