/*
 * ExplosionHit finds the colliders in a sphere and passes the blast to whatever game object each
 * belongs to: barrels, props, soldiers, tanks and breakable walls. Colliders on the interaction
 * layer are first freed and pushed by LetLooseAndPush. The branches are independent, so one
 * collider can trigger several of them. The camera shake is separate and has to be asked for
 * through ShakeTankExplosion.
 */
#include "game/ground/ExplosionHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/CamShake.h"
#include "game/hero/Damage.h"
#include "game/hero/Hero.h"
#include "game/hero/IDestructibleObject.h"
#include "game/hero/IEnemyTank.h"
#include "game/hero/IExplosion.h"
#include "game/hero/IExplosiveBarrel.h"
#include "game/hero/ISoldier.h"
#include "game/hero/LevelContainer.h"
#include "game/hero/WallDemolition.h"

namespace {

constexpr const char* kDebrisTag = "BrknParts";

} // namespace

void ExplosionHelper::LetLooseAndPush(engine::Collider& collider, engine::Vector3 center) {
    engine::GameObject* object = collider.gameObject();
    if (auto* barrel = object->GetComponentInParent<IExplosiveBarrel>()) barrel->startExolosiv();
    // Only a kinematic body on the collider's own object is let loose; a body that already moves
    // goes straight to the push.
    if (auto* own = object->GetComponent<engine::Rigidbody>(); own != nullptr && own->isKinematic()) {
        // Made convex before the body turns dynamic, since physics engines commonly do not
        // simulate concave meshes on moving bodies.
        if (auto* mesh = object->GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
        if (object->CompareTag(kDebrisTag)) {
            LevelContainer::AddBrokenPart(object);
            own->SetMass(LevelContainer::debrisMass);
            own->SetDrag(debrisDrag);
            const LevelContainer* container = LevelContainer::Instance();
            if (engine::GameObject* parts = container != nullptr ? container->PartsContainer() : nullptr)
                object->transform()->SetParent(parts->transform(), true);
        }
        own->SetIsKinematic(false);
    }
    // The search includes parents, so a collider without a body of its own pushes the one above
    // it.
    auto* body = object->GetComponentInParent<engine::Rigidbody>();
    if (body == nullptr) return;
    // A soldier's body is pushed only when more than ragdollSettleSeconds have passed since its
    // death; at exactly that time it is still left alone.
    if (const auto* soldier = object->GetComponentInParent<ISoldier>();
        soldier != nullptr && !(engine::Time::time() - soldier->TimeOfDeath() > ragdollSettleSeconds))
        return;
    body->AddExplosionForce(pushForce, center, pushRadius, pushUpwards, engine::ForceMode::Impulse);
}

void ExplosionHelper::ExplosionHit(float exRadius, engine::Vector3 exPosition, int hitValue) {
    // The handlers below can destroy objects whose colliders are still waiting in the list.
    // Holding Refs turns those entries into null, and the loop skips them.
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(exPosition, exRadius)) colliders.emplace_back(collider);
    engine::RaycastHit record;
    record.point = exPosition;
    const int tankDamage = Damage::Half(hitValue);
    // A tank with several colliders in the sphere must take the damage once, so tanks already hit
    // are remembered here. Props, soldiers and IExplosion targets have no such list and are called
    // for each of their colliders.
    std::vector<engine::Ref<engine::Component>> hitTanks;
    bool demolished = false;
    for (const auto& entry : colliders) {
        engine::Collider* collider = entry.Get();
        if (collider == nullptr) continue;
        engine::GameObject* object = collider->gameObject();
        if (object->layer() == GameLayers::ExplosionInteraction) LetLooseAndPush(*collider, exPosition);
        if (auto* prop = object->GetComponentInParent<IDestructibleObject>()) prop->HitObject(hitValue, true, propPower);
        if (auto* target = object->GetComponentInParent<IExplosion>()) target->HitByBullet(record, hitValue);
        // Pieces already on the BrknParts layer are not cut again.
        if (auto* option = object->GetComponentInParent<engine::ExploderOption>();
            option != nullptr && option->gameObject()->layer() != GameLayers::BrknParts)
            (void)WallDemolition::CutExploderObject(*option);
        if (auto* tank = object->GetComponentInParent<IEnemyTank>()) {
            // The interface is cast to its component so that a Ref can hold it and the same tank
            // is recognised by address.
            auto* component = dynamic_cast<engine::Component*>(tank);
            if (component != nullptr &&
                std::none_of(hitTanks.begin(), hitTanks.end(), [component](const auto& t) { return t.Get() == component; })) {
                hitTanks.emplace_back(component);
                tank->Hit(tankDamage, engine::RaycastHit{});
            }
        }
        if (auto* soldier = object->GetComponentInParent<ISoldier>()) soldier->HitByBullet(record, hitValue);
        // At most one demolition piece is struck per explosion, the first in overlap order. The
        // flag ends only this last step; the damage above still reaches the remaining colliders.
        if (demolished) continue;
        if (engine::DemolitionRigid* piece = WallDemolition::PieceOf(*collider)) {
            ImpactHit(*piece, record);
            demolished = true;
        }
    }
}

void ExplosionHelper::ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit) {
    // The blast has no surface of its own, so straight up serves as the direction at the hit
    // point.
    WallDemolition::ImpactHit(rigid, hit, {hit.point, engine::Vector3::up, true});
}

void ExplosionHelper::UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject) {
    WallDemolition::UpdateFragmentCrushMaterial(explodeObject);
}

// Falls in a straight line from 3 at distance 0 to 0.5 at 100 and stays there: distance 40 gives 3
// - 2.5 * 0.4 = 2.
float ExplosionHelper::ShakeFactor(float distance) { return 3.0f - 2.5f * std::min(0.01f * distance, 1.0f); }

void ExplosionHelper::ShakeTankExplosion(const engine::Transform& explosionPos) {
    const Hero* hero = Hero::Instance();
    CamShake* shake = CamShake::Instance();
    if (hero == nullptr || shake == nullptr) return;
    // The distance is measured to the hero, not to the camera. At 40 units k is 2, which makes the
    // first scaled vector below (1, 1, 2).
    const float k = ShakeFactor(engine::Vector3::Distance(explosionPos.position(), hero->transform()->position()));
    const engine::Vector3 none = engine::Vector3::zero;
    shake->ShakeShoot(none, none, none, {0.5f * k, 0.5f * k, k}, {20.0f, 20.0f, 20.0f}, {0.3f, 0.3f, 0.6f}, true);
}
