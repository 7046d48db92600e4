/*
 * Runs an enemy walker from its idle route through alarm, combat and jumps to its break-up. Update
 * picks the walking animation, aims the upper body and starts gun bursts and missile salvos, while
 * FixedUpdate steps the shared CircuitMover and turns its events into state changes. Bursts,
 * salvos, the shield and jumps are coroutines that check for death after waiting, because a hit
 * can kill the mech in between. Damage enters through HitByBullet, which may raise the shield,
 * break off a part or end in Die. Clearing a part's reference is what stops the aiming and firing
 * code from using it.
 */
#include "game/ground/enemies/Mech.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/contracts/ISubmarineMissile.h"
#include "game/hero/level/TargetsContainer.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include <limits>
#include <memory>
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/ground/projectiles/SoldierBullet.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/level/LevelContainer.h"

namespace {

// Limit in degrees for two tests in RotateBodyToHero: the body must point this close to the target
// before the guns are turned, and a gun this close before a burst starts.
constexpr float kAimDegrees = 5.0f;
constexpr float kFlashSeconds = 2.0f;
constexpr float kGunsBulletScale = 0.7f;

// Plays a sound of the given type on the owner, and stays silent when there is no audio manager or
// it gives no source.
void PlayOn(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

// Parent for shots and for things that must not move with the mech. It is null without a
// LevelContainer, so callers that reparent test it first.
engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

} // namespace

// ---- Registration ----

void Mech::Awake() {
    // FirstShoot passes this same string to Invoke, so the two spellings must stay equal.
    RegisterOperation("LateStart", [this] { LateStart(); });
    RegisterOperation("LeftLegOnGround", [this] { LeftLegOnGround(); });
    RegisterOperation("RightLegOnGround", [this] { RightLegOnGround(); });
}

void Mech::Start() {
    arrow.Init();
    animator = GetComponent<engine::Animator>();
    // A mech without a target of its own gets a new object for it. This has to come before
    // mover.target is set below, since the mover and this class work with the same transform.
    if (target.Get() == nullptr) target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
    EnemyRegistration::Join(GameManager::tanks(), gameObject());
    mover.target = target;
    mover.readsJump = true;
    mover.maxSpeed = idleSpeed;
    mover.moveSpeed = 0.0f;
    mover.waitOnPointTime = waitOnPointTime;
    mover.acceleration = acceleration;
    mover.rotationSpeed = mechRotationSpeed;
    mover.lookAheadForTargetOffset = lookAheadForTargetOffset;
    mover.lookAheadForTargetFactor = lookAheadForTargetFactor;
    mover.lookAheadForSpeedOffset = lookAheadForSpeedOffset;
    mover.lookAheadForSpeedFactor = lookAheadForSpeedFactor;
    mover.moveDirection = transform()->forward();
    mover.lastPosition = transform()->position();
    (void)healthBar.Init(*transform(), healthBarChild);
    startHealth = static_cast<float>(health);
    if (engine::GameObject* mesh = parts.shield.Get()) {
        shieldRenderer = mesh->GetComponent<engine::Renderer>();
        if (engine::Material* material = ShieldMaterial()) shieldColor = material->GetColor("_Color");
    }
    // This is a group rather than a single point: ShootMissle draws one of its children for each
    // missile, or uses the transform itself if it has none.
    if (const TargetsContainer* targets = TargetsContainer::Instance()) targetForMissile = targets->TargetForHelicopter();
    if (engine::GameObject* smoke = parts.smokeCircle.Get()) {
        // Moved out of the mech with its world placement kept, so the smoke stays on the ground
        // where JumpCor puts it instead of flying along with the jump.
        if (engine::Transform* root = LevelRoot()) smoke->transform()->SetParent(root, true);
    }
    mover.circuit = circuitIdle;
    // Picks a first aim point now; later picks come at the end of a burst, or in Shoot when the
    // hero takes cover.
    UpdateTarget();
    // Both the mech's own switch and the remote flag must be on; the two values then replace
    // whatever damage the mech was set up with.
    if (ABConfig* config = ABConfig::Instance(); config != nullptr && mechDamageABChange && config->GetBool(ABConfigKeys::levels_12_63_fix)) {
        gunDamage = 20.0f;
        rocketDamage = 50.0f;
    }
}

// The shield's own material: an instance of the shield mesh's, so one mech's fade leaves the
// others' shields (and the asset) alone.
engine::Material* Mech::ShieldMaterial() {
    engine::Renderer* renderer = shieldRenderer.Get();
    return renderer != nullptr ? renderer->material() : nullptr;
}

// ---- Alarm ----

void Mech::OnEnable() { alarm.Subscribe(this); }

void Mech::OnDisable() { alarm.Unsubscribe(); }

void Mech::FirstShoot() {
    // A refused alarm ends here, so LateStart is not scheduled for it.
    if (!alarm.Raise()) return;
    Invoke("LateStart", idleLogic == MechIdleLogic::IdleJump ? jumpTomeOut : timeOutAfterAlarm);
}

void Mech::LateStart() {
    if (!alarm.Wake(IsDead())) return;
    // Without an attack circuit the mech keeps the idle one it was given in Start.
    if (circuitAtack.Get() != nullptr) mover.circuit = circuitAtack;
    // Despite its name this holds the earliest time of the next salvo, not the last one. Waking at
    // time 12 with a rocketsDelay of 5 keeps RotateBodyToHero from firing rockets until after 17.
    lastRocketFire = engine::Time::time() + rocketsDelay;
    if (idleLogic == MechIdleLogic::IdleJump) {
        // Makes JumpCor land on waypoint 0 of the circuit chosen just above, whatever point the
        // mover had reached.
        firstJump = true;
        StartCoroutine(JumpCor());
    }
}

void Mech::StopShoot() {
    alarm.stopShoot = true;
    if (engine::Animator* anim = animator.Get()) {
        // Saved because the value may be 1 or -1, depending on the walking direction;
        // ContinueShoot puts it back so a mech walking backward resumes that way.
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
    // Clears a request that has not been used yet, so an old Idle or Walk cannot fire after the
    // new trigger set by the caller.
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
    // Idle and Action are short entry states for a moving mech: each sets the Walk trigger once
    // and passes on to its moving state, which FixedUpdate steps. An idle mech whose logic is not
    // IdleMove stays in Idle.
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
    // Left out during a jump because JumpCor turns the upper body itself on physics steps; running
    // both would turn it twice and could start bursts in mid-air.
    if (alarm.isAlarm && mechState != MechStates::InShield && mechState != MechStates::Jump) RotateBodyToHero();
    healthBar.FaceCamera();
    if (isShieldOn) {
        // Scrolls the shield texture by a per-second offset, so its speed does not depend on the
        // frame rate.
        if (engine::Material* material = ShieldMaterial()) material->SetMainTextureOffset(material->mainTextureOffset() + shieldMatOffset * dt);
    }
}

void Mech::FixedUpdate() {
    if (EnemyFrozen(alarm.stopShoot, IsDead())) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Wait is stepped too, because the mech is still braking then and the Stopped event comes from
    // this same call. In Stop and Jump the mover is left alone here.
    if (mechState == MechStates::IdleMoving || mechState == MechStates::ActionMoving || mechState == MechStates::Wait) {
        switch (mover.Step(*transform(), parts.bodyTop.Get(), alarm.isAlarm, mechState == MechStates::Wait, dt)) {
        case CircuitMover::StepEvent::Braking: mechState = MechStates::Wait; break;
        case CircuitMover::StepEvent::Stopped:
            mechState = MechStates::Stop;
            ResetAnimTrigger();
            Trigger("Idle");
            // A stop at a jump point hands control to JumpCor, which leaves the Jump state by
            // itself once the mech has landed.
            if (mover.nextPointType == NextPointType::Jump) StartCoroutine(JumpCor());
            break;
        case CircuitMover::StepEvent::None: break;
        }
    }
    // The end of a stop returns to the moving state that fits the alarm, so a mech alarmed while
    // standing goes on as ActionMoving.
    if (mechState == MechStates::Stop && mover.StopIsOver(engine::Time::time())) {
        mechState = alarm.isAlarm ? MechStates::ActionMoving : MechStates::IdleMoving;
        mover.LeaveStop();
        ResetAnimTrigger();
        Trigger("Walk");
    }
}

// ---- Aim and fire ----

void Mech::UpdateTarget() {
    const EnemyAim::Pick pick = EnemyAim::PickTarget();
    targetForShot = pick.point;
    isTankTarget = pick.isTankTarget;
}

bool Mech::CheckIfCanShoot(const engine::Transform& gunShootPoint) const {
    const engine::Transform* aim = targetForShot.Get();
    return aim != nullptr && EnemyAim::CheckIfCanShoot(gunShootPoint.position(), aim->position());
}

// Walks backward once the upper body has turned more than bodyAngle from the legs, and forward
// again at the next such turn; the latch holds until the twist is back under 80 degrees.
void Mech::ChooseWalkingDirection() {
    const engine::Transform* body = parts.bodyTop.Get();
    if (body == nullptr) return;
    const float c = EnemyAim::Angle(body->forward(), transform()->forward());
    // Suppose bodyAngle is 120: a twist of 130 flips the direction once and sets the latch.
    // Staying at 130 does nothing more, and the twist must drop below 80 before another flip is
    // possible. Without the latch the direction would flip on every frame above the limit.
    if (c < 80.0f && isChanging) isChanging = false;
    if (c <= bodyAngle || isChanging) return;
    const engine::Transform* ahead = target.Get();
    engine::Vector3 to = ahead != nullptr ? (ahead->position() - transform()->position()).normalized() : engine::Vector3::zero;
    to.y = 0.0f;
    mover.moveDirection = to;
    mover.isMovingBackward = !mover.isMovingBackward;
    if (engine::Animator* anim = animator.Get()) anim->SetFloat("MoveSpeed", mover.isMovingBackward ? -1.0f : 1.0f);
    isChanging = true;
}

void Mech::RotateBodyToHero() {
    ChooseWalkingDirection();
    const float dt = engine::Time::deltaTime();
    // isRocketFire blocks a second salvo while one is under way, since lastRocketFire gets its new
    // time only when the salvo ends.
    if (mechType == MechType::GunsAndRockets && lastRocketFire < engine::Time::time() && !isRocketFire) {
        isRocketFire = true;
        StartCoroutine(ShootMissle(rocketsNumber, false));
    }
    const engine::Transform* aim = targetForShot.Get();
    if (aim == nullptr) return;
    engine::Transform* body = parts.bodyTop.Get() != nullptr ? parts.bodyTop.Get() : transform();
    const engine::Vector3 v = aim->position() - body->position();
    // Turns by a share of the remaining angle, so the turn slows as it closes in: at dt 0.02 the
    // share is 0.06. A zero vector has no direction to look along and is skipped.
    if (v.sqrMagnitude() > 0.0f) body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(v), 3.0f * dt));
    if (EnemyAim::Angle(body->forward(), v) >= kAimDegrees) return;
    bool onTarget = false;
    // Same order as the guns list: entry 0 is the left arm and entry 1 the right. BreakParts and
    // the burst ids depend on this pairing.
    const engine::GameObject* arms[2] = {parts.LeftArm.Get(), parts.RightArm.Get()};
    for (std::size_t i = 0; i < guns.size() && i < 2; ++i) {
        engine::Transform* gun = guns[i].gun.Get();
        const engine::Transform* shootPoint = guns[i].shootPoint.Get();
        if (arms[i] == nullptr || gun == nullptr || shootPoint == nullptr) continue;
        const engine::Vector3 to = (aim->position() - shootPoint->position()).normalized();
        if (to.sqrMagnitude() > 0.0f) gun->SetRotation(engine::Quaternion::Slerp(gun->rotation(), engine::Quaternion::LookRotation(to), 4.0f * dt));
        // Keeps just the pitch of the turn made above. Sideways aim therefore comes from the
        // parent, and a gun cannot swing away from its arm.
        gun->SetLocalRotation(engine::Quaternion::Euler(gun->localRotation().eulerAngles().x, 0.0f, 0.0f));
        if (EnemyAim::Angle(gun->forward(), to) < kAimDegrees) onTarget = true;
    }
    // One gun on target is enough to start a burst. isGunFire keeps bursts from overlapping, and
    // lastGunFire is the time from which the next one may begin.
    if (onTarget && !isGunFire && lastGunFire < engine::Time::time()) {
        isGunFire = true;
        StartCoroutine(Fire());
    }
}

engine::Routine Mech::Fire() {
    for (int i = 0; i < bulletsNumber; ++i) {
        // Chosen anew for each bullet, because an arm can be shot off during the burst.
        gunFireId = BurstGuns::Choose(gunFireId, parts.LeftArm.Get() != nullptr, parts.RightArm.Get() != nullptr);
        engine::Transform* shootPoint =
            gunFireId != BurstGuns::none && gunFireId < static_cast<int>(guns.size()) ? guns[gunFireId].shootPoint.Get() : nullptr;
        // A blocked or missing shot still uses its place in the burst and its fireRate wait, so a
        // burst of 5 with 2 blocked lines takes as long as a full one and fires 3.
        if (shootPoint != nullptr && CheckIfCanShoot(*shootPoint)) Shoot(*shootPoint);
        co_await engine::WaitForSeconds{fireRate};
        if (IsDead()) {
            isGunFire = false;
            co_return;
        }
        gunFireId = BurstGuns::After(gunFireId);
    }
    isGunFire = false;
    lastGunFire = engine::Time::time() + fireDelay;
    // Re-picks the aim point between bursts, so the bullets of a burst share one target unless
    // Shoot changes it for cover.
    UpdateTarget();
}

// One shot from `shootPoint` at the point aimed at. A soldier-type bullet keeps the direction
// taken before a cover switch re-picks the point; an enemy shell follows the new point.
void Mech::Shoot(engine::Transform& shootPoint) {
    const engine::Transform* aim = targetForShot.Get();
    if (aim == nullptr) return;
    const engine::Vector3 direction = (aim->position() - shootPoint.position()).normalized();
    if (EnemyAim::HeroInCover() && isTankTarget) UpdateTarget();
    // Tested again because the pick just above may have left no target.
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
        // Made a child of the shoot point, so the flash follows the gun while it turns.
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
    if (mechType == MechType::Guns) shot->transform()->SetLocalScale(shot->transform()->localScale() * kGunsBulletScale);
    const std::vector<EnemyBullet*> found = shot->GetComponentsInChildren<EnemyBullet>(true);
    if (found.empty()) return;
    EnemyBullet* shell = found.front();
    shell->enemyTank = gameObject();
    shell->damageValue = static_cast<float>(Damage::Truncate(gunDamage));
    shell->bulletTypes = EnemyTank::EnemyBulletTypes::Standart;
    // Tells the shell whether it was fired at the vehicle or at a hero in cover. It is read after
    // Shoot has re-picked the target, so the two agree.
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
    round->shootDirection = direction;
    round->enemySoldier = gameObject();
    round->damage = gunDamage;
    round->isShootInTank = !EnemyAim::HeroInCover();
}

// ---- Damage and death ----

void Mech::HitByBullet(const engine::RaycastHit& hit, int damage) {
    if (!EnemyDeath::AcceptHit(hitTime, IsDead())) return;
    // While the shield is up a hit costs no health and breaks nothing, although it has already
    // passed through AcceptHit.
    if (isShieldOn) return;
    health = Damage::Subtract(health, damage);
    healthBar.Show(health, startHealth);
    // Each hit that costs health and is survived raises the shield, which then covers the mech
    // until its fade ends.
    if (health > 0) StartCoroutine(ShieldCor());
    // A hit that breaks a part ends here, so Die is reached by a hit that leaves no health and
    // breaks nothing.
    if (BreakParts(hit)) return;
    if (health > 0) return;
    Die();
}

void Mech::BreakOff(engine::Ref<engine::GameObject>& part) {
    if (engine::GameObject* piece = part.Get()) (void)EnemyDeath::AddToBrokenPartsList(piece, true);
    // The cleared reference marks the part as lost: the arm tests in Fire and RotateBodyToHero and
    // the launcher tests in ShootMissle read it.
    part.Reset();
}

// Breaks at most one step per hit, in the order kept by destructOrder: an arm with its gun, then a
// rocket launcher, then what is left on the side that was hit. A mech without rockets has just the
// first step. Returns true when a step was used.
bool Mech::BreakParts(const engine::RaycastHit& hit) {
    if (destructOrder > 2) return false;
    if (destructOrder > 0 && mechType != MechType::GunsAndRockets) return false;
    // Each step has its own health limit as a share of the full value. With a share of 0.5 and a
    // startHealth of 100, the step is held back at 51 and allowed at 50.
    if (static_cast<float>(health) > breakShares[destructOrder] * startHealth) return false;
    const engine::Collider* collider = hit.collider.Get();
    const std::string name = collider != nullptr ? collider->gameObject()->name() : std::string();
    // The side comes from the name of the collider's object. In the first two steps a name without
    // "_R", or a hit with no collider, counts as left.
    const bool right = name.find("_R") != std::string::npos;
    const auto armAndGun = [this](bool onRight) {
        const std::size_t entry = onRight ? 1 : 0;
        if (entry < guns.size() && guns[entry].gun.Get() != nullptr) {
            engine::Ref<engine::GameObject> gun(guns[entry].gun.Get()->gameObject());
            BreakOff(gun);
            // BreakOff cleared the local reference made above, so the list entry has to be cleared
            // separately.
            guns[entry].gun.Reset();
        }
        BreakOff(onRight ? parts.RightArm : parts.LeftArm);
    };
    switch (destructOrder) {
    case 0: armAndGun(right); break;
    case 1: BreakOff(right ? parts.RightRocketLauncher : parts.LeftRocketLauncher); break;
    default: {
        const bool left = name.find("_L") != std::string::npos;
        if (right || left) {
            // The last step takes the arm if that side still has one, and otherwise its launcher.
            if ((right ? parts.RightArm : parts.LeftArm).Get() != nullptr) {
                armAndGun(right);
            } else {
                BreakOff(right ? parts.RightRocketLauncher : parts.LeftRocketLauncher);
            }
        }
        break;
    }
    }
    destructOrder += 1;
    return true;
}

engine::Routine Mech::ShieldCor() {
    // Set before the first wait, so hits are refused from the moment the shield starts.
    isShieldOn = true;
    if (engine::GameObject* mesh = parts.shield.Get()) mesh->SetActive(true);
    // A shield raised in mid-jump holds its timers and missiles until the mech has landed.
    while (mechState == MechStates::Jump) {
        co_await engine::WaitForEndOfFrame{};
        if (IsDead()) co_return;
    }
    co_await engine::WaitForSeconds{0.5f};
    float wait = 2.0f;
    if (mechType == MechType::GunsAndRockets) {
        StartCoroutine(ShootMissle(2, true));
        wait = 1.0f;
        for (const Gun& launcher : rocketLauncher) {
            // Leaves time for the salvos started above, at two missiles per launcher. Two
            // launchers with a rocketsfireRate of 0.5 give 1 + 2 * 0.5 * 2 = 3 seconds.
            if (launcher.gun.Get() != nullptr) wait += 2.0f * rocketsfireRate;
        }
    }
    co_await engine::WaitForSeconds{wait};
    if (IsDead()) co_return;
    if (mechState == MechStates::IdleMoving || mechState == MechStates::ActionMoving || mechState == MechStates::Wait) Trigger("Walk");
    co_await engine::WaitForSeconds{1.0f};
    // Ends an earlier fade first, so that two tweens do not write the same colour.
    shieldFade.Kill();
    const engine::Ref<Mech> self(this);
    const engine::Color from = ShieldMaterial() != nullptr ? ShieldMaterial()->GetColor("_Color") : shieldColor;
    const engine::Color to(0.0f, 0.0f, 0.0f, 1.0f);
    // Shared ownership keeps the value alive for the tween's callbacks after this coroutine has
    // finished. The callbacks reach the mech through a Ref for the same reason, and do nothing
    // once it is gone.
    auto share = std::make_shared<float>(0.0f);
    shieldFade = engine::Tweens::To([share] { return *share; },
                                    [self, share, from, to](float value) {
                                        *share = value;
                                        if (Mech* mech = self.Get()) {
                                            if (engine::Material* material = mech->ShieldMaterial())
                                                material->SetColor("_Color", engine::Color::Lerp(from, to, value));
                                        }
                                    },
                                    1.0f, 0.5f)
                     .OnComplete([self] {
                         Mech* mech = self.Get();
                         if (mech == nullptr) return;
                         if (engine::GameObject* mesh = mech->parts.shield.Get()) mesh->SetActive(false);
                         // The mech can be hurt again from here. Its colour is restored below
                         // because the fade left it black, and the next shield would otherwise
                         // start out black.
                         mech->isShieldOn = false;
                         if (engine::Material* material = mech->ShieldMaterial()) material->SetColor("_Color", mech->shieldColor);
                     });
}

// ---- Missiles ----

// A launch point of the launcher's gun: one of the gun's own children, drawn among them.
engine::Transform* Mech::LaunchPoint(int launcher) const {
    if (launcher < 0 || launcher >= static_cast<int>(rocketLauncher.size())) return nullptr;
    engine::Transform* gun = rocketLauncher[static_cast<std::size_t>(launcher)].gun.Get();
    // A gun without children serves as its own launch point; a missing gun gives null, and the
    // caller then skips the missile.
    if (gun == nullptr || gun->childCount() == 0) return gun;
    return gun->GetChild(engine::Random::Range(0, gun->childCount()));
}

engine::Routine Mech::ShootMissle(int number, bool shootFromBoth) {
    for (int i = 0; i < number; ++i) {
        const bool left = parts.LeftRocketLauncher.Get() != nullptr;
        const bool right = parts.RightRocketLauncher.Get() != nullptr;
        if (!left && !right) break;
        // Moves to the other launcher when the chosen one has been broken off. This is tested per
        // missile, since a launcher can be lost in the middle of a salvo.
        if (launcherFireId == 0 && !left) launcherFireId = right ? 1 : BurstGuns::none;
        else if (launcherFireId == 1 && !right && left) launcherFireId = 0;
        if (launcherFireId == BurstGuns::none) continue;
        engine::Transform* point = LaunchPoint(launcherFireId);
        const auto* missile = engine::Resources::Load<engine::Template>(missilePath);
        engine::Transform* aimed = nullptr;
        if (engine::Transform* aims = targetForMissile.Get()) {
            aimed = aims->childCount() > 0 ? aims->GetChild(engine::Random::Range(0, aims->childCount())) : aims;
        }
        if (point != nullptr && missile != nullptr) {
            // Multiplying on the right applies the 90 degree turn about the launch point's own up
            // axis, not the world's.
            const engine::Quaternion turned = point->rotation() * engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
            if (engine::GameObject* made = engine::Instantiate(*missile, point->position(), turned, LevelRoot())) {
                made->transform()->SetLocalScale(engine::Vector3::one * missileScale);
                const std::vector<ISubmarineMissile*> found = made->GetComponentsInChildren<ISubmarineMissile>(true);
                if (!found.empty()) {
                    // Owner, damage and aim are handed over before Fire launches the missile.
                    found.front()->Prepare(gameObject(), rocketDamage, aimed);
                    found.front()->Fire();
                }
            }
            PlayOn(gameObject(), AudioManager::SoundTypes::FireRocket);
        }
        co_await engine::WaitForSeconds{rocketsfireRate};
        if (IsDead()) co_return;
    }
    isRocketFire = false;
    // Switches launchers per salvo, not per missile: 0 becomes 1, and 1 becomes 0.
    launcherFireId = launcherFireId > 0 ? 0 : launcherFireId + 1;
    lastRocketFire = engine::Time::time() + rocketsDelay;
    // The second salvo comes from the other launcher if it is still there. Passing false ends the
    // chain, so a call with 2 and true fires up to 4 missiles.
    if (shootFromBoth) StartCoroutine(ShootMissle(number, false));
}

// ---- Jumps ----

std::optional<Mech::JumpArc> Mech::JumpFlight(engine::Vector3 from, engine::Vector3 to, engine::Vector3 gravity) {
    const engine::Vector3 across(to.x - from.x, 0.0f, to.z - from.z);
    const float d = across.magnitude();
    // Written as a negated comparison so that a NaN distance is refused too; the second test
    // refuses infinity. The caller then skips the flight and places the mech at the landing point.
    if (!(d >= jumpMinDistance) || !std::isfinite(d)) return std::nullopt;
    const float time = jumpSecondsPerUnit * d;
    engine::Vector3 velocity = across * (1.0f / time);
    // The climb rate that cancels gravity over the flight. For level points, 2 seconds and gravity
    // 10 it is 10: the mech rises 10 * 2 = 20 and falls 10 * 4 / 2 = 20, ending at its starting
    // height.
    velocity.y = (to.y - from.y) / time + time * std::fabs(gravity.y) * 0.5f;
    return JumpArc{velocity, time};
}

void Mech::GroundShake() {
    const Hero* hero = Hero::Instance();
    CamShake* shake = CamShake::Instance();
    if (hero == nullptr || shake == nullptr) return;
    // The shake depends on how far the mech is from the hero. JumpCor calls this at take-off and
    // again on landing.
    const float k = ExplosionHelper::ShakeFactor(engine::Vector3::Distance(transform()->position(), hero->transform()->position()));
    const engine::Vector3 none = engine::Vector3::zero;
    shake->ShakeShoot(none, none, none, {0.0f, 0.0f, k}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 0.4f}, true);
}

namespace {

const engine::Vector3 kSmokeOffset(0.0f, 0.46f, -0.84f);

void PlayFlame(engine::GameObject* flame, bool on) {
    if (flame == nullptr) return;
    // Switching off stops the particle systems but leaves the object active.
    if (on) flame->SetActive(true);
    for (engine::ParticleSystem* particles : flame->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (on) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

} // namespace

engine::Routine Mech::JumpCor() {
    if (IsDead()) co_return;
    // Set before the wait, so FixedUpdate stops stepping the mover and Update stops aiming during
    // the half second before take-off.
    mechState = MechStates::Jump;
    co_await engine::WaitForSeconds{0.5f};
    if (IsDead()) co_return;
    Trigger("Jump");
    for (const auto& flame : parts.jetPackFire) PlayFlame(flame.Get(), true);
    if (engine::GameObject* smoke = parts.smokeCircle.Get()) {
        smoke->transform()->SetPosition(transform()->position() + kSmokeOffset);
        PlayFlame(smoke, true);
    }
    GroundShake();

    WaypointCircuit* route = mover.circuit.Get();
    const int count = route != nullptr ? static_cast<int>(route->Waypoints().size()) : 0;
    int landing = mover.nextPointId + 1;
    // Wraps round the circuit: with 4 waypoints and nextPointId 3, landing is 4 and becomes 0.
    if (landing >= count) landing = 0;
    if (firstJump) landing = 0;
    firstJump = false;
    // The route is read only when it has waypoints; with none the landing point stays the mech's
    // own position.
    const engine::Transform* point = count > 0 ? route->Waypoints()[static_cast<std::size_t>(landing)].Get() : nullptr;
    const engine::Vector3 p0 = transform()->position();
    engine::Vector3 p1 = point != nullptr ? point->position() : p0;
    const engine::Vector3 g = engine::Physics::gravity();
    const std::optional<JumpArc> arc = JumpFlight(p0, p1, g);
    // Drops the landing point onto the ground. The ray starts 1 above the waypoint and is 3 long,
    // so it finds ground down to 2 below it; with no hit the waypoint's own height is kept.
    if (const auto ground = engine::Physics::Raycast(p1 + engine::Vector3::up, engine::Vector3::down, 3.0f)) p1 = ground->point;

    bool landTriggered = false;
    if (arc) {
        float t = 0.0f;
        // Infinity lets the first step pass the test below, whatever its distance.
        float closest = std::numeric_limits<float>::infinity();
        while (true) {
            co_await engine::WaitForFixedUpdate{};
            if (IsDead()) co_return;
            const float dt = engine::Time::fixedDeltaTime();
            t += dt * jumpClockRate;
            // Computed from the start point and total time rather than added step by step, so
            // rounding errors do not build up along the arc.
            transform()->SetPosition(JumpPosition(p0, arc->velocity, g, t));
            const float distance = engine::Vector3::Distance(transform()->position(), p1);
            // The flight ends on the first step that moves away from the landing point. With
            // distances 2.1, 0.8, 0.3 and 0.7, Land is triggered at 0.8 and the loop ends at 0.7.
            if (distance > closest) break;
            closest = distance;
            if (distance < 1.0f && !landTriggered) {
                Trigger("Land");
                landTriggered = true;
            }
            mover.Turn(*transform(), parts.bodyTop.Get(), alarm.isAlarm, dt);
            if (engine::Transform* body = parts.bodyTop.Get(); body != nullptr && targetForShot.Get() != nullptr) {
                const engine::Vector3 v = targetForShot.Get()->position() - body->position();
                if (v.sqrMagnitude() > 0.0f)
                    body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(v), 3.0f * dt));
            }
        }
    }
    // Covers a skipped flight and one that never came within 1 unit, so the jump animation still
    // gets its landing.
    if (!landTriggered) Trigger("Land");
    // Removes the small overshoot left by the loop.
    transform()->SetPosition(p1);
    GroundShake();
    if (engine::GameObject* smoke = parts.smokeCircle.Get()) {
        smoke->transform()->SetPosition(p1 + kSmokeOffset);
        PlayFlame(smoke, true);
    }
    for (const auto& flame : parts.jetPackFire) PlayFlame(flame.Get(), false);
    if (route != nullptr) {
        // The distance list may not have been built yet, and progressDistance below needs it.
        if (route->Distances().empty()) route->CachePositionsAndDistances();
        const auto& distances = route->Distances();
        // Moves the route progress to the waypoint landed on; otherwise the mover would carry on
        // from where the mech took off. The target and lastPosition are moved for the same reason.
        if (landing < static_cast<int>(distances.size())) mover.progressDistance = distances[static_cast<std::size_t>(landing)];
    }
    if (engine::Transform* ahead = target.Get()) ahead->SetPosition(p1);
    mover.lastPosition = p1;
    co_await engine::WaitForSeconds{0.5f};
    if (IsDead()) co_return;
    mover.UpdateNextPointInfo(false);
    mover.isStoped = false;
    // Hands control back to Update, which turns Action into ActionMoving with a new Walk trigger.
    mechState = alarm.isAlarm ? MechStates::Action : MechStates::Idle;
}

// ---- Steps ----

void Mech::LeftLegOnGround() { PlayOn(gameObject(), AudioManager::SoundTypes::MechLeftStep); }
void Mech::RightLegOnGround() { PlayOn(gameObject(), AudioManager::SoundTypes::MechRightStep); }

// ---- Death ----

void Mech::Die() {
    EnemyDeath::Boom(transform()->position());
    healthBar.Hide();
    arrow.Hide();
    // Stops the state tests in Update and FixedUpdate from moving the mech while its wreck is
    // still in the scene.
    mechState = MechStates::Dead;
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
    if (engine::Transform* root = LevelRoot()) transform()->SetParent(root, true);
    std::vector<engine::Ref<engine::GameObject>> broken;
    if (engine::GameObject* pilot = parts.soldier.Get()) {
        if (auto* pilotAnim = pilot->GetComponent<engine::Animator>()) pilotAnim->SetEnabled(false);
        const LevelContainer* container = LevelContainer::Instance();
        // The pilot goes to the parts container with its world placement kept, which takes it out
        // of the mech's hierarchy before BreakApart runs on that and before the mech is destroyed.
        if (engine::GameObject* partsRoot = container != nullptr ? container->PartsContainer() : nullptr)
            pilot->transform()->SetParent(partsRoot->transform(), true);
    }
    for (const auto& entry : legs) {
        engine::GameObject* leg = entry.Get();
        if (leg == nullptr) continue;
        if (leg->name().find("Pelvis") != std::string::npos) {
            // The pelvis gets a body of its own but is not put on the broken list, so it is not
            // among the pieces thrown below.
            if (leg->GetComponent<engine::Rigidbody>() == nullptr) leg->AddComponent<engine::Rigidbody>();
            continue;
        }
        (void)EnemyDeath::AddToBrokenPartsList(leg, false);
        broken.emplace_back(leg);
    }
    const EnemyDeath::CrashMaterials materials(parts.crashMaterial.Get());
    if (engine::Renderer* legsMesh = parts.legsSkinnedMeshRenderer.Get()) {
        // The mesh keeps its present material when there is no crash material for it.
        if (engine::Material* crash = materials.For(legsMesh->sharedMaterial())) legsMesh->SetSharedMaterial(crash);
    }
    for (auto& piece : EnemyDeath::BreakApart(*gameObject(), materials)) broken.push_back(std::move(piece));
    // This coroutine runs on the mech, which is one reason the object is destroyed after a delay
    // and not at once.
    StartCoroutine(EnemyDeath::AddForceToBrokenParts(std::move(broken), transform()->position(), deathPower));
    PlayOn(gameObject(), AudioManager::SoundTypes::TankExplosion);
    ExplosionHelper::ShakeTankExplosion(*transform());
    // Undoes the Join made in Start right away, so the wreck does not count as a live enemy during
    // that delay.
    EnemyRegistration::Leave(GameManager::tanks(), gameObject());
    engine::Object::Destroy(gameObject(), EnemyDeath::destroySeconds);
}
