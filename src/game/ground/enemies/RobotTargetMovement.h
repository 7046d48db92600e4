#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

// The robot's aim point while the hero hides: it sits on the targets container's
// `targetForRobot` node and walks, while the hero is in cover, from child to child of the
// container's `robotPoints`, over and over, so the beams sweep the cover.
class RobotTargetMovement : public engine::Behaviour {
public:
    engine::Vector3 targetMovePoint;
    int targetPointId = 0; // the path point it starts at
    engine::Ref<engine::GameObject> robotTarget; // the path; set at start
    float speed = 2.0f;    // units per second
    bool isMoving = true;
    ENGINE_COMPONENT(RobotTargetMovement, targetPointId, speed, isMoving)

    void Start() override;
    void Update() override;

    // One frame of the walk, whatever the cover (the frame update calls it only in cover).
    void Step(float dt);
};
