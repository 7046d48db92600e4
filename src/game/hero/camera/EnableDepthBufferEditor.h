#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"

// A scene component that only holds a camera and a flag for the level editor; the game reads
// neither.
class EnableDepthBufferEditor : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    bool depthBuffer = false;
    ENGINE_COMPONENT(EnableDepthBufferEditor, cam, depthBuffer)
};
