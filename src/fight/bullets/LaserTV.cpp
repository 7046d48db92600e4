/*
 * Flies a laser bolt straight along `_vec` until a sweep meets a collider, then plays out
 * everything that follows from the strike. SetData fills in the flight and has to come first,
 * since FixedUpdate idles until `isStart` is set. Strike fades the beam, reports the damage and,
 * depending on the record's flags, starts a LaserChainTV hop, a volley of HomingBulletTV bolts, or
 * both. `target` and `mainTank` are handed to each of these as units already claimed.
 */
#include "fight/bullets/LaserTV.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "fight/bullets/HomingBulletTV.h"
#include "fight/bullets/LaserChainTV.h"
#include "fight/kit/TopViewBurst.h"
#include "fight/kit/TopViewHits.h"
#include "fight/kit/TopViewShot.h"
#include "game/hero/shots/HeroBullet.h"

namespace {

using Claimed = std::vector<engine::Ref<engine::GameObject>>;

bool IsClaimed(const Claimed& claimed, const engine::GameObject* unit) {
    return std::any_of(claimed.begin(), claimed.end(), [unit](const auto& ref) { return ref.Get() == unit; });
}

// Gives null when the template can't be loaded, so callers test the result before using it.
engine::GameObject* Spawn(const char* name, engine::Vector3 at, engine::Quaternion rotation) {
    const auto* original = engine::Resources::Load<engine::Template>(std::string(TopViewBurst::bulletsPath) + name);
    return original != nullptr ? engine::Instantiate(*original, at, rotation, TopViewShot::LevelRoot()) : nullptr;
}

} // namespace

void LaserTV::SetData(const BulletData& bulletData) {
    isStart = true;
    botSide = bulletData.botSide;
    speed = bulletData.speed;
    damageValue = bulletData.damage;
    // An absent value leaves the field as it was; the plain fields around it are overwritten each
    // time.
    if (bulletData.tankData) tankData = bulletData.tankData;
    if (IBulletTopView::IsGiven(bulletData.shootPoint)) shootPoint = bulletData.shootPoint;
    if (const auto aim = TopViewShot::AimOf(bulletData, transform()->position(), true)) _vec = *aim;
    chain = bulletData.chain;
    if (bulletData.mainTank) mainTank = bulletData.mainTank;
    flickerHoming = bulletData.flickerHoming;
    tankType = bulletData.tankType;
}

void LaserTV::Start() {
    // The two seconds count from the start and not from the strike, so fade and volley share what
    // is left of them. The root is removed because the beam sits above this object.
    Destroy(HeroBullet::TemplateRoot(*gameObject()), lifeSeconds);
    // A template without a line still flies and strikes; HideLaser then finds nothing to fade.
    if (auto* line = GetComponentInParent<engine::LineRenderer>(true)) {
        lineRenderer = line;
        lineMat = line->material();
    }
    cameraObj = TopViewShot::CameraObject();
}

void LaserTV::FixedUpdate() {
    if (!isStart || isHit) return;
    const engine::Vector3 move = _vec * (speed * engine::Time::fixedDeltaTime());
    // The sweep is as long as the coming move, so a fast bolt can't jump over a thin collider
    // between two steps.
    if (const auto hit = TopViewShot::Sweep(transform()->position(), TopViewShot::sweepRadius, TopViewShot::UnitVector(_vec),
                                            move.magnitude());
        hit && hit->collider) {
        Strike(*hit);
        return;
    }
    transform()->SetPosition(transform()->position() + move);
}

void LaserTV::Strike(const engine::RaycastHit& hit) {
    isHit = true;
    HideLaser();
    // This must come before the chain and the volley: AddChainLaser spawns its hop at this
    // position, and RocketsFlower measures its bearings from it.
    transform()->SetPosition(hit.point);
    BulletHit(hit);
    if (chain) AddChainLaser();
    if (flickerHoming) StartCoroutine(RocketsFlower(hit));
    const bool shell = tankType == EnemyBot::TankType::Eagleeye;
    TopViewShot::HitEffect(shell ? TopViewShot::boomHit : TopViewShot::laserHit, hit.point, TopViewShot::UpAlong(hit.normal));
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, cameraObj.Get());
}

void LaserTV::BulletHit(const engine::RaycastHit& hit) {
    // A hit on the bolt's own side costs the report alone; chain, volley, burst and sound still
    // follow in Strike.
    if (TopViewShot::IsUnitOfSide(*hit.collider->gameObject(), botSide, false)) return;
    TopViewHits::ReportDirect(hit, damageValue, tankData);
}

// The fade runs on the beam's own object, so it ends with the laser's root whenever that goes.
void LaserTV::HideLaser() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    HeroBullet::FadeBeam(lineRenderer, hideSeconds, line->gameObject());
}

void LaserTV::AddChainLaser() {
    engine::GameObject* made = Spawn(TopViewBurst::laserBlueChain, transform()->position(), engine::Quaternion::identity);
    auto* hop = made != nullptr ? made->GetComponentInChildren<LaserChainTV>(true) : nullptr;
    if (hop == nullptr) return;
    // The hop halves this at its own Start, so a laser of 40 makes a first hop that strikes for
    // 20.
    hop->SetDamage(damageValue);
    hop->SetChainCount(1);
    hop->SetTanksInChain({target, mainTank});
}

// The hit is taken by value because the routine resumes a frame later, when the reference Strike
// was given may no longer be valid.
engine::Routine LaserTV::RocketsFlower(engine::RaycastHit hit) {
    co_await engine::NextFrame{};
    Claimed claimed{target, mainTank};
    for (int round = 0; round < volleyRounds; ++round) {
        const float rx = engine::Random::Range(-volleyTilt, volleyTilt);
        const float ry = engine::Random::Range(-volleyTilt, volleyTilt);
        const float rz = engine::Random::Range(-volleyTilt, volleyTilt);
        // Up is leaned by as much as 10 degrees about each axis, and the rotation made from it
        // points a bolt's forward along that rise, so bolts leave almost vertically.
        const engine::Vector3 rise = engine::Quaternion::Euler(rx, ry, rz) * engine::Vector3::up;
        const engine::Quaternion orientation = engine::Quaternion::LookRotation(rise);
        const engine::Vector3 euler = orientation.eulerAngles();
        // The bearing is measured against the Euler triple read as a vector, as the volley always has.
        const engine::Vector3 bearing(euler.x, 0.0f, euler.z);
        const engine::Vector3 from = transform()->position();
        engine::GameObject* picked = nullptr;
        // At 180 degrees the cone shuts out next to nothing; the choice falls on the smallest
        // angle to the bearing, not on the nearest unit.
        float best = volleyCone;
        for (engine::GameObject* unit : TopViewHits::RedUnits()) {
            if (IsClaimed(claimed, unit)) continue;
            const float angle = TopViewShot::AngleDegrees(TopViewShot::Flat(unit->transform()->position() - from), bearing);
            if (angle < best) {
                best = angle;
                picked = unit;
            }
        }
        // A round without a free unit launches nothing. With two units unclaimed, at most two of
        // the five rounds send a bolt.
        if (picked == nullptr) continue;
        engine::GameObject* bolt = Spawn(TopViewBurst::laserBlueHoming, hit.point, orientation);
        // Later rounds would load the same template, so one failure ends the volley.
        if (bolt == nullptr) co_return;
        IBulletTopView::BulletData data;
        // A quarter of the laser's speed: 40 becomes 10.
        data.speed = speed * volleySpeedShare;
        data.direction = bolt->transform()->forward();
        data.damage = damageValue;
        data.searchAngle = volleyCone;
        data.waitTime = volleyWait;
        data.tankData = tankData;
        // With its target already set, the bolt skips its own search and turns toward this unit
        // once the wait is over; the wide cone lets it do so from a near vertical start.
        data.homingObject = picked;
        claimed.emplace_back(picked);
        if (auto* homing = bolt->GetComponentInChildren<HomingBulletTV>(true)) homing->skipTankList = claimed;
        if (auto* bullet = bolt->GetComponentInChildren<IBulletTopView>(true)) bullet->SetData(data);
    }
}
