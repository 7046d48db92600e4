#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"

// A marker with no behaviour of its own: the aiming camera measures its distance to the scene
// object named "FovHelper" to work out its aiming field of view. The fields are kept for scene data.
class FovHelper : public engine::Behaviour {
public:
    bool isOn = true;
    float fovOut = 26.0f;       // degrees
    float fovCorrector = 2.27f;
    float _fovIn = 0.0f;        // degrees
    float _fovOut = 0.0f;       // degrees
    engine::Ref<engine::Camera> cameraMain;
    bool debugOn = false;

    ENGINE_COMPONENT(FovHelper, isOn, fovOut, fovCorrector, _fovIn, _fovOut, cameraMain, debugOn)
};
