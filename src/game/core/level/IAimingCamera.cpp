/*
 * Asks the engine's singleton slot for the camera rig on every call, so nothing here outlives a
 * scene.
 */
#include "game/core/level/IAimingCamera.h"

#include "engine/core/Singleton.h"

IAimingCamera* IAimingCamera::Current() { return engine::Singleton<IAimingCamera>::Get(); }

engine::Camera* IAimingCamera::CurrentMainCamera() {
    const IAimingCamera* aiming = Current();
    return aiming != nullptr ? aiming->MainCamera() : nullptr;
}
