/*
 * Holds the rigidbodies of this object and its children kinematic from Start until EnablePhysics,
 * called directly or through the operation of that name, releases them.
 */
#include "game/core/RagdollController.h"

#include "engine/physics/Rigidbody.h"

RagdollController::RagdollController() { RegisterOperation("EnablePhysics", [this] { EnablePhysics(); }); }

void RagdollController::Start() { SetKinematic(true); }

void RagdollController::EnablePhysics() { SetKinematic(false); }

void RagdollController::SetKinematic(bool kinematic) const {
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) body->SetIsKinematic(kinematic);
}
