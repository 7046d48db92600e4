#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Keeps its object turned towards a target, offset by a fixed rotation, optionally easing
// towards it and holding chosen Euler axes at their starting angles.
class RotateTo : public engine::Behaviour {
public:
    static constexpr float MinSqrDistance = 0.0001f; // closer than 0.01 units it holds still

    engine::Ref<engine::Transform> target;
    engine::Vector3 rotationOffset; // Euler degrees
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;
    float rotationSpeed = 0.0f; // spherical interpolation factor per second; 0 or less snaps

    ENGINE_COMPONENT(RotateTo, target, rotationOffset, freezeX, freezeY, freezeZ, rotationSpeed)

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] engine::Quaternion Freeze(engine::Quaternion rotation) const;

    engine::Quaternion offsetRotation_;
    engine::Quaternion initialRotation_;
};
