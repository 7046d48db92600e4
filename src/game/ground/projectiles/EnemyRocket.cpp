/*
 * Carries a missile from its mount to its end. Fire detaches it and has CalcRocket fix the arc
 * once; FixedUpdate then moves it, sweeps the stretch just flown and lets Meet judge the first
 * thing found. HitHero and DestroyRocket both finish through End, which saves the trail before the
 * missile is destroyed. Until Fire sets isFire, the physics step does nothing.
 */
#include "game/ground/projectiles/EnemyRocket.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/ground/projectiles/BallisticArc.h"
#include "game/ground/projectiles/ShotEffects.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"

namespace {

using Sound = AudioManager::SoundTypes;

engine::Transform* LevelRoot() {
    const LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

} // namespace

void EnemyRocket::Start() {
    _rb = GetComponent<engine::Rigidbody>();
    oldRocketPos = transform()->position();
}

void EnemyRocket::Fire() {
    if (isFire) return;
    engine::Transform* self = transform();
    // The mount may have moved with the tank since Start; without this the first sweep would begin
    // at the old place.
    oldRocketPos = self->position();
    if (enemyTank) {
        // Under the tank's parent the missile no longer moves with the tank; true keeps its world
        // position.
        self->SetParent(enemyTank->transform()->parent(), true);
    } else {
        engine::Debug::LogWarning("EnemyRocket: '" + name() + "' was fired without its tank; it flies from the level container");
        self->SetParent(LevelRoot(), true);
    }
    if (trail) trail->SetActive(true);
    isFire = true;
    Destroy(gameObject(), lifeSeconds);
    CalcRocket();
}

void EnemyRocket::CalcRocket() {
    startShootPoint = transform()->position();
    if (!target) {
        engine::Debug::LogWarning("EnemyRocket: '" + name() + "' has no target; it bursts where it is");
        // With a landing point at its own position, the missile bursts in the next physics step.
        landingPoint = startShootPoint;
        rocketDirection = engine::Vector3::zero;
        return;
    }
    const engine::Vector3 aim = target->transform()->position();
    const auto velocity = BallisticArc::LaunchVelocity(startShootPoint, aim, engine::Physics::gravity());
    rocketDirection = velocity.value_or(engine::Vector3::zero);
    // landingPoint is also the flag: empty means fly the arc, set means go there in one step and
    // burst. The target is read only here, so a missile does not follow one that moves.
    landingPoint = velocity ? std::nullopt : std::optional(aim);
}

void EnemyRocket::FixedUpdate() {
    if (!isFire) return;
    engine::Transform* self = transform();
    startTime += engine::Time::fixedDeltaTime() * BallisticArc::clockRate;
    const engine::Vector3 next =
        landingPoint.value_or(BallisticArc::PositionAt(startShootPoint, rocketDirection, engine::Physics::gravity(), startTime));
    self->SetPosition(next);
    // Kept before oldRocketPos is overwritten, as the sweep needs both ends of the step.
    const engine::Vector3 flownFrom = oldRocketPos;
    shootDirection = flownFrom - next;
    oldRocketPos = next;
    // Tested before the ground check, so a tank hit in the same step that ends below the ground
    // still counts as a hit.
    if (const auto hit = SweepStep(flownFrom, next); hit && Meet(*hit)) return;
    // A step without movement has no direction to look along, so the rotation is left alone.
    if (shootDirection.sqrMagnitude() > 0.0f) {
        // This turns local z back along the path; the tilt of -90 degrees about x then brings
        // local y, the model's long axis, into the flight direction.
        self->SetRotation(engine::Quaternion::LookRotation(shootDirection));
        self->Rotate(engine::Vector3(modelTiltDegrees, 0.0f, 0.0f));
    }
    if (next.y < groundHeight || landingPoint) DestroyRocket(next);
}

// The stretch is swept the way the rocket flew it. Swept back from where the rocket now is, a
// step that ends inside the hero's tank would miss it (a cast ignores what it starts in), and a
// rocket aimed at a hit point low on the tank would pass into it and burst harmlessly underground.
std::optional<engine::RaycastHit> EnemyRocket::SweepStep(engine::Vector3 from, engine::Vector3 to) const {
    const engine::Vector3 flown = to - from;
    const float length = flown.magnitude();
    if (!(length > 0.0f)) return std::nullopt;
    return engine::Physics::SphereCast(from, ShotEffects::radius, flown * (1.0f / length), length, GameLayers::ShotLayers());
}

bool EnemyRocket::Meet(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) return false;
    // Meeting the launcher ends only this step: isFire stays true and the missile flies on from
    // its new position.
    if (enemyTank && collider->gameObject() == enemyTank.Get()) return true;
    if (collider->CompareTag(ShotEffects::heroTankTag)) {
        ShotEffects::HideBody(*transform());
        HitHero(hit);
        return true;
    }
    if (collider->CompareTag(ShotEffects::missPointTag)) {
        ShotEffects::HideBody(*transform());
        ShotEffects::PlayOnHero(Sound::HeroWallRocketImpact);
        DestroyRocket(hit.point);
        return true;
    }
    // False lets FixedUpdate finish the step, so the missile turns, passes through and can still
    // burst at the ground.
    return false;
}

void EnemyRocket::HitHero(const engine::RaycastHit& hit) {
    ShotEffects::Spawn(ShotEffects::tankShoot, hit.point, engine::Quaternion::Euler(shootDirection), ShotEffects::effectSeconds);
    if (Hero* hero = Hero::Instance()) {
        // The damage is read at impact, not stored at launch.
        const int damage = Damage::Truncate(GameManager::GetEnemyTankDamagePower());
        hero->SetDamage(static_cast<float>(damage), enemyTank ? enemyTank->transform() : nullptr);
    }
    GameManager::Vibrate(false);
    // The damage and vibration above do not depend on the camera; the shake, burst and sounds do.
    if (ShotEffects::HasMainCamera()) {
        ShotEffects::ShakeHitHero(ShotEffects::shellHitShake);
        ShotEffects::Spawn(ShotEffects::boomHit, hit.point, engine::Quaternion::identity, ShotEffects::effectSeconds);
        ShotEffects::PlayOnHero(Sound::HeroWallRocketImpact);
        ShotEffects::PlayOnHero(Sound::HeroHitImpact2);
    }
    End();
}

void EnemyRocket::DestroyRocket(engine::Vector3 hit) {
    ShotEffects::ShakeHitHero(ShotEffects::landingShake);
    ShotEffects::Spawn(ShotEffects::boomHit, hit, engine::Quaternion::identity, ShotEffects::effectSeconds);
    End();
}

void EnemyRocket::LeaveTrail() const {
    engine::GameObject* smoke = trail.Get();
    if (smoke == nullptr) return;
    // Detached first, because destroying the missile would take its children with it.
    smoke->transform()->SetParent(LevelRoot(), true);
    smoke->SetActive(true);
    Destroy(smoke, trailSeconds);
}

void EnemyRocket::End() {
    // Cleared so that a physics step coming before the object is really gone does not move it or
    // end it twice.
    isFire = false;
    LeaveTrail();
    Destroy(gameObject());
}
