#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"

// Steps one leg of a many-legged walker. The leg's target (this object) stays planted while the
// body moves; once its probe `moveCube` is `moveDistance` away, the leg steps to it (the probe is
// first set on the `sphere` surface), and the step ends within `moveStoppingDistance`. No step
// begins while the opposite leg steps.
class SpiderConstraintController : public engine::Behaviour {
public:
    static constexpr float stepLift = 0.2f;
    static constexpr float restFactor = 3.0f; // the pull back to the planted point is three times a step's

    engine::Ref<engine::GameObject> moveCube; // the probe that moves with the body
    float legMoveSpeed = 7.0f;
    float moveDistance = 0.7f;
    float moveStoppingDistance = 0.4f;
    engine::Ref<SpiderConstraintController> oppsiteLeg;
    engine::Ref<engine::SphereCollider> sphere; // where the probe lands when a step begins
    ENGINE_COMPONENT(SpiderConstraintController, moveCube, legMoveSpeed, moveDistance, moveStoppingDistance, oppsiteLeg, sphere)

    engine::Vector3 originalPosition; // where the target rests
    bool isMoving = false;            // stepping, as the opposite leg reads it
    bool moving = false;              // a step is under way
    engine::Ref<engine::Transform> center; // the target's parent

    [[nodiscard]] bool isItMoving() const { return isMoving; }

    void Start() override;
    void Update() override;

private:
    void Step(float a, float dt);
};
