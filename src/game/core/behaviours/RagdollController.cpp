/*
 * Keeps the physics bodies below the object kinematic from Start on. The operation registered
 * under "EnablePhysics" disables the animator first and only then releases the bodies, so the two
 * don't drive the same bones.
 */
#include "game/core/behaviours/RagdollController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

RagdollController::RagdollController() { RegisterOperation("EnablePhysics", [this] { EnablePhysics(); }); }

void RagdollController::Start() { SetKinematic(true); }

void RagdollController::EnablePhysics() {
    // The animator would pull the bodies back into its pose every frame.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    SetKinematic(false);
}

void RagdollController::SetKinematic(bool kinematic) const {
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) body->SetIsKinematic(kinematic);
}
