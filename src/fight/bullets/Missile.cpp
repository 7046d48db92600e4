/*
 * Moves a missile along a quadratic curve by advancing a progress value from 0 to 1 and placing it
 * at the matching point. Start records both ends and the length measure; FixedUpdate then turns
 * the missile toward a point further along, sweeps for a hit and moves it. The end point is
 * stored, so a target that moves is not followed. Strike stops the flight and deals the damage.
 */
#include "fight/bullets/Missile.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "fight/assault/Fight.h"
#include "fight/kit/TopViewShot.h"
#include "fight/pools/ObjectPoolManager.h"

namespace BaseCamp {

void Missile::Start() {
    // Without a target `isMoving` stays false, so FixedUpdate leaves the missile where it stands.
    if (!target) {
        engine::Debug::LogError("Target not assigned to missile!");
        return;
    }
    startPosition = transform()->position();
    currentTargetPosition = target->position();
    // Speed is divided by this measure, so it sets the flight time: 100 units apart gives 150,
    // which at speed 15 takes 10 seconds.
    journeyLength = journeyFactor * engine::Vector3::Distance(startPosition, currentTargetPosition);
    isMoving = true;
    timeStart = engine::Time::time();
}

void Missile::SetTarget(engine::Transform* newTarget) {
    if (newTarget == nullptr) return;
    target = newTarget;
    currentTargetPosition = newTarget->position();
    journeyLength = journeyFactor * engine::Vector3::Distance(transform()->position(), currentTargetPosition);
}

engine::Vector3 Missile::PathPoint(float s) const {
    // The curve is pulled toward the control point without reaching it. From (0, 0, 0) to (40, 0,
    // 0) with a height of 30, the control is (20, 30, 0) and the middle of the path is (20, 15,
    // 0).
    const engine::Vector3 control = (startPosition + currentTargetPosition) * 0.5f + engine::Vector3(0.0f, maxHeight, 0.0f);
    const float rest = 1.0f - s;
    return startPosition * (rest * rest) + control * (2.0f * rest * s) + currentTargetPosition * (s * s);
}

void Missile::FixedUpdate() {
    if (!isMoving || !target) return;
    const float step = engine::Time::fixedDeltaTime();
    // A target where the missile stands gives no path to measure: it is there at once.
    journeyProgress = journeyLength > 0.0f ? engine::Mathf::Clamp01(journeyProgress + speed / journeyLength * step) : 1.0f;
    const engine::Vector3 next = PathPoint(journeyProgress);
    const engine::Vector3 ahead =
        journeyProgress < lookAheadEnd ? PathPoint(engine::Mathf::Clamp01(journeyProgress + lookAhead)) : currentTargetPosition;
    engine::Transform* self = transform();
    // A missile resting at its end point has no heading, and a zero vector gives no rotation to
    // look along, so the last one is kept.
    if (const engine::Vector3 heading = ahead - self->position(); heading != engine::Vector3::zero)
        self->SetRotation(engine::Quaternion::LookRotation(heading));
    // Until this time has passed the missile flies through whatever it touches, including anything
    // beside its launch point.
    if (engine::Time::time() - timeStart > armSeconds) {
        if (const auto hit = TopViewShot::Sweep(self->position(), sweepRadius, self->forward(),
                                                engine::Vector3::Distance(self->position(), next));
            hit && !hit->collider.IsNull()) {
            Strike(*hit);
        }
    }
    self->SetPosition(next);
}

void Missile::Strike(const engine::RaycastHit& hit) {
    // The impact is optional: without a pool manager the missile still stops and deals its damage.
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
        (void)pools->GetFromPoolWithAutoReturn(impactPool, transform()->position(), transform()->rotation(),
                                               ObjectPoolManager::autoReturnSize, removeSeconds);
    }
    // The missile remains for three more seconds, and this keeps it from moving or striking again
    // in that time.
    isMoving = false;
    Destroy(gameObject(), removeSeconds);
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, gameObject());
    if (engine::Transform* struck = hit.transform()) {
        if (auto* unit = struck->gameObject()->GetComponent<Fight>()) unit->SetDamage(damagePower);
    }
}

} // namespace BaseCamp
