/*
 * Runs a pop-up gun from alarm to wreck, with turretState deciding what may happen at each stage.
 * FirstShoot schedules LateStart by name, which starts the rise; StartAction then opens the Action
 * state, in which Update calls Aim. Once the guns bear on the target, Aim starts the Fire routine,
 * which holds the Firing state for one burst and then gives control back to Aim. HitByBullet cuts
 * across this path: in Idle it only wears down health, and from Action or Firing it leads to Die,
 * after which Update returns at once and a waiting burst ends.
 */
#include "game/ground/enemies/Turret.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/level/GameLayers.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/enemies/EnemyTank.h"
#include "game/ground/kit/EnemyWreck.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"

namespace {

constexpr float kFlashSeconds = 2.0f;
constexpr float kBulletScale = 0.7f;
constexpr float kBoomSeconds = 7.0f;
constexpr float kSlowMoBoomScale = 1.3f;

// The model's axes: look rotation along the aim times this points the negative local x there.
engine::Quaternion ModelFix() { return engine::Quaternion::Euler(-90.0f, 90.0f, 0.0f); }

} // namespace

// ---- Registration ----

void Turret::Awake() {
    // These strings are the link to callers that use names: Invoke in FirstShoot and the events of
    // the rise animation. A renamed string must change there too.
    RegisterOperation("LateStart", [this] { LateStart(); });
    RegisterOperation("StartAction", [this] { StartAction(); });
    RegisterOperation("StopAnim", [this] { StopAnim(); });
}

void Turret::Start() {
    animator = GetComponent<engine::Animator>();
    turretState = TurretStates::Idle;
    arrow.Init();
    EnemyRegistration::Join(GameManager::tanks(), gameObject());
    UpdateTarget();
    (void)healthBar.Init(*transform(), healthBarChild);
    // The bar is drawn against this value, so it has to be taken before a hit lowers health.
    startHealth = static_cast<float>(health);
}

// ---- Alarm ----

void Turret::OnEnable() { alarm.Subscribe(this); }

void Turret::OnDisable() { alarm.Unsubscribe(); }

void Turret::FirstShoot() {
    // Every hero shot raises the alarm again: only the first schedules the rise.
    if (!alarm.Raise()) return;
    // Zero selects the random delay: with 0 and a random limit of 0.5 the wait falls between 0 and
    // 0.5 s, while a set value of 0.5 is used exactly.
    lastAlarmDelay = timeOutAfterAlarm == 0.0f ? engine::Random::Range(0.0f, randomTimeOutAfterAlarm) : timeOutAfterAlarm;
    Invoke("LateStart", lastAlarmDelay);
}

void Turret::LateStart() {
    if (!alarm.Wake(IsDead())) return;
    if (engine::Transform* column = parts.column.Get())
        column->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-180.0f, 180.0f)));
    if (engine::Animator* anim = animator.Get()) {
        anim->SetTrigger("Start");
    } else {
        StartAction(); // a turret without its rise animation stands raised at once
    }
}

void Turret::StartAction() {
    // Leaving Idle also ends the armour, since HitByBullet tests for that state. The check keeps a
    // late animation event from reviving a destroyed turret.
    if (!IsDead()) turretState = TurretStates::Action;
}

// Nothing here enables the animator again, so from now on the pose belongs to Aim, and after death
// to the drop tween.
void Turret::StopAnim() {
    if (engine::Animator* anim = animator.Get()) {
        anim->speed = 0.0f;
        anim->SetEnabled(false);
    }
}

// Update reads this flag before anything else, so aiming, the arrow and the turning of the health
// bar pause with the shooting. A burst already under way runs to its end.
void Turret::StopShoot() { alarm.stopShoot = true; }

void Turret::ContinueShoot() { alarm.stopShoot = false; }

// ---- Frame ----

void Turret::Update() {
    if (IsDead() || alarm.stopShoot) return;
    const float dt = engine::Time::deltaTime();
    if (alarm.isAlarm && GameManager::gameState() == GameManager::GameState::InGame) {
        const CameraController* camera = CameraController::Instance();
        if (const engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr) arrow.Update(*main, transform()->position(), dt);
    }
    healthBar.FaceCamera();
    // Firing is a separate state, so the column and guns hold still during a burst and no second
    // burst can start beside it.
    if (turretState == TurretStates::Action && alarm.isAlarm) Aim(dt);
}

engine::Vector3 Turret::Toward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 v = to - from;
    // Callers test for the zero vector before building a look rotation, because it has no heading.
    return v.magnitude() < 0.00001f ? engine::Vector3::zero : v.normalized();
}

void Turret::Aim(float dt) {
    // Equal flags mean a stale pick: in cover (true) while still aiming at the tank (true), or in
    // the open (false) while aiming at a miss point (false).
    if (EnemyAim::HeroInCover() == isTankTarget) UpdateTarget(); // the hero's cover changed since the pick
    const engine::Transform* aim = targetForShot.Get();
    engine::Transform* column = parts.column.Get();
    engine::Transform* gun = parts.guns.empty() ? nullptr : parts.guns[0].Get();
    if (aim == nullptr || column == nullptr || gun == nullptr) return;
    const engine::Vector3 target = aim->position();
    // The target is flattened to the column's own height, so the column turns only sideways and
    // the height difference is left to the guns.
    const engine::Vector3 h = Toward(column->position(), engine::Vector3(target.x, column->position().y, target.z));
    const float step = rotationSpeed * dt;
    if (h.sqrMagnitude() > 0.0f)
        column->SetRotation(engine::Quaternion::RotateTowards(column->rotation(), engine::Quaternion::LookRotation(h) * ModelFix(), step));
    // The guns wait until the column is within 2 degrees, measured after this frame's turn.
    if (EnemyAim::Angle(h, -column->right()) >= aimDegrees) return;
    const engine::Vector3 g = Toward(gun->position(), target);
    if (g.sqrMagnitude() > 0.0f)
        gun->SetRotation(engine::Quaternion::RotateTowards(gun->rotation(), engine::Quaternion::LookRotation(g) * ModelFix(), step));
    if (parts.guns.size() > 1) {
        // The second gun copies the first instead of aiming for itself, which keeps the two
        // parallel.
        if (engine::Transform* second = parts.guns[1].Get()) second->SetRotation(gun->rotation());
    }
    if (EnemyAim::Angle(g, -gun->right()) < aimDegrees && !alarm.stopShoot && lastFire < engine::Time::time()) StartCoroutine(Fire());
}

// ---- Aim and fire ----

void Turret::UpdateTarget() {
    const EnemyAim::Pick pick = EnemyAim::PickTarget();
    // The point and its flag must change together, as Aim compares the flag with the hero's cover
    // to decide when to pick again.
    targetForShot = pick.point;
    isTankTarget = pick.isTankTarget;
}

int Turret::BurstLayers() {
    int layers = GameLayers::ShotLayers();
    // With this bit cleared the cast passes through miss colliders, which could otherwise stop it
    // short of a hero in the open.
    if (!EnemyAim::HeroInCover()) layers &= ~(1 << GameLayers::MissCollider);
    return layers;
}

bool Turret::ShotLeaves(engine::Vector3 origin, engine::Vector3 direction, int layers) {
    // Cover is read for each shot, but the layers date from the start of the burst. If the hero
    // leaves cover midway, the cast can still meet a miss point, and that shot is withheld.
    const bool inCover = EnemyAim::HeroInCover();
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::SphereCast(origin, EnemyAim::castRadius, direction, EnemyAim::castLength, layers);
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    if (collider == nullptr) {
        const Hero* hero = Hero::Instance();
        return inCover || (hero != nullptr && hero->GameType() == Hero::GameTypes::Helicopter);
    }
    const engine::GameObject* met = collider->gameObject();
    if (met->CompareTag("Hero tank")) return !inCover;
    if (met->CompareTag("MissPoint")) return inCover;
    // Whatever else stands in the line of fire blocks the shot.
    return false;
}

engine::Routine Turret::Fire() {
    turretState = TurretStates::Firing;
    const int layers = BurstLayers();
    const auto* bullet = engine::Resources::Load<engine::Template>(bulletPath);
    for (int i = 0; i < bulletsNumber; ++i) {
        const int count = static_cast<int>(parts.shootPoints.size());
        // Guards the modulo below against an empty list.
        if (count > 0) {
            const engine::Transform* muzzle = parts.shootPoints[shootPointId % count].Get();
            // The index moves on even if the shot is withheld. With two shoot points and three
            // shots the order is 0, 1, 0, and the next burst begins at 1.
            shootPointId = (shootPointId + 1) % count;
            const engine::Transform* aim = targetForShot.Get();
            if (muzzle != nullptr && aim != nullptr && bullet != nullptr) {
                const engine::Vector3 origin = muzzle->position();
                const engine::Vector3 direction = Toward(origin, aim->position());
                if (ShotLeaves(origin, direction, layers)) {
                    engine::Ray ray;
                    ray.origin = origin;
                    ray.direction = direction;
                    InstantiateBullet(*bullet, ray);
                }
            }
        }
        co_await engine::WaitForSeconds{fireRate};
        // Die may have run during the wait; going on would set the state back to Action.
        if (IsDead()) co_return;
    }
    turretState = TurretStates::Action;
    // Withheld shots take their time too. With the defaults, a burst begun at 10 s ends at about
    // 11.5 s, and the next may start after 12.5 s.
    lastFire = engine::Time::time() + fireDelay;
    UpdateTarget();
}

void Turret::InstantiateBullet(const engine::Template& bullet, const engine::Ray& ray) {
    engine::Transform* level = EnemyWreck::LevelRoot();
    if (const auto* flash = engine::Resources::Load<engine::Template>(flashPath)) {
        const engine::Quaternion look =
            ray.direction.sqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(ray.direction) : engine::Quaternion::identity;
        if (engine::GameObject* made = engine::Instantiate(*flash, ray.origin, look, level)) engine::Object::Destroy(made, kFlashSeconds);
    }
    EnemyWreck::PlayOn(gameObject(), AudioManager::SoundTypes::TankFireGunThree);
    // The bullet is created with the turret's own rotation, not the ray's; its target is handed
    // over at the end through setVector.
    engine::GameObject* shot = engine::Instantiate(bullet, ray.origin, transform()->rotation(), level);
    if (shot == nullptr) return;
    shot->transform()->SetLocalScale(shot->transform()->localScale() * kBulletScale);
    const std::vector<EnemyBullet*> found = shot->GetComponentsInChildren<EnemyBullet>(true);
    if (found.empty()) return;
    EnemyBullet* shell = found.front();
    shell->enemyTank = gameObject();
    shell->bulletTypes = EnemyTank::EnemyBulletTypes::Standart;
    shell->minVibro = true;
    shell->damageValue = static_cast<float>(damage);
    shell->isShootInTank = !EnemyAim::HeroInCover();
    if (engine::Transform* aimed = targetForShot.Get()) shell->setVector(aimed->gameObject());
}

// ---- Damage and death ----

void Turret::HitByBullet(const engine::RaycastHit& hit, int damageTaken) {
    if (IsDead()) return;
    // A refused hit must return before the health or state is touched.
    if (!Damage::AcceptHitAt(hitID, engine::Time::time())) return;
    if (turretState == TurretStates::Idle) {
        // Lowered (also while it rises): armoured, and it cannot die whatever its health.
        health = Damage::Subtract(health, Damage::Scale(static_cast<float>(damageTaken), loweredShare));
        healthBar.Show(health, startHealth);
        return;
    }
    // Once raised, neither the damage nor the remaining health matters.
    Die(hit.point);
}

void Turret::Die(engine::Vector3 hitPoint) {
    healthBar.Hide();
    // The turret may be hit while its animator still runs, so it is stopped before the wreck is
    // moved.
    StopAnim();
    // The world pose is kept, and the explosion created below goes under this new parent.
    if (engine::Transform* root = EnemyWreck::LevelRoot()) transform()->SetParent(root, true);
    turretState = TurretStates::Dead;
    ExplosionHelper::ShakeTankExplosion(*transform());
    EnemyWreck::PlayOn(gameObject(), AudioManager::SoundTypes::TankExplosion);
    arrow.Hide();
    EnemyRegistration::Leave(GameManager::tanks(), gameObject()); // the kill, the registry, the level-end check

    std::vector<engine::Ref<engine::GameObject>> broken =
        EnemyWreck::BreakOff(*gameObject(), crashTankMaterial.Get(), healthBar.healthBar.Get(), EnemyWreck::KeepBase::Yes);
    // The list is moved into the routine and must not be used here afterwards.
    StartCoroutine(EnemyWreck::PushAtEndOfFrame(std::move(broken), hitPoint, partsPower));

    engine::Transform* column = parts.column.Get();
    const engine::Vector3 at = column != nullptr ? column->position() : transform()->position();
    if (const auto* boom = engine::Resources::Load<engine::Template>(boomPath)) {
        if (engine::GameObject* made = engine::Instantiate(*boom, at, engine::Quaternion::identity, transform()->parent())) {
            if (GameManager::gameState() == GameManager::GameState::SlowMo)
                made->transform()->SetLocalScale(made->transform()->localScale() * kSlowMoBoomScale);
            engine::Object::Destroy(made, kBoomSeconds);
        }
    }
    EnemyWreck::PlayOn(gameObject(), AudioManager::SoundTypes::TankExplosion);
    // The tween lowers the column's parent by one unit, carrying the column with it; without a
    // column there is no drop.
    if (engine::Transform* riser = column != nullptr ? column->parent() : nullptr)
        engine::DOMove(riser, riser->position() - engine::Vector3::up, dropSeconds);
    // The turret's own object stays: its "Base" parts stand where they were, burnt.
}
