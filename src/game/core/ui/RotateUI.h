#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// Spins an interface icon about its z axis.
class RotateUI : public engine::Behaviour {
public:
    float rotateSpeed = 1.0f; // degrees per second
    bool roteteClockwise = true;
    bool rotate = true;

    ENGINE_COMPONENT(RotateUI, rotateSpeed, roteteClockwise, rotate)

    void Update() override;
};
