/*
 * Turns the object into a burning, scattered wreck on its first hit, whatever the damage.
 * HitByBullet sets fire to it, removes its own box collider and gives the parts bodies at once;
 * ExplosionEffect then pushes them in a later physics step and hands them to the level's parts
 * list.
 */
#include "game/ground/enemies/DestroyJeep.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/GameManager.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/ground/enemies/Jeep.h"
#include "game/hero/level/LevelContainer.h"

void DestroyJeep::HitByBullet(const engine::RaycastHit& hit, int /*damage*/) {
    if (isHit) return;
    isHit = true;
    Jeep::Burn(*gameObject(), crashTankMaterial.Get());
    Jeep::Boom(*transform());
    if (auto* own = GetComponent<engine::BoxCollider>()) engine::Object::Destroy(own);
    const float mass = Jeep::PartMass(1030.0f, 330.0f);
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // A part already marked for destruction can still turn up in this search, and needs no
        // body.
        if (renderer->IsPendingDestroy()) continue;
        (void)Jeep::PartBody(*renderer->gameObject(), mass, 0.5f);
    }
    StartCoroutine(ExplosionEffect(hit.point));
}

engine::Routine DestroyJeep::ExplosionEffect(engine::Vector3 explosionCenter) {
    co_await engine::WaitForFixedUpdate{};
    // The push must come before the parts are moved below, because this search finds only bodies
    // still under this object.
    for (engine::Rigidbody* rb : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        rb->AddExplosionForce(400.0f, explosionCenter, 2.0f, 0.0f, engine::ForceMode::Impulse);
    }
    LevelContainer* level = LevelContainer::Instance();
    engine::GameObject* parts = level != nullptr ? level->partsContainer.Get() : nullptr;
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject* part = renderer->gameObject();
        // Listed with the current time even when there is no container to move the part to.
        LevelContainer::partsList.push_back({part, engine::Time::time()});
        if (parts != nullptr) part->transform()->SetParent(parts->transform(), true);
    }
}
