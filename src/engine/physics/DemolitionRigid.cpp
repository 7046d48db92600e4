/*
 * Drives a wall piece through the kinematic and gravity settings of its Rigidbody. Awake applies
 * the starting state, Start adds the sleep, and Activate turns a held piece dynamic.
 * DemolishCluster uses ShardOf to find the shards hit and gives each its own body.
 */
#include "engine/physics/DemolitionRigid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void DemolitionRigid::Awake() {
    // ApplyState gives up on the body when there is none, so the Rigidbody has to be added first.
    if (GetComponent<Rigidbody>() == nullptr) gameObject()->AddComponent<Rigidbody>();
    ApplyState(simulationType);
}

void DemolitionRigid::Start() {
    // A body can only be put to sleep once it is in the physics world.
    if (state_ != SimulationType::Sleeping) return;
    if (Rigidbody* rigidbody = body()) rigidbody->Sleep();
}

Rigidbody* DemolitionRigid::body() const { return GetComponent<Rigidbody>(); }

bool DemolitionRigid::Activate() {
    // A dynamic or sleeping piece returns false here and is not woken.
    if (!IsInactiveOrKinematic()) return false;
    ApplyState(SimulationType::Dynamic);
    if (Rigidbody* rigidbody = body()) rigidbody->WakeUp();
    return true;
}

std::vector<DemolitionRigid*> DemolitionRigid::DemolishCluster(const std::vector<Collider*>& colliders) {
    std::vector<DemolitionRigid*> pieces;
    if (objectType != ObjectType::ConnectedCluster) return pieces;
    std::vector<GameObject*> shards;
    for (const Collider* collider : colliders) {
        GameObject* shard = collider != nullptr ? ShardOf(*collider) : nullptr;
        // Several colliders may share a shard: three colliders on two shards give two pieces, in
        // the order first met.
        if (shard != nullptr && std::find(shards.begin(), shards.end(), shard) == shards.end()) shards.push_back(shard);
    }
    Transform* beside = transform()->parent();
    for (GameObject* shard : shards) {
        shard->transform()->SetParent(beside, true);
        if (shard->GetComponent<Rigidbody>() == nullptr) shard->AddComponent<Rigidbody>();
        auto* piece = shard->AddComponent<DemolitionRigid>();
        piece->simulationType = SimulationType::Dynamic;
        // Applied directly, so the piece's state is Dynamic whatever state it held before.
        piece->ApplyState(SimulationType::Dynamic);
        pieces.push_back(piece);
    }
    return pieces;
}

void DemolitionRigid::ApplyState(SimulationType state) {
    state_ = state;
    Rigidbody* rigidbody = body();
    if (rigidbody == nullptr) return;
    // Sleeping counts as moving: gravity stays on, and only Start puts the body to rest.
    const bool still = state == SimulationType::Inactive || state == SimulationType::Kinematic;
    rigidbody->SetIsKinematic(still);
    rigidbody->SetUseGravity(!still);
}

GameObject* DemolitionRigid::ShardOf(const Collider& collider) const {
    // A shard is the child of the cluster's object that holds the collider; the cluster's own
    // colliders are not shards.
    for (GameObject* object = collider.gameObject(); object != nullptr; object = object->parent()) {
        // A collider that moves with another body than the cluster's yields no shard.
        if (object->parent() == gameObject()) return collider.attachedRigidbody() == body() ? object : nullptr;
    }
    return nullptr;
}

} // namespace engine
