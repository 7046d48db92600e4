#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

// Keeps a screen element at the height of a world object, on the left edge of the screen.
// Nothing moves while the world object, the element or the camera is missing.
class Label : public engine::Behaviour {
public:
    static constexpr float LeftEdgeViewportX = 0.02f;
    static constexpr float MoveThreshold = 0.00001f; // units: closer than this it stays put

    engine::Ref<engine::Transform> labelPosWorld; // the world object followed
    engine::Ref<engine::Transform> UI_Element;    // the screen element moved
    engine::Vector3 offsetLabel;                  // screen units added to the point
    engine::Ref<engine::Camera> mainCamera;       // taken from the aiming camera at start

    ENGINE_COMPONENT(Label, labelPosWorld, UI_Element, offsetLabel)

    // Lifecycle
    void Start() override;
    void LateUpdate() override;
};
