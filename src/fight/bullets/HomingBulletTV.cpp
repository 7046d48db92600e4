/*
 * Flies a bolt along `_vec` in fixed steps and bends that direction toward a target. Nothing moves
 * until SetData has set `isStart`; from then on FixedUpdate sweeps ahead for a collider, steers,
 * then moves. Steer follows `homingObject` while it exists and otherwise calls Homing to look for
 * one. The first collider met goes to Strike, whose `isHit` ends the flight for good.
 */
#include "fight/bullets/HomingBulletTV.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "fight/kit/TopViewHits.h"
#include "fight/kit/TopViewShot.h"

// The aim is worked out from the current position, so the bolt must already stand at its launch
// point when this is called.
void HomingBulletTV::SetData(const BulletData& bulletData) {
    isStart = true;
    botSide = bulletData.botSide;
    speed = bulletData.speed;
    damageValue = bulletData.damage;
    if (IBulletTopView::IsGiven(bulletData.shootPoint)) shootPoint = bulletData.shootPoint;
    if (const auto aim = TopViewShot::AimOf(bulletData, transform()->position(), true)) _vec = *aim;
    searchAngle = bulletData.searchAngle;
    // The record gives a duration, the field holds a moment: a wait of 0.1 taken at game time 12.0
    // is stored as 12.1.
    waitTime = engine::Time::time() + bulletData.waitTime;
    if (bulletData.homingObject) homingObject = bulletData.homingObject;
    tankType = bulletData.tankType;
}

void HomingBulletTV::Start() {
    Destroy(toDestroy ? toDestroy.Get() : gameObject(), lifeSeconds);
    Homing();
    cameraObj = TopViewShot::CameraObject();
}

void HomingBulletTV::Homing() {
    const float now = engine::Time::time();
    // Returning here leaves `homingTimeout` as it was, so a search refused during the wait is
    // tried again on a later step without a further delay.
    if (!(now > waitTime) || homingObject) return;
    homingTimeout = now + searchEverySeconds;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 heading = TopViewShot::Flat(_vec);
    // Starting from the cone's limit makes one test do for both cone and best. With 20 degrees and
    // units at 25, 12 and 15, the first is refused, the second taken, and the third fails against
    // 12.
    float best = searchAngle;
    for (engine::GameObject* unit : TopViewHits::RedUnits()) {
        const float angle = TopViewShot::AngleDegrees(heading, TopViewShot::Flat(unit->transform()->position() - from));
        if (angle < best) {
            best = angle;
            homingObject = unit;
        }
    }
}

void HomingBulletTV::FixedUpdate() {
    if (!isStart || isHit) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 move = _vec * (speed * step);
    if (const auto hit = TopViewShot::Sweep(transform()->position(), TopViewShot::sweepRadius, TopViewShot::UnitVector(_vec),
                                            move.magnitude());
        hit && hit->collider) {
        Strike(*hit);
        return;
    }
    Steer(step);
    transform()->SetPosition(transform()->position() + _vec * (speed * step));
    if (engine::GameObject* visual = rotateObj.Get()) TopViewShot::LeadAlong(*visual->transform(), _vec);
}

// A target outside the cone is kept and not followed; only a bolt with none looks again.
void HomingBulletTV::Steer(float step) {
    const float now = engine::Time::time();
    const engine::GameObject* target = homingObject.Get();
    if (now > waitTime && target != nullptr) {
        const engine::Vector3 desired =
            TopViewShot::UnitVector(target->transform()->position() + engine::Vector3(0.0f, TopViewShot::aimLift, 0.0f) -
                                    transform()->position());
        // The angle here includes height, unlike the flat one in Homing. The turn covers a share
        // of what remains: a step of 0.02 s gives a factor of 0.2, so 15 degrees off becomes 12.
        if (TopViewShot::AngleDegrees(_vec, desired) < searchAngle) _vec = engine::Vector3::Slerp(_vec, desired, step * steerRate);
        return;
    }
    if (now > homingTimeout) Homing();
}

void HomingBulletTV::Strike(const engine::RaycastHit& hit) {
    // The object stays until the removal set in Start, so this flag is what keeps later steps from
    // striking again.
    isHit = true;
    TopViewShot::HideChild(*gameObject(), 0);
    BulletHit(hit);
    transform()->SetPosition(hit.point);
    const bool tesla = tankType == EnemyBot::TankType::Tesla;
    TopViewShot::HitEffect(tesla ? TopViewShot::laserHit : TopViewShot::boomHit, hit.point, TopViewShot::UpAlong(hit.normal));
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, cameraObj.Get());
}

void HomingBulletTV::BulletHit(const engine::RaycastHit& hit) {
    // Leaving here skips the damage report alone; Strike still places the bolt and plays burst and
    // sound.
    if (TopViewShot::IsUnitOfSide(*hit.collider->gameObject(), botSide, false)) return;
    TopViewHits::ReportDirect(hit, damageValue, std::nullopt);
}
