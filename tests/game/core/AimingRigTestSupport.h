#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "game/core/level/IAimingCamera.h"

namespace aimingtest {

// The level's aiming camera as the game core sees it, without the hero's rig.
class AimingRig final : public engine::Behaviour, public IAimingCamera {
public:
    void Awake() override { (void)engine::Singleton<IAimingCamera>::ClaimForScene(*this); }
    [[nodiscard]] engine::Camera* MainCamera() const override { return mainCamera.Get(); }
    engine::Ref<engine::Camera> mainCamera;
};

} // namespace aimingtest
