#include "game/ground/scenery/SenseBomb.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/hero/contracts/IDestructibleObject.h"

void SenseBomb::Update() {
    const engine::GameObject* tank = tankToCheck.Get();
    if (tank == nullptr) return;
    if (engine::Vector3::Distance(tank->transform()->position(), transform()->position()) < senseDistance) Boom();
}

void SenseBomb::Boom() {
    if (isBoom) return;
    isBoom = true;
    // A prop with several colliders in the sphere takes the hit once: its own once-per-frame rule.
    std::vector<engine::Ref<engine::Collider>> found;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(transform()->position(), radius)) found.emplace_back(collider);
    for (const auto& entry : found) {
        const engine::Collider* collider = entry.Get(); // a prop broken by an earlier hit may have taken it
        if (collider == nullptr) continue;
        if (auto* prop = collider->gameObject()->GetComponentInParent<IDestructibleObject>()) prop->HitObject(propDamage, true, power);
    }
    engine::Object::Destroy(gameObject());
}
