#pragma once
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"
#include "game/core/level/IAimingCamera.h"

// The aiming camera of a level: the camera rig that peeks out of cover, aims and fires. It is
// the per-level singleton through which scene components find the level's main camera, and the
// game core's aiming camera (IAimingCamera).
class CameraController : public engine::Behaviour, public IAimingCamera {
public:
    ENGINE_COMPONENT(CameraController, mainCamera, mainShakePower, houseShakePower, hitHeroShakePower)

    // The level's camera rig; null outside a level and once its scene has ended.
    [[nodiscard]] static CameraController* Instance();

    // The level's main camera; read by enemies, projectiles and UI.
    engine::Ref<engine::Camera> mainCamera;
    // The tank is in (or going into) cover: enemies then aim at the miss points.
    bool isInCover = false;
    // Scale factors of the camera shakes: the hero's shots, broken buildings, hits on the hero.
    float mainShakePower = 1.0f;
    float houseShakePower = 1.0f;
    float hitHeroShakePower = 1.0f;

    // Back into cover: the tank's cover pose, the scope's exit button off and the scope view left.
    // Ignored once the level is won (PreWin).
    void MoveToCover();
    // The last enemy died in tank mode: the tank goes back into cover, without sound, state,
    // zoom or HUD change (the game core zooms the camera itself).
    void MoveToCoverSlowMo();

    // The game core's view
    [[nodiscard]] engine::Camera* MainCamera() const override { return mainCamera.Get(); }

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ScopedSubscription winPause; // back into cover when the level's last enemy is gone
};
