/*
 * Flies an aimed shell and decides what it hit. setVector stores the launch-to-target vector and
 * starts the flight, Start sets the shell up for its kind, and each FixedUpdate then moves it with
 * Fly and sweeps with TestHit. A hit sets isHit, which stops the movement for good and leaves only
 * a streak to catch up. The shooter has to aim a Rocket shell before Start runs, because the arc
 * is computed there from the target.
 */
#include "game/ground/projectiles/EnemyBullet.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/ground/projectiles/BallisticArc.h"
#include "game/ground/projectiles/ShotEffects.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/vehicles/Hero.h"

namespace {

using Types = EnemyTank::EnemyBulletTypes;
using Sound = AudioManager::SoundTypes;

constexpr int templateDepth = 2; // root, the Custom_Laser node, the shell

// Looks at the direct parent only, and matches part of its name, so a numbered copy such as
// "Target for helicopter (1)" counts too.
bool UnderIgnoredParent(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform()->parent();
    return parent != nullptr && parent->name().find(EnemyBullet::ignoredParent) != std::string::npos;
}

} // namespace

void EnemyBullet::setVector(engine::GameObject* target) {
    if (target == nullptr) {
        engine::Debug::LogWarning("EnemyBullet: '" + name() + "' was aimed at nothing and stays where it is");
        return;
    }
    isStart = true;
    _target = target;
    _targetForEffect = target->transform()->position();
    // Kept at full length, since every step is _vec * Speed * step: a target 40 units away at
    // Speed 2 gives 1.6 units in a 0.02 s step.
    _vec = _targetForEffect - transform()->position();
}

void EnemyBullet::Awake() {
    // Start schedules HideLaser by this name, so the two strings must stay the same.
    RegisterOperation("HideLaser", [this] { HideLaser(); });
}

void EnemyBullet::Start() {
    _rb = GetComponent<engine::Rigidbody>();
    if (bulletTypes == Types::Standart || bulletTypes == Types::TwoShoots || bulletTypes == Types::Laser) {
        // The timer is on the template root, so the Custom_Laser node and its line go together
        // with the shell.
        Destroy(ShotEffects::Ancestor(*transform(), templateDepth), bulletTypes == Types::Laser ? laserLifeSeconds : lifeSeconds);
    }
    const Custom_Laser* laser = GetComponentInParent<Custom_Laser>(true);
    if (bulletTypes == Types::Laser) {
        // Speed itself is changed, once: the default 2 becomes 10, so the shell arrives after 0.1
        // s, just when HideLaser is due.
        Speed *= laserSpeedFactor;
        engine::LineRenderer* line = laser != nullptr ? laser->GetComponent<engine::LineRenderer>() : nullptr;
        if (line != nullptr) {
            lineMat = line->material();
        } else {
            engine::Debug::LogWarning("EnemyBullet: laser '" + name() + "' has no Custom_Laser line above it; it draws no line");
        }
        Invoke("HideLaser", hideLaserSeconds);
    }
    // The arc aims at where the target stands now, which may differ from where it stood at
    // setVector.
    if (bulletTypes == Types::Rocket) ComputeArc();
    if (HasStreak()) {
        if (laser != nullptr) startPointObj = laser->startPointPos;
        if (!startPointObj) engine::Debug::LogWarning("EnemyBullet: '" + name() + "' has no streak start above it; it draws no streak");
    }
}

void EnemyBullet::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // After a hit the shell stays where it is; a streak shell is destroyed once its start point
    // has caught up, the other kinds wait for their template to end.
    if (isHit) {
        if (HasStreak()) CatchUpStreak(step);
        return;
    }
    if (!isStart) return;
    Fly(step);
    if (!TestHit(step)) return;
    if (HasStreak()) KeepStreakShort(step);
}

void EnemyBullet::HideLaser() {
    engine::Material* material = lineMat.Get();
    // Only a line at exactly the glow value is darkened, so a repeated call finds 0 and does not
    // start a second tween.
    if (material == nullptr || material->GetFloat("_Emission") != laserGlow) return;
    laserTween.Kill();
    // The tween holds the material by Ref and checks it at each value; it never reaches back into
    // the shell.
    const engine::Ref<engine::Material> line(material);
    // Start and end are both 0: the line drops to dark at once and stays dark.
    laserTween = engine::Tweens::Virtual::Float(0.0f, 0.0f, laserDarkSeconds, [line](float value) {
                     if (engine::Material* m = line.Get()) m->SetFloat("_Emission", value);
                 }).SetTarget(material);
}

bool EnemyBullet::HasStreak() const { return bulletTypes == Types::Standart || bulletTypes == Types::TwoShoots; }

void EnemyBullet::CatchUpStreak(float step) {
    // Ends the template before its 3 s timer, and at once when there is no streak start to wait
    // for.
    if (ShotEffects::CatchUpStreak(startPointObj.Get(), transform()->position(), _vec * (Speed * step)))
        Destroy(ShotEffects::Ancestor(*transform(), templateDepth));
}

void EnemyBullet::KeepStreakShort(float step) const {
    ShotEffects::KeepStreakShort(startPointObj.Get(), transform()->position(), _vec * (Speed * step), maxStreakSqr);
}

void EnemyBullet::Fly(float step) {
    engine::Transform* self = transform();
    if (bulletTypes == Types::Rocket) {
        startTime += step * BallisticArc::clockRate;
        // The position is worked out from the launch point each time, so step errors do not add
        // up. An arc over 40 units takes 2 s of flight clock, about 1.18 s of game time.
        self->SetPosition(landsAtOnce ? _targetForEffect
                                      : BallisticArc::PositionAt(startPoint, rocketDirection, engine::Physics::gravity(), startTime));
        return;
    }
    const engine::Vector3 next = self->position() + _vec * (Speed * step);
    if (engine::Rigidbody* body = _rb.Get()) {
        body->MovePosition(next);
    } else {
        self->SetPosition(next);
    }
}

bool EnemyBullet::TestHit(float step) {
    const float reach = (_vec * (Speed * step)).magnitude();
    // A zero vector has no direction to cast along; the result is true so that the rest of the
    // step still runs.
    if (!(reach > 0.0f)) return true; // aimed at its own position: nothing to sweep
    const auto hit = engine::Physics::SphereCast(transform()->position(), ShotEffects::radius, _vec.normalized(), reach,
                                                 GameLayers::ShotLayers());
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    if (collider == nullptr) return true;
    // isHit stays false here, so the shell flies on and sweeps again in the next step.
    if (UnderIgnoredParent(*collider->gameObject())) return false;
    isHit = true;
    // Both conditions count: a shell not meant to hit that still meets the hero's tank ends as a
    // miss, without damage.
    if (isShootInTank && collider->CompareTag(ShotEffects::heroTankTag)) {
        HitHero(*hit);
    } else {
        Miss(*hit);
    }
    return true;
}

void EnemyBullet::HitHero(const engine::RaycastHit& hit) {
    if (bulletTypes != Types::Laser) ShotEffects::HideBody(*transform());
    // The flash faces back along the flight, towards where the shell came from.
    ShotEffects::Spawn(ShotEffects::tankShoot, hit.point, engine::Quaternion::LookRotation(-_vec), ShotEffects::effectSeconds);
    // The shooter may be gone by the time its shell lands; the damage is then given with a null
    // attacker.
    if (Hero* hero = Hero::Instance()) hero->SetDamage(damageValue, enemyTank ? enemyTank->transform() : nullptr);
    if (vibro) GameManager::Vibrate(minVibro);
    if (ShotEffects::HasMainCamera()) ShotEffects::ShakeHitHero(ShotEffects::shellHitShake);
    ShotEffects::PlayOnHero(Sound::HeroWallRocketImpact);
    ShotEffects::PlayOnHero(Sound::HeroHitImpact2);
}

void EnemyBullet::Miss(const engine::RaycastHit& hit) {
    if (bulletTypes != Types::Laser) ShotEffects::HideBody(*transform());
    ShotEffects::Spawn(ShotEffects::tankShoot, hit.point, engine::Quaternion::Euler(_vec), ShotEffects::effectSeconds);
    ShotEffects::ShakeHitHero(ShotEffects::landingShake);
    ShotEffects::PlayOnHero(Sound::HeroWallRocketImpact);
}

void EnemyBullet::ComputeArc() {
    startPoint = transform()->position();
    // If the target was destroyed after aiming, the position stored by setVector stands in for it.
    const engine::Vector3 target = _target ? _target->transform()->position() : _targetForEffect;
    const auto velocity = BallisticArc::LaunchVelocity(startPoint, target, engine::Physics::gravity());
    // With no arc, Fly puts the shell on _targetForEffect in its first step, and the zero velocity
    // is not used.
    landsAtOnce = !velocity;
    rocketDirection = velocity.value_or(engine::Vector3::zero);
    if (landsAtOnce) _targetForEffect = target;
}
