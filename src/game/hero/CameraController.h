#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"

// The aiming camera of a level: the camera rig that peeks out of cover, aims and fires. It is
// the per-level singleton through which scene components find the level's main camera.
//
// Game core components (hit numbers, labels, the camera shake) reach Instance() and mainCamera
// from a library below this one, so those two stay inline in this header. The game core's
// level-end check also calls MoveToCoverSlowMo; it is virtual so that the call keeps linking once
// the full version moves to this library's own source file.
class CameraController : public engine::Behaviour {
public:
    ENGINE_COMPONENT(CameraController, mainCamera, mainShakePower, houseShakePower, hitHeroShakePower)

    // The level's camera rig; null outside a level and once its scene has ended.
    [[nodiscard]] static CameraController* Instance() { return instance.Get(); }

    // The level's main camera; read by enemies, projectiles and UI.
    engine::Ref<engine::Camera> mainCamera;
    // The tank is in (or going into) cover: enemies then aim at the miss points.
    bool isInCover = false;
    // Scale factors of the camera shakes: the hero's shots, broken buildings, hits on the hero.
    float mainShakePower = 1.0f;
    float houseShakePower = 1.0f;
    float hitHeroShakePower = 1.0f;

    // The last enemy died in tank mode: the tank goes back into cover, without sound, state,
    // zoom or HUD change (the game core zooms the camera itself).
    virtual void MoveToCoverSlowMo() { isInCover = true; }

    // Lifecycle
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

private:
    static inline engine::Ref<CameraController> instance;
};
