/*
 * Throws a rocket on a ballistic arc worked out once at launch and bursts it on the first collider
 * that counts. SetData must come before Start, because Start calls CalcRocket, which needs the
 * target or the shoot point. FixedUpdate then advances the arc's clock, sweeps from the old place
 * to the new one, and moves. Both a hit and an arrival without a path end in DestroyRocket, but
 * just the hit reports damage.
 */
#include "fight/bullets/RocketTV.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fight/kit/TopViewHits.h"
#include "fight/kit/TopViewShot.h"
#include "game/ground/projectiles/BallisticArc.h"

namespace BaseCamp {

void RocketTV::SetData(const BulletData& bulletData) {
    damageValue = bulletData.damage;
    speed = bulletData.speed;
    if (bulletData.fightData) fightData = bulletData.fightData;
    if (IBulletTopView::IsGiven(bulletData.shootPoint)) shootPoint = bulletData.shootPoint;
    if (bulletData.enemyTarget) target = bulletData.enemyTarget;
}

void RocketTV::Start() {
    if (engine::GameObject* smoke = trail.Get()) smoke->SetActive(true);
    // Set before CalcRocket, which clears it again when there is nothing to aim at; the other way
    // round such a rocket would still fly.
    isFire = true;
    Destroy(gameObject(), lifeSeconds);
    CalcRocket();
    cameraObj = TopViewShot::CameraObject();
}

void RocketTV::CalcRocket() {
    const engine::GameObject* aimed = target.Get();
    if (aimed == nullptr && !IBulletTopView::IsGiven(shootPoint)) {
        isFire = false;
        Destroy(gameObject());
        return;
    }
    startShootPoint = transform()->position();
    // A living target wins over the shoot point. Its position is read this once, so the rocket
    // lands where the target stood at launch.
    aimPoint = aimed != nullptr ? aimed->transform()->position() + engine::Vector3(0.0f, TopViewShot::aimLift, 0.0f) : shootPoint;
    const auto velocity = BallisticArc::LaunchVelocity(startShootPoint, aimPoint, engine::Physics::gravity());
    // No launch velocity means no arc to fly: the next step goes straight to the aim point, and
    // the zero direction below is not used.
    landsAtOnce = !velocity;
    rocketDirection = velocity.value_or(engine::Vector3::zero);
}

void RocketTV::FixedUpdate() {
    if (!isFire) return;
    // The place is computed from the launch point and the total time, not added up step by step,
    // so errors don't pile up along the arc.
    startTime += engine::Time::fixedDeltaTime() * BallisticArc::clockRate;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 next =
        landsAtOnce ? aimPoint : BallisticArc::PositionAt(startShootPoint, rocketDirection, engine::Physics::gravity(), startTime);
    shootDirection = next - from;
    // On a rocket that lands at once this covers the whole way to the aim point, so something in
    // between can still take the hit.
    const auto hit = TopViewShot::Sweep(from, sweepRadius, TopViewShot::UnitVector(shootDirection), shootDirection.magnitude());
    if (hit && hit->collider && Counts(*hit)) {
        Burst(*hit);
        return;
    }
    transform()->SetPosition(next);
    if (landsAtOnce) {
        DestroyRocket(next);
        return;
    }
    TopViewShot::LeadAlong(*transform(), shootDirection);
}

bool RocketTV::Counts(const engine::RaycastHit& hit) const {
    const auto* unit = hit.collider->gameObject()->GetComponentInParent<BaseCamp::Fight>(true);
    // Walls, which have no unit, count. A unit is let through if it is the very one in
    // `fightData`; when that is empty, every unit counts.
    return unit == nullptr || unit != fightData.Get();
}

void RocketTV::Burst(const engine::RaycastHit& hit) {
    TopViewShot::HideChild(*gameObject(), 0);
    TopViewShot::HitEffect(TopViewShot::boomHit, hit.point, engine::Quaternion::LookRotation(hit.normal), burstSeconds);
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroWallRocketImpact, cameraObj.Get());
    BulletHit(hit);
    DestroyRocket(hit.point);
}

// There is no side test here, so a hit on another unit of the same side is passed on as well.
void RocketTV::BulletHit(const engine::RaycastHit& hit) { TopViewHits::ReportDirect(hit, damageValue, std::nullopt); }

void RocketTV::DestroyRocket(engine::Vector3 point) {
    // Stops further steps in case one still runs before the object is removed.
    isFire = false;
    TopViewShot::HitEffect(TopViewShot::boomHit, point, engine::Quaternion::identity);
    if (engine::GameObject* smoke = trail.Get()) {
        // Moving the trail to the level's root, in place, lets it outlive the rocket destroyed
        // below and fade on its own timer.
        smoke->transform()->SetParent(TopViewShot::LevelRoot(), true);
        smoke->SetActive(true);
        Destroy(smoke, trailSeconds);
    }
    Destroy(gameObject());
}


} // namespace BaseCamp
