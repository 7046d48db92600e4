/*
 * Awake folds axis and direction into one signed unit vector, so later changes to either field
 * have no effect; Update turns by it, 1.2 degrees for a 0.02 s frame at speed 60.
 */
#include "game/core/behaviours/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateObject::Awake() {
    const float sign = static_cast<float>(static_cast<int>(direction));
    rotationVector = engine::Vector3::zero;
    switch (axis) {
    case RotationAxis::X: rotationVector.x = sign; break;
    case RotationAxis::Y: rotationVector.y = sign; break;
    case RotationAxis::Z: rotationVector.z = sign; break;
    }
}

void RotateObject::Update() { transform()->Rotate(rotationVector * (speed * engine::Time::deltaTime()), engine::Space::Self); }
