#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A marker that scene data places; it has no behaviour.
class CameraControll : public engine::Behaviour {
public:
    ENGINE_COMPONENT(CameraControll)
};
