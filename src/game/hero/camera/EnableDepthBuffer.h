#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"

// Switches on the camera's depth texture, which the water's look reads. The lake puts it on the
// level's camera; one put on a camera by hand complains every frame.
class EnableDepthBuffer : public engine::Behaviour {
public:
    bool isAddByWater = false;
    engine::Ref<engine::Camera> cam; // found on its own object when not set
    ENGINE_COMPONENT(EnableDepthBuffer, isAddByWater, cam)

    [[nodiscard]] bool IsAddByWater() const { return isAddByWater; }
    void SetIsAddByWater(bool value) { isAddByWater = value; }

    // Lifecycle
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};
