/*
 * Carries each shot below this object from launch to removal, one physics step at a time.
 * FixedUpdate picks the shots that are still alive and have a weapon, Step sets them up on their
 * first visit, ages, moves and sweeps them, and Strike deals with a touch. All flight state lives
 * in the HeroBullet, so this component keeps nothing between steps.
 */
#include "game/standin/StandInShotFlight.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/Damage.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroBullet.h"
#include "game/hero/IEnemyTank.h"
#include "game/hero/IExplosion.h"
#include "game/hero/LevelContainer.h"

namespace {

// The shot's whole object: the ancestor that stands right under the level container.
engine::GameObject* ShotRoot(HeroBullet& shot) {
    // With container, shell and bullet nested in that order, a bullet gives the shell, so removal
    // takes the whole shot and leaves the container. Without a container the climb ends at the
    // topmost ancestor.
    engine::Transform* node = shot.transform();
    const LevelContainer* container = LevelContainer::Instance();
    const engine::Transform* top = container != nullptr ? container->transform() : nullptr;
    while (node->parent() != nullptr && node->parent() != top) node = node->parent();
    return node->gameObject();
}

} // namespace

void StandInShotFlight::FixedUpdate() {
    // Gathered first: a strike removes shots only at the end of the frame, but keeps the walk simple.
    std::vector<engine::Ref<HeroBullet>> shots;
    for (HeroBullet* shot : gameObject()->GetComponentsInChildren<HeroBullet>()) shots.emplace_back(shot);
    const float seconds = engine::Time::fixedDeltaTime();
    for (const engine::Ref<HeroBullet>& shot : shots) {
        // A shot awaiting removal is still found below the container; without this test it could
        // strike again. Step and Strike dereference the weapon unchecked and rely on the test
        // here.
        if (HeroBullet* s = shot.Get(); s != nullptr && !s->IsPendingDestroy() && s->WeaponTemplate() != nullptr) Step(*s, seconds);
    }
}

void StandInShotFlight::Step(HeroBullet& shot, float seconds) {
    const WeaponTemplates::Weapon& weapon = *shot.WeaponTemplate();
    if (!shot.isStart) {
        // Set once per shot, so speed and damage stay as they were at launch even if the hero's
        // damage changes in flight.
        shot.isStart = true;
        shot.Speed = weapon.speed;
        // All bits set but one: the sweep meets every layer except ForNotBULLET.
        shot.layerMask = ~(1 << GameLayers::ForNotBULLET);
        const Hero* hero = Hero::Instance();
        shot.damage = Damage::Scale(hero != nullptr ? hero->damage : 0.0f, weapon.damageCoefficient);
    }
    shot.lifeTime += seconds;
    engine::GameObject* root = ShotRoot(shot);
    // An expired shot is removed before it moves or sweeps, so it cannot hit in that step. At 0.02
    // seconds a step, three seconds are about 150 steps.
    if (shot.lifeTime >= lifeSeconds) {
        Destroy(root);
        return;
    }
    // As the shot's own flight will: a step forward, then a sweep over the step ahead of it.
    const engine::Vector3 heading = shot.direction.normalized();
    // At speed 50 and a step of 0.02 seconds the reach is 1 unit: a shot at 4 moves to 5 and
    // sweeps from 5 to 6, the stretch its next step crosses.
    const float reach = shot.Speed * seconds;
    engine::Transform* node = shot.transform();
    node->SetPositionAndRotation(node->position() + heading * reach, engine::Quaternion::LookRotation(heading));
    if (const auto hit = engine::Physics::SphereCast(node->position(), sweepRadius, heading, reach, shot.layerMask)) {
        // Strike reads the shot's weapon and damage, so it runs before the removal.
        Strike(shot, *hit);
        Destroy(root);
    }
}

void StandInShotFlight::Strike(HeroBullet& shot, const engine::RaycastHit& hit) {
    const WeaponTemplates::Weapon& weapon = *shot.WeaponTemplate();
    if (const engine::Template* effect = weapon.hitPrefab.prefab.Get()) {
        const LevelContainer* container = LevelContainer::Instance();
        engine::GameObject* shown = engine::Instantiate(*effect, hit.point, engine::Quaternion::LookRotation(hit.normal),
                                                        container != nullptr ? container->transform() : nullptr);
        if (shown != nullptr) shown->transform()->SetLocalScale(weapon.hitPrefab.scale);
        Destroy(shown, impactSeconds);
    }
    const engine::Collider* collider = hit.collider.Get();
    // The effect has been shown by now; without a collider there is only nobody to take the
    // damage.
    if (collider == nullptr) return;
    // The search goes up the parents because the collider may sit on a part, such as a tower.
    // IEnemyTank is tried first, so a target found as a tank does not get HitByBullet as well.
    if (IEnemyTank* tank = collider->gameObject()->GetComponentInParent<IEnemyTank>()) {
        tank->Hit(shot.damage, hit);
    } else if (IExplosion* enemy = collider->gameObject()->GetComponentInParent<IExplosion>()) {
        enemy->HitByBullet(hit, shot.damage);
    }
}
