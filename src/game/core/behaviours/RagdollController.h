#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// Holds a ragdoll still until it is let go: every rigid body below it stays kinematic until
// EnablePhysics (bound in scene data) hands them to the solver.
class RagdollController : public engine::Behaviour {
public:
    ENGINE_COMPONENT(RagdollController)

    // Turns the object's animator off and makes every rigid body below this object dynamic.
    void EnablePhysics();

    RagdollController();
    void Start() override;

private:
    void SetKinematic(bool kinematic) const;
};
