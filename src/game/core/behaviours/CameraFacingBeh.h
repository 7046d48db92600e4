#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"

// A billboard: the object takes the camera's rotation every frame.
class CameraFacingBeh : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera; // the main camera when not set

    ENGINE_COMPONENT(CameraFacingBeh, camera)

    void Start() override;
    void Update() override;
};
