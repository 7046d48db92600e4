#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

// Turns its object steadily about one of its own axes (the base's laboratory holds one).
class RotateObject : public engine::Behaviour {
public:
    enum class RotationDirection { Right = 1, Left = -1 };
    enum class RotationAxis { X = 0, Y = 1, Z = 2 };

    RotationDirection direction = RotationDirection::Right;
    RotationAxis axis = RotationAxis::Y;
    float speed = 60.0f;            // degrees per second
    engine::Vector3 rotationVector; // +1 or -1 on the chosen axis, set when created

    ENGINE_COMPONENT(RotateObject, direction, axis, speed, rotationVector)

    // Properties
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    [[nodiscard]] engine::Vector3 RotationVector() const { return rotationVector; }
    void SetRotationVector(engine::Vector3 value) { rotationVector = value; }

    // Lifecycle
    void Awake() override;
    void Update() override;
};
