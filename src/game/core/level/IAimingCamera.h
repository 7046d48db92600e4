#pragma once

namespace engine {
class Camera;
}

// The tank mode's aiming camera as the game core sees it: the hero's camera rig implements it
// (CameraController) and claims it for its level; the core's floating numbers, labels and warm-ups
// read its main camera, and the level end zooms it out. It takes the tank back into cover at the
// win pause on its own (LevelFlow::WinPauseStarted).
class IAimingCamera {
public:
    virtual ~IAimingCamera() = default;

    // The level's aiming camera; null outside a tank-mode level and once its scene has ended.
    [[nodiscard]] static IAimingCamera* Current();
    // The main camera of the level, for this call only; null while the rig has none.
    [[nodiscard]] static engine::Camera* CurrentMainCamera();

    [[nodiscard]] virtual engine::Camera* MainCamera() const = 0;
};
