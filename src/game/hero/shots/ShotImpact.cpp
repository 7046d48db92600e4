/*
 * Turns one shot's landing into calls on whatever contracts the objects there carry. Direct walks
 * an exclusive chain, so besides the tank one kind of target answers, while Area puts each
 * collider through a series of independent tests and several may answer. Both go through
 * HitTankOnce and DemolishWall, which write the shared hitTanks and wallDemolished. Direct has to
 * run before Area: the first call decides the damage and record a tank receives, and a wall it
 * brings down keeps Area from demolishing another.
 */
#include "game/hero/shots/ShotImpact.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/contracts/IDestructibleObject.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/contracts/IExplosion.h"
#include "game/hero/contracts/IExplosiveBarrel.h"
#include "game/hero/contracts/IJetPack.h"
#include "game/hero/contracts/IRobot.h"
#include "game/hero/contracts/ISoldier.h"
#include "game/hero/contracts/IWallHealth.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/WallDemolition.h"

namespace {

constexpr const char* kDebrisTag = "BrknParts";
constexpr const char* kRobotTag = "Robot";

// The touched object: the object of the collider's body, else the collider's own.
engine::GameObject* TouchedObject(const engine::RaycastHit& hit) {
    engine::Transform* touched = hit.transform();
    return touched != nullptr ? touched->gameObject() : nullptr;
}

// The contract is cast across to the component that implements it, because a Ref needs a component
// to track. Null when the implementing object is not a component.
engine::Component* AsComponent(IEnemyTank& tank) { return dynamic_cast<engine::Component*>(&tank); }

// The body is still kinematic here; the caller releases it afterwards, so it starts to fall with
// the debris mass and drag already set. Without a parts container the object keeps its parent.
void BecomeDebris(engine::GameObject& object, engine::Rigidbody& body) {
    LevelContainer::AddBrokenPart(&object);
    body.SetMass(LevelContainer::debrisMass);
    body.SetDrag(ShotImpact::debrisDrag);
    const LevelContainer* container = LevelContainer::Instance();
    if (engine::GameObject* parts = container != nullptr ? container->PartsContainer() : nullptr)
        object.transform()->SetParent(parts->transform(), true);
}

} // namespace

ShotImpact::ShotImpact(const engine::RaycastHit& hit, Settings settings) : hit(hit), settings(settings) {}

void ShotImpact::Direct(int damage) {
    engine::GameObject* touched = TouchedObject(hit);
    const engine::Collider* collider = hit.collider.Get();
    if (touched == nullptr || collider == nullptr) return;
    // Outside the chain below, so a tank's object can also answer as one of the other targets.
    if (auto* tank = touched->GetComponentInParent<IEnemyTank>()) HitTankOnce(*tank, damage, hit);

    // The search starts at the collider's own object, not at the body's, so a contract on a part
    // below the body is found too.
    if (auto* target = collider->gameObject()->GetComponentInParent<IExplosion>()) {
        target->HitByBullet(hit, damage);
    } else if (auto* barrel = touched->GetComponent<IExplosiveBarrel>()) {
        // Only a barrel on the touched object itself counts here, whereas LetLooseAndPush also
        // searches the parents.
        barrel->startExolosiv();
    } else if (auto* prop = touched->GetComponentInParent<IDestructibleObject>()) {
        prop->HitObject(damage, true, propPower);
    } else if (auto* trooper = touched->GetComponentInParent<IJetPack>()) {
        trooper->HitByBullet(damage);
    } else if (auto* robot = touched->CompareTag(kRobotTag) ? touched->GetComponentInParent<IRobot>() : nullptr) {
        // Without the tag the pointer is null and the chain goes on to the exploder and wall
        // cases.
        robot->HitByBullet(hit, damage);
    } else if (auto* option = touched->GetComponentInParent<engine::ExploderOption>()) {
        (void)WallDemolition::CutExploderObject(*option);
    } else if (engine::DemolitionRigid* piece = WallDemolition::PieceOf(*collider)) {
        // Reached only when no exploder option was found above; an option that refuses the cut
        // still ends the chain.
        DemolishWall(*piece, damage);
    }
}

void ShotImpact::Area(engine::Vector3 center, float radius, int damage) {
    // Held as refs because a hit on one collider can destroy others later in the list; those then
    // read as null and are skipped.
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radius, engine::Physics::kAllLayers)) colliders.emplace_back(collider);
    // Tanks first reached by the blast get this empty record; the other targets get the record of
    // the direct hit.
    const engine::RaycastHit noHit;
    for (const auto& entry : colliders) {
        engine::Collider* collider = entry.Get();
        if (collider == nullptr) continue;
        engine::GameObject* object = collider->gameObject();
        if (object->layer() == GameLayers::ExplosionInteraction) LetLooseAndPush(*collider, center);
        // Only tanks are filtered for repeats: a prop with three colliders in the sphere gets
        // three calls.
        if (auto* prop = object->GetComponentInParent<IDestructibleObject>()) prop->HitObject(damage, true, propPower);
        if (auto* target = object->GetComponentInParent<IExplosion>()) target->HitByBullet(hit, damage);
        if (auto* option = object->GetComponentInParent<engine::ExploderOption>();
            option != nullptr && option->gameObject()->layer() != GameLayers::BrknParts)
            (void)WallDemolition::CutExploderObject(*option);
        if (auto* tank = object->GetComponentInParent<IEnemyTank>()) HitTankOnce(*tank, damage, noHit);
        if (auto* soldier = object->GetComponentInParent<ISoldier>()) soldier->HitByBullet(hit, damage);
        // Skips just the wall step; the remaining colliders still take their other hits.
        if (wallDemolished) continue;
        if (engine::DemolitionRigid* piece = WallDemolition::PieceOf(*collider)) DemolishWall(*piece, damage);
    }
}

void ShotImpact::HitTankOnce(IEnemyTank& tank, int damage, const engine::RaycastHit& record) {
    engine::Component* component = AsComponent(tank);
    if (component == nullptr) return;
    // With Direct(40) followed by Area at 20, a tank caught by both loses 40, not 60, since its
    // component is already listed.
    if (std::any_of(hitTanks.begin(), hitTanks.end(), [component](const auto& t) { return t.Get() == component; })) return;
    hitTanks.emplace_back(component);
    tank.Hit(damage, record);
}

// Props on the layer "Explosion interaction": a barrel goes off, a held piece falls free (loose
// debris is handed to the level container), and the body is pushed away from the blast.
void ShotImpact::LetLooseAndPush(engine::Collider& collider, engine::Vector3 center) {
    engine::GameObject* object = collider.gameObject();
    if (auto* barrel = object->GetComponentInParent<IExplosiveBarrel>()) barrel->startExolosiv();
    if (auto* own = object->GetComponent<engine::Rigidbody>(); own != nullptr && own->isKinematic()) {
        // A mesh collider has to be convex before its body can move dynamically, so this precedes
        // the release from kinematic.
        if (auto* mesh = object->GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
        if (object->CompareTag(kDebrisTag)) BecomeDebris(*object, *own);
        own->SetIsKinematic(false);
    }
    // Looked up again because the body may sit on a parent; an object's own body is found first.
    auto* body = object->GetComponentInParent<engine::Rigidbody>();
    if (body == nullptr) return;
    if (const auto* soldier = object->GetComponentInParent<ISoldier>();
        soldier != nullptr && !(engine::Time::time() - soldier->TimeOfDeath() > ragdollSettleSeconds))
        return;
    body->AddExplosionForce(pushForce, center, pushRadius, pushUpwards, engine::ForceMode::Impulse);
}

// In the helicopter mode a wall with health left stands; otherwise it comes down at once.
void ShotImpact::DemolishWall(engine::DemolitionRigid& piece, int damage) {
    // HitWall applies the damage and returns the health left. At 30 left the method returns with
    // wallDemolished still false, so a later piece in the same blast is asked as well. A piece
    // that does not implement IWallHealth falls at once.
    if (settings.askWallHealth) {
        if (auto* wall = dynamic_cast<IWallHealth*>(&piece); wall != nullptr && wall->HitWall(static_cast<float>(damage)) > 0.0f) return;
    }
    // The blow is centred on the direct hit's point, even when Area found the piece elsewhere in
    // its sphere.
    WallDemolition::ImpactHit(piece, hit, {hit.point, settings.cutDirection, true});
    wallDemolished = true;
}
