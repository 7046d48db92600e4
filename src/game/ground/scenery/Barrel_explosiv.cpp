/*
 * Sets a barrel off once and deals out its whole blast in a single pass over the colliders around
 * it. startExolosiv first takes the barrel itself out of play, then Boom hands out damage, mesh
 * break-up, pushes, chain reactions and at most one wall cut. A barrel caught in the blast enters
 * through startExolosivTime and, after the delay, ends in the same guarded startExolosiv. The
 * shake and the removal of the object come last.
 */
#include "game/ground/scenery/Barrel_explosiv.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/ground/enemies/Jeep.h"
#include "game/ground/projectiles/ShotEffects.h"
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

namespace {

// A cross cast from the contract to the engine's component base, which gives the tank an identity
// that can be stored in a Ref. It is null when the implementing class is not a component.
engine::Component* AsComponent(IEnemyTank& tank) { return dynamic_cast<engine::Component*>(&tank); }

} // namespace

void Barrel_explosiv::startExolosiv() {
    // Raised before the blast, so a barrel reached by two neighbours, or shot while its delay is
    // running, still explodes once.
    if (_start) return;
    _start = true;
    if (transform()->childCount() > 0) Destroy(transform()->GetChild(0)->gameObject());
    (void)ShotEffects::Spawn(effectPath, transform()->position(), engine::Quaternion::identity, effectSeconds);
    // Body and box are put out of action before Boom looks around, so the barrel does not take
    // part in its own blast as a loose body.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    Boom();
}

void Barrel_explosiv::startExolosivTime(float time) { StartCoroutine(SetOffLater(time)); }

engine::Routine Barrel_explosiv::SetOffLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    startExolosiv();
}

void Barrel_explosiv::Boom() {
    if (AudioManager* audio = AudioManager::Instance()) {
        if (engine::AudioSource* sound = audio->GetAudioSourceByType(AudioManager::SoundTypes::TankExplosion, gameObject(), true))
            sound->Play();
    }
    const engine::Vector3 center = transform()->position();
    // Held as Refs because a hit dealt early in the loop can destroy an object whose collider
    // comes later; such entries read as null and are skipped.
    std::vector<engine::Ref<engine::Collider>> around;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radiusExplosiv, engine::Physics::kAllLayers))
        around.emplace_back(collider);
    const Hero* hero = Hero::Instance();
    // A hero damage of 40 with the multiplier at 1 gives 40. Without a hero the damage is 0, but
    // pushes, chains and the wall cut still happen.
    const int damage = Damage::Truncate((hero != nullptr ? hero->damage : 0.0f) * damageMultiplier);
    engine::RaycastHit hit;
    // Only the point is filled in, with the blast's centre; tanks are given the empty `noHit`
    // instead.
    hit.point = center;
    const engine::RaycastHit noHit;
    const engine::Rigidbody* own = GetComponent<engine::Rigidbody>();
    std::vector<engine::Ref<engine::Component>> hitTanks;
    bool demolished = false;

    for (const auto& entry : around) {
        engine::Collider* collider = entry.Get();
        if (collider == nullptr) continue;
        engine::GameObject* object = collider->gameObject();
        if (auto* target = object->GetComponentInParent<IExplosion>()) target->HitByBullet(hit, damage);
        if (auto* tank = object->GetComponentInParent<IEnemyTank>()) {
            engine::Component* component = AsComponent(*tank);
            // A tank usually shows up once per collider, so those already hit are remembered: hull
            // and turret found separately still cost it one hit.
            const bool seen = std::any_of(hitTanks.begin(), hitTanks.end(), [component](const auto& t) { return t.Get() == component; });
            if (component != nullptr && !seen) {
                hitTanks.emplace_back(component);
                tank->Hit(damage, noHit);
            }
        }
        if (auto* soldier = object->GetComponentInParent<ISoldier>()) soldier->HitByBullet(hit, damage);
        if (auto* option = object->GetComponentInParent<engine::ExploderOption>(); option != nullptr && !option->isHit) {
            // Marked before the break-up, so another collider under the same option does not
            // explode it again.
            option->isHit = true;
            UpdateFragmentCrushMaterial(*option);
            if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) (void)exploder->ExplodeObject(option->gameObject());
        }
        // A jeep took its hit through its hit contract above; it is neither pushed nor cuts a wall.
        if (object->GetComponentInParent<Jeep>() != nullptr) continue;
        // Looks for a body on the collider's own object, not on its parents. An object with a
        // loose body is pushed; one without is tried as a destructible prop instead.
        if (engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>(); body != nullptr && body != own) {
            if (object->CompareTag(barrelTag)) {
                // Delayed rather than called directly, which also keeps a row of barrels from
                // exploding inside one another's loop.
                if (auto* next = object->GetComponent<Barrel_explosiv>()) next->startExolosivTime(chainDelaySeconds);
            }
            const auto* soldier = object->GetComponentInParent<ISoldier>();
            // A soldier is pushed only once the settle time after death has passed: with a settle
            // time of 1 s and a death at 10.0, from just after 11.0. Other bodies are left alone
            // if they were pushed recently.
            const bool push = soldier != nullptr ? soldier->TimeOfDeath() + ShotImpact::ragdollSettleSeconds < engine::Time::time()
                                                 : !LevelContainer::IsRecentlyPushed(body);
            if (push) body->AddExplosionForce(power, center, radiusExplosiv, upWards, engine::ForceMode::Impulse);
        } else if (auto* prop = object->GetComponentInParent<IDestructibleObject>()) {
            // The `true` asks the prop to pass its break-up on to the props connected to it.
            prop->HitObject(damage, true, propPower);
        }
        // One cut covers the full blast radius, so later wall pieces are skipped. Keep this the
        // last step of the loop, or the `continue` would skip more than the cut.
        if (demolished) continue;
        if (engine::DemolitionRigid* piece = WallDemolition::PieceOf(*collider)) {
            ImpactHit(*piece, hit, hit.point, transform()->forward());
            demolished = true;
        }
    }
    Shake();
    Destroy(gameObject(), removeAfterSeconds);
}

// A roll about the view axis, stronger the closer the barrel is to the hero.
void Barrel_explosiv::Shake() const {
    CamShake* shake = CamShake::Instance();
    const Hero* hero = Hero::Instance();
    if (shake == nullptr || hero == nullptr) return;
    // Measured from the barrel to the hero, not to the camera: 3 units off along x and 4 along z
    // count as 5.
    const float k = ExplosionHelper::ShakeFactor((transform()->position() - hero->transform()->position()).magnitude());
    const engine::Vector3 none = engine::Vector3::zero;
    shake->ShakeShoot(none, none, none, engine::Vector3(0.0f, 0.0f, k), engine::Vector3(0.0f, 0.0f, 20.0f),
                      engine::Vector3(0.0f, 0.0f, 0.4f), true);
}

void Barrel_explosiv::ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit, engine::Vector3 impactPoint,
                                engine::Vector3 /*shootVector*/) const {
    WallDemolition::Blow blow{impactPoint, transform()->forward(), true};
    // Replaces the blow's own radius, so the wall is cut over the same distance that bodies are
    // pushed.
    blow.radius = radiusExplosiv;
    WallDemolition::ImpactHit(rigid, hit, blow);
}

void Barrel_explosiv::UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject) {
    ExplosionHelper::UpdateFragmentCrushMaterial(explodeObject);
}
