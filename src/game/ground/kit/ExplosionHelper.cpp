/*
 * Runs an explosion through what it reaches: one sphere query gives the colliders, and each is
 * offered in turn to the handlers found on its object or above it. Two things are remembered
 * across that loop, the tanks already hurt and whether a wall has come down. Wall work is passed
 * on to WallDemolition, and the camera shake is a separate call that ExplosionHit does not make.
 */
#include "game/ground/kit/ExplosionHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/contracts/IDestructibleObject.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/contracts/IExplosion.h"
#include "game/hero/contracts/ISoldier.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/ShotImpact.h"
#include "game/hero/shots/WallDemolition.h"

void ExplosionHelper::ExplosionHit(float exRadius, engine::Vector3 exPosition, int hitValue) {
    // Held as Refs because handling one collider may destroy others from the same query; those
    // read back as null in the loop and are skipped.
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(exPosition, exRadius)) colliders.emplace_back(collider);
    engine::RaycastHit record;
    record.point = exPosition;
    const int tankDamage = Damage::Half(hitValue);
    std::vector<engine::Ref<engine::Component>> hitTanks;
    bool demolished = false;
    for (const auto& entry : colliders) {
        engine::Collider* collider = entry.Get();
        if (collider == nullptr) continue;
        engine::GameObject* object = collider->gameObject();
        if (object->layer() == GameLayers::ExplosionInteraction) ShotImpact::LetLooseAndPush(*collider, exPosition);
        if (auto* prop = object->GetComponentInParent<IDestructibleObject>()) prop->HitObject(hitValue, true, propPower);
        if (auto* target = object->GetComponentInParent<IExplosion>()) target->HitByBullet(record, hitValue);
        if (auto* option = object->GetComponentInParent<engine::ExploderOption>();
            option != nullptr && option->gameObject()->layer() != GameLayers::BrknParts)
            (void)WallDemolition::CutExploderObject(*option);
        if (auto* tank = object->GetComponentInParent<IEnemyTank>()) {
            // The interface pointer is cast to its component so that a Ref can remember it. A tank
            // made of several colliders turns up once for each, and the list lets only the first
            // hurt it: three colliders in the sphere still cost one `tankDamage`.
            auto* component = dynamic_cast<engine::Component*>(tank);
            if (component != nullptr &&
                std::none_of(hitTanks.begin(), hitTanks.end(), [component](const auto& t) { return t.Get() == component; })) {
                hitTanks.emplace_back(component);
                tank->Hit(tankDamage, engine::RaycastHit{});
            }
        }
        if (auto* soldier = object->GetComponentInParent<ISoldier>()) soldier->HitByBullet(record, hitValue);
        // Has to stay below the damage steps: once a wall is down this skips the rest of the body
        // for later colliders, which have taken their damage by then.
        if (demolished) continue;
        if (engine::DemolitionRigid* piece = WallDemolition::PieceOf(*collider)) {
            ImpactHit(*piece, record);
            demolished = true;
        }
    }
}

void ExplosionHelper::ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit) {
    WallDemolition::ImpactHit(rigid, hit, {hit.point, engine::Vector3::up, true});
}

void ExplosionHelper::UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject) {
    WallDemolition::UpdateFragmentCrushMaterial(explodeObject);
}

// The min caps the fall-off. At 40 units 0.01 * 40 is 0.4, so k = 3 - 1 = 2; at 250 the capped 1
// gives 0.5, where the bare product would make k negative.
float ExplosionHelper::ShakeFactor(float distance) { return 3.0f - 2.5f * std::min(0.01f * distance, 1.0f); }

void ExplosionHelper::ShakeTankExplosion(const engine::Transform& explosionPos) {
    const Hero* hero = Hero::Instance();
    CamShake* shake = CamShake::Instance();
    if (hero == nullptr || shake == nullptr) return;
    const float k = ShakeFactor(engine::Vector3::Distance(explosionPos.position(), hero->transform()->position()));
    const engine::Vector3 none = engine::Vector3::zero;
    // The first three vectors are zero, so only the rotation shakes. With k = 2 its power is (1,
    // 1, 2).
    shake->ShakeShoot(none, none, none, {0.5f * k, 0.5f * k, k}, {20.0f, 20.0f, 20.0f}, {0.3f, 0.3f, 0.6f}, true);
}
