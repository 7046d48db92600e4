/*
 * Moves a bullet in a straight line by sweeping a sphere along each physics step before taking it,
 * and ends it in two stages. SetData arms the flight, Start looks up the tail point and the
 * camera, and FixedUpdate moves the tail first and the bullet second. BulletHit decides whether a
 * contact counts, and Strike then stops the flight but leaves the object alive so that the tail
 * and the buckshot routine can finish. The root goes when the tail catches up, or at the latest
 * when the timer set in Start runs out.
 */
#include "fight/bullets/StandartBulletTV.h"

#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "fight/bullets/BuckTV.h"
#include "fight/kit/TopViewBurst.h"
#include "fight/kit/TopViewHits.h"
#include "fight/kit/TopViewShot.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/HeroBullet.h"

namespace BaseCamp {

// The record only partly overrides the template: score record, shoot point and direction keep
// their old values when the record gives none, while speed, damage, side and buckshot are replaced
// each time.
void StandartBulletTV::SetData(const BulletData& bulletData) {
    isStart = true;
    speed = bulletData.speed;
    damageValue = bulletData.damage;
    if (bulletData.tankData) tankData = bulletData.tankData;
    const engine::Vector3 from = transform()->position();
    if (IBulletTopView::IsGiven(bulletData.shootPoint)) shootPoint = bulletData.shootPoint;
    if (const auto aim = TopViewShot::AimOf(bulletData, from, false)) _vec = *aim;
    buck = bulletData.buck;
    botSide = bulletData.botSide;
    // An exact float comparison works here because keepScale is a marker that is assigned, not
    // computed.
    if (bulletData.size != IBulletTopView::keepScale) Resize(bulletData.size);
}

// The root's scale, the beam's widths and the trail's width curve follow the record's size.
void StandartBulletTV::Resize(float size) const {
    engine::GameObject* root = Root();
    root->transform()->SetLocalScale(engine::Vector3(size, size, size));
    if (auto* line = root->GetComponentInChildren<engine::LineRenderer>(true)) {
        line->SetStartWidth(size);
        line->SetEndWidth(size);
    }
    if (auto* trail = root->GetComponentInChildren<engine::TrailRenderer>(true)) {
        std::vector<engine::Keyframe> keys = trail->widthCurve.keys();
        // The curve is multiplied while the beam's widths above are set outright: keys of 0.5 and
        // 1 at size 2 become 1 and 2. A second call would scale the curve again but leave the beam
        // at the same width.
        for (engine::Keyframe& key : keys) key.value *= size;
        trail->widthCurve.SetKeys(std::move(keys));
    }
}

void StandartBulletTV::Start() {
    // This timer removes a bullet that strikes nothing, and also one that strikes without a tail
    // point, since the early removal in FixedUpdate needs a tail.
    Destroy(Root(), lifeSeconds);
    if (const auto* beam = GetComponentInParent<Custom_Laser>(true)) startPointObj = beam->startPointPos;
    cameraObj = TopViewShot::CameraObject();
}

void StandartBulletTV::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (engine::GameObject* tail = startPointObj.Get()) {
        // The distance is compared squared, so 0.1 means about 0.32 units. This runs ahead of the
        // isHit return below, because the tail has to keep closing after the strike.
        if (isHit && (tail->transform()->position() - transform()->position()).sqrMagnitude() < tailCaughtSqr) {
            Destroy(Root());
            return;
        }
        FollowWithTail(step);
    }
    if (!isStart || isHit) return;
    const engine::Vector3 move = _vec * (speed * step);
    const auto hit = TopViewShot::Sweep(transform()->position(), TopViewShot::sweepRadius, TopViewShot::UnitVector(move),
                                        move.magnitude());
    // BulletHit also reports the damage, so it must run once per contact. When it returns true the
    // bullet takes its full move and passes through the unit.
    if (hit && hit->collider && !BulletHit(*hit)) {
        Strike(*hit);
        return;
    }
    transform()->SetPosition(transform()->position() + move);
}

void StandartBulletTV::FollowWithTail(float step) {
    engine::Transform* tail = startPointObj->transform();
    const float k = isHit ? tailFollowStruck : tailFollowFlying;
    // At speed 20 and a step of 0.02 the tail closes 2% of the gap per step in flight and 20%
    // after the strike, so it trails behind and then catches up. The clamp keeps a fast bullet's
    // tail from overshooting.
    tail->SetPosition(engine::Vector3::Lerp(tail->position(), transform()->position(), engine::Mathf::Clamp01(step * speed * k)));
}

bool StandartBulletTV::BulletHit(const engine::RaycastHit& hit) {
    if (const engine::Transform* struck = hit.transform(); struck != nullptr && TopViewShot::IsUnitOfSide(*struck->gameObject(), botSide, false))
        return true;
    TopViewHits::ReportDirect(hit, damageValue, tankData);
    return false;
}

void StandartBulletTV::Strike(const engine::RaycastHit& hit) {
    // The routine waits a frame before it reads the position, so it sees the hit point set below
    // and not the place where the sweep began.
    if (buck) StartCoroutine(BuckExplosion());
    isHit = true;
    TopViewShot::HideChild(*gameObject(), 0);
    transform()->SetPosition(hit.point);
    TopViewShot::HitEffect(TopViewShot::boomHit, hit.point, TopViewShot::UpAlong(hit.normal));
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, cameraObj.Get());
}

engine::Routine StandartBulletTV::BuckExplosion() {
    co_await engine::NextFrame{};
    const auto* original = engine::Resources::Load<engine::Template>(std::string(TopViewBurst::bulletsPath) + TopViewBurst::buck);
    if (original == nullptr) co_return;
    // Backs off against the flight direction so the pellets start on the near side of the struck
    // surface: at speed 20 and a step of 0.02 that is 0.2 units.
    const engine::Vector3 burst = transform()->position() + _vec * (speed * -0.5f * engine::Time::fixedDeltaTime());
    for (int i = 0; i < pellets; ++i) {
        engine::GameObject* pellet = engine::Instantiate(*original, burst, engine::Quaternion::identity, TopViewShot::LevelRoot());
        if (pellet == nullptr) co_return;
        if (auto* bomblet = pellet->GetComponentInChildren<BuckTV>(true)) {
            // The fuses run from 0.5 seconds for the first pellet to about 2.17 for the sixth, so
            // the blasts come one after another.
            bomblet->SetDestroyTime(pelletFirstFuse + static_cast<float>(i) / 3.0f);
            bomblet->SetDamage(engine::Mathf::RoundToInt(damageValue));
            bomblet->SetExplosionRadius(pelletRadius);
            bomblet->SetTankData(tankData);
        }
        // Held as a Ref because the pellet may be gone by the time the routine resumes; the push
        // is then skipped.
        const engine::Ref<engine::Rigidbody> body(pellet->GetComponentInChildren<engine::Rigidbody>(true));
        co_await engine::WaitForFixedUpdate{};
        if (engine::Rigidbody* thrown = body.Get()) {
            const float x = engine::Random::Range(0.0f, 2.0f);
            const float y = engine::Random::Range(1.0f, 5.0f);
            const float z = engine::Random::Range(0.0f, 2.0f);
            thrown->AddForce(engine::Vector3(x, y, z), engine::ForceMode::Impulse);
        }
    }
}

engine::GameObject* StandartBulletTV::Root() const {
    if (engine::GameObject* root = toDestroy.Get()) return root;
    return HeroBullet::TemplateRoot(*gameObject());
}

} // namespace BaseCamp
