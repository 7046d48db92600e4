/*
 * Turns a posed soldier figure into a ragdoll. KillSoldier runs the steps in order: animation off,
 * a new parent, limbs released by SetKinematic, then the root bone listed as debris by
 * AddToBrokenParts.
 */
#include "game/ground/enemies/IdleSoldier.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/hero/level/LevelContainer.h"

void IdleSoldier::KillSoldier() {
    // The animator goes first, since a running one would keep writing the bones' poses over what
    // the physics does to them.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (LevelContainer* container = LevelContainer::Instance()) transform()->SetParent(container->transform());
    SetKinematic(false);
    AddToBrokenParts();
}

void IdleSoldier::SetKinematic(bool newValue) {
    const engine::Vector3 forward = transform()->forward();
    transform()->SetPosition(transform()->position() + forward);
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        // A body on the figure's root object is left out, as is a collider there; the changes go
        // to the objects below it.
        if (body->gameObject() == gameObject()) continue;
        body->SetIsKinematic(newValue);
        body->AddForce(forward * throwImpulse, engine::ForceMode::Impulse);
    }
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->gameObject() == gameObject()) continue;
        const bool restsWhenHeld = dynamic_cast<engine::BoxCollider*>(collider) != nullptr || dynamic_cast<engine::SphereCollider*>(collider) != nullptr;
        const bool capsule = dynamic_cast<engine::CapsuleCollider*>(collider) != nullptr;
        if (newValue && restsWhenHeld) collider->SetEnabled(false);
        // Capsule colliders are switched on for the fall but not off for holding. A collider of
        // another kind keeps its setting both ways.
        if (!newValue && (restsWhenHeld || capsule)) collider->SetEnabled(true);
    }
}

void IdleSoldier::AddToBrokenParts() {
    engine::Transform* rig = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    engine::Transform* bone = rig != nullptr && rig->childCount() > 0 ? rig->GetChild(0) : nullptr;
    if (bone != nullptr) LevelContainer::partsList.push_back({bone->gameObject(), engine::Time::time()});
}
