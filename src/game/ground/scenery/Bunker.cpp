/*
 * Swaps a bunker to its broken model on the first hit and then frees the pieces close to the hit
 * point. HitBunker stores that point for HitCoroutine, which reads it once the frame has ended.
 */
#include "game/ground/scenery/Bunker.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/level/GameLayers.h"

void Bunker::Start() {
    engine::GameObject* broken = brknObjct.Get();
    if (broken == nullptr) return;
    // Also while the broken model is still hidden: it shows only once hit.
    for (engine::BoxCollider* box : broken->GetComponentsInChildren<engine::BoxCollider>(true)) {
        // A side of 1.0 becomes 0.6. Boxes that are switched off keep their size.
        if (box->enabled()) box->SetSize(box->size() * colliderShrink);
    }
}

void Bunker::HitBunker(engine::Vector3 at) {
    // The first hit wins; later ones neither move hitPoint nor free more pieces.
    if (isbrkn) return;
    if (engine::GameObject* whole = objct.Get()) whole->SetActive(false);
    if (engine::GameObject* broken = brknObjct.Get()) broken->SetActive(true);
    isbrkn = true;
    hitPoint = at;
    StartCoroutine(HitCoroutine());
}

engine::Routine Bunker::HitCoroutine() {
    // The broken model was switched on only this frame, so the search for its colliders waits
    // until the frame is over.
    co_await engine::WaitForEndOfFrame{};
    std::vector<engine::Ref<engine::Collider>> found;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(hitPoint, looseRadius)) found.emplace_back(collider);
    for (const auto& entry : found) {
        engine::Collider* collider = entry.Get();
        if (collider == nullptr || collider->gameObject()->layer() != GameLayers::ExplosionInteraction) continue;
        auto* body = collider->gameObject()->GetComponent<engine::Rigidbody>();
        if (body == nullptr || !body->isKinematic()) continue;
        // Has to come before the body is released: a moving body cannot use a mesh collider that
        // is not convex.
        if (auto* mesh = collider->gameObject()->GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
        body->SetIsKinematic(false);
    }
    co_await engine::WaitForFixedUpdate{};
}
