#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// Turns its object by a fixed angle every frame about one of its own axes; the turn is per frame,
// not per second, so it spins faster at higher frame rates.
class TwistObject : public engine::Behaviour {
public:
    enum class DirectionRotation { right = 0, left = 1 };
    enum class Axis { x = 0, y = 1, z = 2 };

    DirectionRotation directionRotation = DirectionRotation::right;
    Axis axis = Axis::y;
    float speedRotation = 20.0f; // degrees per frame
    float speed = 0.0f;          // the signed turn of this frame: + for left, - for right

    ENGINE_COMPONENT(TwistObject, directionRotation, axis, speedRotation, speed)

    void Update() override;
};
