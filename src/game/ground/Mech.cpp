/*
 * Drives the walking mech from waiting, through the alarm, to its wreck. Start fills the circuit
 * mover and picks a first aim point; after that Update handles triggers, the arrow and aiming,
 * while FixedUpdate moves the body and follows the mover's stops. The two share mechState, and
 * both stand still while the alarm's stopShoot is set or the mech is dead. Aiming starts the Fire
 * coroutine, which sends single shots through Shoot to one of two bullet makers. Hits come in
 * through HitByBullet, and the one that uses up the health leads to Die.
 */
#include "game/ground/Mech.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/EnemyBullet.h"
#include "game/ground/ExplosionHelper.h"
#include "game/ground/SoldierBullet.h"
#include "game/hero/CameraController.h"
#include "game/hero/Damage.h"
#include "game/hero/LevelContainer.h"

namespace {

// Used twice: the upper body must be within this angle before the arm guns turn at all, and a gun
// must be within it before a burst starts. Exactly 5 degrees does not pass either test.
constexpr float kAimDegrees = 5.0f;
constexpr float kFlashSeconds = 2.0f;
constexpr float kGunsBulletScale = 0.7f;

// Sound is optional: without an audio manager or a source for this type the call does nothing, so
// callers need no check.
void PlayOn(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

} // namespace

// ---- Registration ----

void Mech::Awake() { RegisterOperation("LateStart", [this] { LateStart(); }); }

void Mech::Start() {
    arrow.Init();
    animator = GetComponent<engine::Animator>();
    // The mover needs a transform to steer by, so a mech without one in its scene data gets an
    // object of its own, named after it to be found easily.
    if (target.Get() == nullptr) target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
    EnemyRegistration::Join(GameManager::tanks(), gameObject());
    mover.target = target;
    mover.readsJump = true;
    mover.maxSpeed = idleSpeed;
    mover.moveSpeed = 0.0f;
    mover.waitOnPointTime = walk.waitOnPointTime;
    mover.acceleration = walk.acceleration;
    mover.rotationSpeed = walk.mechRotationSpeed;
    mover.lookAheadForTargetOffset = walk.lookAheadForTargetOffset;
    mover.lookAheadForTargetFactor = walk.lookAheadForTargetFactor;
    mover.lookAheadForSpeedOffset = walk.lookAheadForSpeedOffset;
    mover.lookAheadForSpeedFactor = walk.lookAheadForSpeedFactor;
    mover.moveDirection = transform()->forward();
    mover.lastPosition = transform()->position();
    (void)healthBar.Init(*transform(), healthBarChild);
    // Taken before any hit, as the full value that HitByBullet later measures the bar against;
    // 2700 health gives 2700.0.
    startHealth = static_cast<float>(health);
    mover.circuit = circuitIdle;
    // The first pick has to be made here, because the later ones come from Fire and Shoot, which
    // run only once there is a point to aim at.
    UpdateTarget();
}

// ---- Alarm ----

void Mech::OnEnable() {
    // The callbacks capture a Ref and test it instead of capturing this, so a call that finds no
    // mech behind it does nothing.
    const engine::Ref<Mech> self(this);
    alarm.Subscribe(
        [self] {
            if (Mech* mech = self.Get()) mech->FirstShoot();
        },
        [self] {
            if (Mech* mech = self.Get()) mech->StopShoot();
        });
}

void Mech::OnDisable() { alarm.Unsubscribe(); }

void Mech::FirstShoot() {
    if (!alarm.Raise()) return;
    // The operation is looked up by name, so this string must match the one registered in Awake.
    Invoke("LateStart", timeOutAfterAlarm);
}

void Mech::LateStart() {
    // The mech can die during the delay, so its state is passed in now and not when the alarm was
    // raised. A refusal leaves the circuit unchanged, as does an empty attack circuit.
    if (!alarm.Wake(IsDead())) return;
    if (circuitAtack.Get() != nullptr) mover.circuit = circuitAtack;
}

void Mech::StopShoot() {
    alarm.stopShoot = true;
    if (engine::Animator* anim = animator.Get()) {
        // The speed must be read before it is zeroed on the next line, since ContinueShoot puts
        // this saved value back.
        savedSpeed = anim->GetFloat("MoveSpeed");
        anim->SetFloat("MoveSpeed", 0.0f);
    }
}

void Mech::ContinueShoot() {
    alarm.stopShoot = false;
    if (engine::Animator* anim = animator.Get()) anim->SetFloat("MoveSpeed", savedSpeed);
}

// ---- Frame and physics step ----

void Mech::ResetAnimTrigger() {
    if (engine::Animator* anim = animator.Get()) {
        anim->ResetTrigger("Idle");
        anim->ResetTrigger("Walk");
    }
}

void Mech::Trigger(const char* name) {
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(name);
}

void Mech::Update() {
    if (EnemyFrozen(alarm.stopShoot, IsDead())) return;
    const float dt = engine::Time::deltaTime();
    // Leaving Idle at once makes the trigger fire a single time and not every frame. With another
    // idle logic the mech stays in Idle, a state in which FixedUpdate does not step the mover.
    if (mechState == MechStates::Idle && idleLogic == MechIdleLogic::IdleMove) {
        Trigger("Walk");
        mechState = MechStates::IdleMoving;
    } else if (mechState == MechStates::Action) {
        Trigger("Walk");
        mechState = MechStates::ActionMoving;
    }
    if (alarm.isAlarm && GameManager::gameState() == GameManager::GameState::InGame) {
        const CameraController* camera = CameraController::Instance();
        if (const engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr) arrow.Update(*main, transform()->position(), dt);
    }
    mover.UpdateTargetPos(*transform(), dt);
    if (alarm.isAlarm && mechState != MechStates::InShield && mechState != MechStates::Jump) RotateBodyToHero();
    healthBar.FaceCamera();
}

void Mech::FixedUpdate() {
    if (EnemyFrozen(alarm.stopShoot, IsDead())) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Wait is stepped too, because a braking mech is still moving until the mover reports Stopped.
    // The cycle is moving, Wait, Stop, then moving again.
    if (mechState == MechStates::IdleMoving || mechState == MechStates::ActionMoving || mechState == MechStates::Wait) {
        switch (mover.Step(*transform(), parts.bodyTop.Get(), alarm.isAlarm, mechState == MechStates::Wait, dt)) {
        case CircuitMover::StepEvent::Braking: mechState = MechStates::Wait; break;
        case CircuitMover::StepEvent::Stopped:
            mechState = MechStates::Stop;
            // Pending triggers are cleared first, so a "Walk" not yet used up cannot compete with
            // the new "Idle".
            ResetAnimTrigger();
            Trigger("Idle");
            break;
        case CircuitMover::StepEvent::None: break;
        }
    }
    if (mechState == MechStates::Stop && mover.StopIsOver(engine::Time::time())) {
        // The alarm may have come during the stop, so the state to resume is chosen now and not
        // remembered from before.
        mechState = alarm.isAlarm ? MechStates::ActionMoving : MechStates::IdleMoving;
        mover.LeaveStop();
        ResetAnimTrigger();
        Trigger("Walk");
    }
}

// ---- Aim and fire ----

void Mech::UpdateTarget() {
    // Point and flag are taken from the same pick, so isTankTarget always describes the current
    // targetForShot.
    const EnemyAim::Pick pick = EnemyAim::PickTarget();
    targetForShot = pick.point;
    isTankTarget = pick.isTankTarget;
}

bool Mech::CheckIfCanShoot(const engine::Transform& gunShootPoint) const {
    const engine::Transform* aim = targetForShot.Get();
    return aim != nullptr && EnemyAim::CheckIfCanShoot(gunShootPoint.position(), aim->position());
}

void Mech::RotateBodyToHero() {
    const engine::Transform* aim = targetForShot.Get();
    if (aim == nullptr) return;
    const float dt = engine::Time::deltaTime();
    // Without a separate upper body the whole mech turns.
    engine::Transform* body = parts.bodyTop.Get() != nullptr ? parts.bodyTop.Get() : transform();
    const engine::Vector3 v = aim->position() - body->position();
    // A zero vector has no direction to look along, so the turn is skipped. The factor is a share
    // of the angle left: at a frame time of 0.02 s it is 0.06, so the turn slows as it nears the
    // target.
    if (v.sqrMagnitude() > 0.0f) body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(v), 3.0f * dt));
    if (EnemyAim::Angle(body->forward(), v) >= kAimDegrees) return;
    bool onTarget = false;
    const engine::GameObject* arms[2] = {parts.LeftArm.Get(), parts.RightArm.Get()};
    // Guns and arms are paired by index, so entries past the second are ignored, and a gun whose
    // arm is gone neither turns nor starts a burst.
    for (std::size_t i = 0; i < guns.size() && i < 2; ++i) {
        engine::Transform* gun = guns[i].gun.Get();
        const engine::Transform* shootPoint = guns[i].shootPoint.Get();
        if (arms[i] == nullptr || gun == nullptr || shootPoint == nullptr) continue;
        const engine::Vector3 to = (aim->position() - shootPoint->position()).normalized();
        if (to.sqrMagnitude() > 0.0f) gun->SetRotation(engine::Quaternion::Slerp(gun->rotation(), engine::Quaternion::LookRotation(to), 4.0f * dt));
        // Keeps only the pitch, leaving the sideways turn to the upper body: local angles of (12,
        // 7, 3) become (12, 0, 0). The angle test below comes after this, so it judges the pose
        // the gun really has.
        gun->SetLocalRotation(engine::Quaternion::Euler(gun->localRotation().eulerAngles().x, 0.0f, 0.0f));
        if (EnemyAim::Angle(gun->forward(), to) < kAimDegrees) onTarget = true;
    }
    // One gun on target is enough. Despite its name, lastGunFire holds the time after which the
    // next burst may start, and isGunFire keeps a second Fire from running beside the first.
    if (onTarget && !isGunFire && lastGunFire < engine::Time::time()) {
        isGunFire = true;
        StartCoroutine(Fire());
    }
}

// Each round takes its turn and its wait even when no shot leaves, and the last round waits too.
// With the defaults a burst lasts about 3 * 0.1 = 0.3 s, and the 2 s delay counts from its end.
engine::Routine Mech::Fire() {
    for (int i = 0; i < bulletsNumber; ++i) {
        gunFireId = BurstGuns::Choose(gunFireId, parts.LeftArm.Get() != nullptr, parts.RightArm.Get() != nullptr);
        // The id may be the "none" value or point past a short gun list, so both are ruled out
        // before indexing.
        engine::Transform* shootPoint =
            gunFireId != BurstGuns::none && gunFireId < static_cast<int>(guns.size()) ? guns[gunFireId].shootPoint.Get() : nullptr;
        if (shootPoint != nullptr && CheckIfCanShoot(*shootPoint)) Shoot(*shootPoint);
        co_await engine::WaitForSeconds{fireRate};
        // Death can come during the wait. The flag is cleared on this way out as well, but no new
        // delay or aim point is set.
        if (IsDead()) {
            isGunFire = false;
            co_return;
        }
        gunFireId = BurstGuns::After(gunFireId);
    }
    isGunFire = false;
    lastGunFire = engine::Time::time() + fireDelay;
    UpdateTarget();
}

// One shot from `shootPoint` at the point aimed at. A soldier-type bullet keeps the direction
// taken before a cover switch re-picks the point; an enemy shell follows the new point.
void Mech::Shoot(engine::Transform& shootPoint) {
    const engine::Transform* aim = targetForShot.Get();
    if (aim == nullptr) return;
    const engine::Vector3 direction = (aim->position() - shootPoint.position()).normalized();
    if (EnemyAim::HeroInCover() && isTankTarget) UpdateTarget();
    // Tested again because UpdateTarget may just have replaced the point with none.
    if (targetForShot.Get() == nullptr) return;
    const bool guns_ = mechType == MechType::Guns;
    const auto* bullet = engine::Resources::Load<engine::Template>(guns_ ? tankBulletPath : soldierBulletPath);
    if (bullet == nullptr) return;
    if (guns_) {
        InstantiateTankBullet(*bullet, direction, shootPoint);
    } else {
        InstantiateBullet(*bullet, direction, shootPoint);
    }
    if (const auto* flash = engine::Resources::Load<engine::Template>(guns_ ? tankFlashPath : gunFlashPath)) {
        // The flash is made a child of the shoot point, so it moves with the gun until it is
        // destroyed.
        if (engine::GameObject* made = engine::Instantiate(*flash, shootPoint.position(), shootPoint.rotation(), &shootPoint)) {
            made->transform()->SetLocalScale(engine::Vector3::one * (guns_ ? 2.0f : 1.0f));
            engine::Object::Destroy(made, kFlashSeconds);
        }
    }
}

void Mech::InstantiateTankBullet(const engine::Template& bullet, engine::Vector3 /*direction*/, engine::Transform& gunShootPoint) {
    engine::Transform* aimed = targetForShot.Get();
    if (aimed == nullptr) return;
    PlayOn(gameObject(), AudioManager::SoundTypes::TankFireGun);
    engine::GameObject* shot = engine::Instantiate(bullet, gunShootPoint.position(), transform()->rotation(), LevelRoot());
    if (shot == nullptr) return;
    // Multiplies the template's own scale instead of replacing it: 2.0 becomes 1.4.
    if (mechType == MechType::Guns) shot->transform()->SetLocalScale(shot->transform()->localScale() * kGunsBulletScale);
    const std::vector<EnemyBullet*> found = shot->GetComponentsInChildren<EnemyBullet>(true);
    if (found.empty()) return;
    EnemyBullet* shell = found.front();
    shell->enemyTank = gameObject();
    shell->damageValue = static_cast<float>(Damage::Truncate(gunDamage));
    shell->bulletTypes = EnemyTank::EnemyBulletTypes::Standart;
    shell->isShootInTank = !EnemyAim::HeroInCover();
    shell->setVector(aimed->gameObject());
}

void Mech::InstantiateBullet(const engine::Template& bullet, engine::Vector3 direction, engine::Transform& gunShootPoint) {
    PlayOn(gameObject(), AudioManager::SoundTypes::CombatHelicopterGunFire);
    engine::GameObject* shot = engine::Instantiate(bullet, gunShootPoint.position(), transform()->rotation(), LevelRoot());
    if (shot == nullptr) return;
    const std::vector<SoldierBullet*> found = shot->GetComponentsInChildren<SoldierBullet>(true);
    if (found.empty()) return;
    SoldierBullet* round = found.front();
    // Uses the direction handed in and not targetForShot, which Shoot may have changed since.
    round->shootDirection = direction;
    round->enemySoldier = gameObject();
    round->damage = gunDamage;
    round->isShootInTank = !EnemyAim::HeroInCover();
}

// ---- Damage and death ----

void Mech::HitByBullet(const engine::RaycastHit& /*hit*/, int damage) {
    if (!EnemyDeath::AcceptHit(hitTime, IsDead())) return;
    health = Damage::Subtract(health, damage);
    healthBar.Show(health, startHealth);
    // Exactly 0 is death: 70 health less 70 damage leaves 0 and goes on to Die.
    if (health > 0) return;
    Die();
}

void Mech::Die() {
    EnemyDeath::Boom(transform()->position());
    healthBar.Hide();
    arrow.Hide();
    // From here on IsDead is true, which stops Update and FixedUpdate, ends a running Fire after
    // its wait and is passed to AcceptHit for later hits.
    mechState = MechStates::Dead;
    // Switched off before the mech is taken apart, so the animation no longer poses the parts.
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
    if (engine::Transform* root = LevelRoot()) transform()->SetParent(root, true);
    const EnemyDeath::CrashMaterials materials(parts.crashMaterial.Get());
    std::vector<engine::Ref<engine::GameObject>> broken = EnemyDeath::BreakApart(*gameObject(), materials);
    // The pieces must exist before they can be pushed, so this follows BreakApart and takes over
    // its list.
    StartCoroutine(EnemyDeath::AddForceToBrokenParts(std::move(broken), transform()->position(), EnemyDeath::partsPower));
    PlayOn(gameObject(), AudioManager::SoundTypes::TankExplosion);
    ExplosionHelper::ShakeTankExplosion(*transform());
    // Undoes the Join made in Start now, not when the object is finally destroyed.
    EnemyRegistration::Leave(GameManager::tanks(), gameObject());
    // The delay leaves the object in place for the coroutine and the sound started on it above.
    engine::Object::Destroy(gameObject(), EnemyDeath::destroySeconds);
}
