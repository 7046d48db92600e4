/*
 * Flies one bullet whose kind decides its lifetime, speed, path and ending. setVector arms it and
 * fixes its direction, and Start then prepares what the kind needs; a rocket must be aimed before
 * Start, because its launch velocity is worked out there. Each physics step first tests the way
 * ahead and then moves, unless the test landed the bullet. Once isHit is set the flight is over,
 * and only kinds with a tail do further work, pulling the tail in before their root is destroyed.
 */
#include "fight/bullets/StandartBulletTVtemp.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "fight/kit/TopViewShot.h"
#include "game/ground/projectiles/BallisticArc.h"
#include "game/ground/projectiles/ShotEffects.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/vehicles/Hero.h"

namespace {

using Types = EnemyTank::EnemyBulletTypes;

// With no hero present this is false, so the ignored parent is not passed over and the bullet
// lands on it.
bool HeroDrivesTank() {
    const Hero* hero = Hero::Instance();
    return hero != nullptr && hero->gameType == Hero::GameTypes::Tank;
}

// Looks at the direct parent only and matches part of the name, so "Target for helicopter (2)"
// counts as well.
bool UnderIgnoredParent(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    return parent != nullptr && parent->name().find(StandartBulletTVtemp::ignoredParent) != std::string::npos;
}

} // namespace

void StandartBulletTVtemp::Awake() {
    // Start schedules the fade by this name, so the two strings must stay the same.
    RegisterOperation("HideLaser", [this] { HideLaser(); });
}

void StandartBulletTVtemp::setVector(engine::Transform* target) {
    if (target == nullptr) {
        engine::Debug::LogWarning("StandartBulletTVtemp: '" + name() + "' was aimed at nothing and stays where it is");
        return;
    }
    isStart = true;
    _target = target->gameObject();
    _targetForEffect = target->position() + engine::Vector3(0.0f, TopViewShot::aimLift, 0.0f);
    // The vector keeps its full length, so flight time does not depend on range: at Speed 2 a
    // target 10 units away is reached in half a second, 0.4 units per 0.02 step. The target's
    // later moves do not change it.
    _vec = _targetForEffect - transform()->position();
}

void StandartBulletTVtemp::Start() {
    _rb = GetComponent<engine::Rigidbody>();
    if (HasTail() || bulletTypes == Types::Laser)
        Destroy(HeroBullet::TemplateRoot(*gameObject()), bulletTypes == Types::Laser ? laserLifeSeconds : lifeSeconds);
    const Custom_Laser* beam = GetComponentInParent<Custom_Laser>(true);
    if (bulletTypes == Types::Laser) {
        // The default Speed of 2 becomes 10, which covers the launch-to-target vector in a tenth
        // of a second.
        Speed *= laserSpeedFactor;
        if (auto* line = beam != nullptr ? beam->GetComponent<engine::LineRenderer>() : nullptr) lineMat = line->material();
        Invoke("HideLaser", hideLaserSeconds);
    }
    if (bulletTypes == Types::Rocket) CalcRocket();
    if (HasTail() && beam != nullptr) startPointObj = beam->startPointPos;
    startpos = transform()->position();
}

void StandartBulletTVtemp::CalcRocket() {
    startPoint = transform()->position();
    const engine::GameObject* target = _target.Get();
    // A rocket aims at the target's own position, without the lift that setVector adds; the lifted
    // point serves only when the target is gone.
    const engine::Vector3 aim = target != nullptr ? target->transform()->position() : _targetForEffect;
    const auto velocity = BallisticArc::LaunchVelocity(startPoint, aim, engine::Physics::gravity());
    landsAtOnce = !velocity;
    rocketDirection = velocity.value_or(engine::Vector3::zero);
    // TestHit and Fly both read this point for a rocket without an arc, so it has to match the aim
    // used here.
    if (landsAtOnce) _targetForEffect = aim;
}

void StandartBulletTVtemp::HideLaser() {
    engine::Material* material = lineMat.Get();
    // The fade starts only from the exact full glow, so a call made while the line is already
    // darkening does nothing.
    if (material == nullptr || material->GetFloat("_Emission") != laserGlow) return;
    darkTween.Kill();
    // The tween holds a Ref and looks it up on each update, so a material that goes away during
    // the fade is skipped.
    const engine::Ref<engine::Material> line(material);
    darkTween = engine::Tweens::Virtual::Float(laserGlow, 0.0f, laserDarkSeconds, [line](float value) {
                    if (engine::Material* m = line.Get()) m->SetFloat("_Emission", value);
                }).SetTarget(gameObject());
}

void StandartBulletTVtemp::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (isHit) {
        if (!HasTail() || !startPointObj) return;
        engine::Transform* tail = startPointObj->transform();
        // The tail travels on at the bullet's own flight speed until it is within one unit, and
        // then the whole template goes.
        if ((tail->position() - transform()->position()).sqrMagnitude() > tailCaughtSqr) {
            tail->SetPosition(tail->position() + _vec * (Speed * step));
        } else {
            Destroy(HeroBullet::TemplateRoot(*gameObject()));
        }
        return;
    }
    if (!isStart) return;
    if (!TestHit(step)) return;
    // TestHit may have landed the bullet and still returned true, so isHit is read again; without
    // this the bullet would move on from its hit point.
    if (!isHit) Fly(step);
}

bool StandartBulletTVtemp::TestHit(float step) {
    // A rocket with no arc sweeps straight to its target point in its first step.
    const engine::Vector3 reach = landsAtOnce ? _targetForEffect - transform()->position() : _vec * (Speed * step);
    const auto hit = TopViewShot::Sweep(transform()->position(), TopViewShot::sweepRadius, TopViewShot::UnitVector(reach),
                                        reach.magnitude());
    if (!hit || !hit->collider) return true;
    if (HeroDrivesTank() && UnderIgnoredParent(*hit->collider->gameObject())) return false;
    Land(*hit);
    return true;
}

void StandartBulletTVtemp::Land(const engine::RaycastHit& hit) {
    isHit = true;
    const bool laser = bulletTypes == Types::Laser;
    // This ending skips the move to the hit point, the burst, the shake and the sound. A laser
    // does not even hide its body, here or below.
    if (isShootInTank && hit.collider->CompareTag(heroTankTag)) {
        if (!laser) TopViewShot::HideChild(*gameObject(), 0);
        return;
    }
    if (!laser) TopViewShot::HideChild(*gameObject(), 0);
    transform()->SetPosition(hit.point);
    ShotEffects::Spawn(TopViewShot::boomHit, hit.point, TopViewShot::UpAlong(hit.normal), TopViewShot::hitEffectSeconds);
    ShotEffects::ShakeHitHero(ShotEffects::landingShake);
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroWallRocketImpact, hit.collider->gameObject());
}

void StandartBulletTVtemp::Fly(float step) {
    engine::Transform* self = transform();
    if (bulletTypes == Types::Rocket) {
        if (landsAtOnce) {
            self->SetPosition(_targetForEffect);
            isHit = true;
            return;
        }
        startTime += step * BallisticArc::clockRate;
        // The position is computed from the launch point and the total clock, not added to the
        // last position, so rounding errors do not build up along the arc.
        self->SetPosition(BallisticArc::PositionAt(startPoint, rocketDirection, engine::Physics::gravity(), startTime));
        return;
    }
    self->SetPosition(self->position() + _vec * (Speed * step));
}

// Decides three things together: the timed removal, the tail lookup in Start and the chase after
// landing.
bool StandartBulletTVtemp::HasTail() const { return bulletTypes == Types::Standart || bulletTypes == Types::TwoShoots; }
