/*
 * Runs the gun as a state machine shared by Update and four coroutines. Start launches the idle
 * sweep; the alarm moves the state from Idle to Action after a random delay, and from then on Aim
 * turns the gun and launches Shoot, which holds the state at Firing for one burst and then gives
 * it back. Displacement leads through Fall to HitByBullet, so a fall and a bullet end in the same
 * Die. FirstShootDelay and Shoot look at the state again after waiting, so a gun that died
 * meanwhile stays Dead.
 */
#include "game/ground/enemies/Zenitka.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/enemies/EnemyTank.h"
#include "game/ground/kit/EnemyWreck.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/ground/enemies/Turret.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/level/LevelContainer.h"

namespace {

constexpr float kFlashSeconds = 2.0f;
constexpr float kBoomSeconds = 7.0f;

} // namespace

// ---- Registration ----

void Zenitka::Start() {
    // Set before the sweep starts, because IdleLookCoroutine loops only while the state is Idle.
    zenitkaState = ZenitkaStates::Idle;
    StartCoroutine(IdleLookCoroutine());
    arrow.Init();
    EnemyRegistration::Join(GameManager::tanks(), gameObject());
    // Reference point for CheckPosition. It is the gun's own origin, so a platform placed
    // elsewhere by more than the limit would count as displaced at once.
    startPosition = transform()->position();
    // With no such child the reference stays empty, CheckPosition returns early and the gun cannot
    // enter Fall.
    if (transform()->childCount() > basePlatformChild) basePlatform = transform()->GetChild(basePlatformChild);
    (void)healthBar.Init(*transform(), healthBarChild);
    // Taken before any damage: Show measures the falling health against this value.
    startHealth = static_cast<float>(health);
}

engine::Routine Zenitka::IdleLookCoroutine() {
    // A coin toss for the sign. A new draw may repeat the old direction, so one sweep can last
    // several intervals; at the default 10 degrees per second an interval of 3 to 5 s covers 30 to
    // 50 degrees.
    auto draw = [] { return engine::Random::Range(-50.0f, 50.0f) > 0.0f ? 1.0f : -1.0f; };
    float direction = draw();
    float changeTime = engine::Time::time() + engine::Random::Range(3.0f, 5.0f);
    // Continues from the tower's present yaw, so the first frame does not snap it to 0.
    float angle = towerY.Get() != nullptr ? towerY.Get()->localRotation().eulerAngles().y : 0.0f;
    while (zenitkaState == ZenitkaStates::Idle) {
        if (engine::Time::time() > changeTime) {
            direction = draw();
            changeTime = engine::Time::time() + engine::Random::Range(3.0f, 5.0f);
        }
        angle += engine::Time::deltaTime() * rotationSpeedIdle * direction;
        if (engine::Transform* tower = towerY.Get()) tower->SetLocalRotation(engine::Quaternion::Euler(0.0f, angle, 0.0f));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

// ---- Alarm ----

void Zenitka::OnEnable() { events.Subscribe(this); }

void Zenitka::OnDisable() { events.Unsubscribe(); }

void Zenitka::FirstShoot() {
    // The flag goes up at once while the state follows later, so a repeated alarm during the delay
    // does not start a second FirstShootDelay.
    if (IsDead() || firstShoot) return;
    firstShoot = true;
    StartCoroutine(FirstShootDelay());
}

engine::Routine Zenitka::FirstShootDelay() {
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, maxAlarmDelay)};
    // The gun may have been destroyed during the wait; setting Action then would undo Dead.
    if (!IsDead()) zenitkaState = ZenitkaStates::Action;
}

void Zenitka::StopShoot() { stopShoot = true; }

void Zenitka::ContinueShoot() { stopShoot = false; }

// ---- Frame ----

void Zenitka::Update() {
    // Both conditions skip the whole frame: bar, arrow, aiming and the displacement check.
    if (IsDead() || stopShoot) return;
    const float dt = engine::Time::deltaTime();
    healthBar.FaceCamera();
    if (firstShoot && GameManager::gameState() == GameManager::GameState::InGame) {
        const CameraController* camera = CameraController::Instance();
        if (const engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr) arrow.Update(*main, transform()->position(), dt);
    }
    // Aiming goes on during Firing, so the barrels keep following the target between the shots of
    // a burst.
    if (firstShoot && (zenitkaState == ZenitkaStates::Action || zenitkaState == ZenitkaStates::Firing)) Aim(dt);
    if (zenitkaState != ZenitkaStates::Fall) CheckPosition();
}

void Zenitka::UpdateTarget() {
    const EnemyAim::Pick pick = EnemyAim::PickTarget();
    targetForShot = pick.point;
    isTankTarget = pick.isTankTarget;
}

void Zenitka::Aim(float dt) {
    // isTankTarget is true for a point picked while the hero was in the open. Equality with
    // HeroInCover therefore means the pick is out of date: picked in the open (true), hero now in
    // cover (true), so a miss point is drawn instead. An empty reference makes this try again on
    // the next call.
    if (targetForShot.Get() == nullptr || EnemyAim::HeroInCover() == isTankTarget) UpdateTarget();
    const engine::Transform* aim = targetForShot.Get();
    engine::Transform* yaw = towerY.Get();
    engine::Transform* pitch = towerX.Get();
    if (aim == nullptr || yaw == nullptr || pitch == nullptr) return;
    const engine::Vector3 target = aim->position();
    // The target's height is replaced by the tower's own, which leaves a level heading for the
    // yaw; g keeps the real height for the pitch.
    const engine::Vector3 h = Turret::Toward(yaw->position(), engine::Vector3(target.x, yaw->position().y, target.z));
    const engine::Vector3 g = Turret::Toward(pitch->position(), target);
    const float step = rotationSpeedAtack * dt;
    if (h.sqrMagnitude() > 0.0f) yaw->SetRotation(engine::Quaternion::RotateTowards(yaw->rotation(), engine::Quaternion::LookRotation(h), step));
    const engine::Vector3 yawAngles = yaw->localRotation().eulerAngles();
    // Drops any tilt about x, since raising the barrels belongs to towerX alone.
    yaw->SetLocalRotation(engine::Quaternion::Euler(0.0f, yawAngles.y, yawAngles.z));
    engine::Vector3 flat = yaw->forward();
    flat.y = 0.0f;
    // Yaw first, pitch second: the mount stays still until the tower is within aimDegrees. At 20
    // degrees per second and a frame of 0.02 s a step is 0.4 degrees, so a tower 10 degrees off
    // needs about 20 frames to get there.
    if (EnemyAim::Angle(h, flat.normalized()) >= aimDegrees) return;
    if (g.sqrMagnitude() > 0.0f) pitch->SetRotation(engine::Quaternion::RotateTowards(pitch->rotation(), engine::Quaternion::LookRotation(g), step));
    pitch->SetLocalRotation(engine::Quaternion::Euler(pitch->localRotation().eulerAngles().x, 0.0f, 0.0f));
    // lastFire holds the earliest time of the next burst, not the time of the last one. Requiring
    // Action keeps a second burst from starting while one is in progress.
    if (EnemyAim::Angle(g, pitch->forward()) < aimDegrees && zenitkaState == ZenitkaStates::Action && lastFire < engine::Time::time())
        StartCoroutine(Shoot());
}

void Zenitka::CheckPosition() {
    const engine::Transform* platform = basePlatform.Get();
    if (platform == nullptr) return;
    // The limit is a squared distance: 0.1 means about 0.32 units.
    if ((platform->position() - startPosition).sqrMagnitude() <= fallSqrDistance) return;
    // Update skips CheckPosition in this state, so FallCor is not started anew on each frame of
    // the fall.
    zenitkaState = ZenitkaStates::Fall;
    StartCoroutine(FallCor());
}

engine::Routine Zenitka::FallCor() {
    co_await engine::WaitForSeconds{fallSeconds};
    engine::RaycastHit blow;
    blow.point = transform()->position();
    // Goes through the normal hit path with the largest int, which outweighs whatever health is
    // left; the gun's position serves as the centre of the push on its parts.
    HitByBullet(blow, fallBlow);
}

// ---- Fire ----

engine::Routine Zenitka::Shoot() {
    zenitkaState = ZenitkaStates::Firing;
    const int layers = Turret::BurstLayers();
    const auto* bullet = engine::Resources::Load<engine::Template>(bulletPath);
    for (int i = 0; i < bulletsNumber; ++i) {
        const engine::Transform* muzzle = FiresFirstBarrel(fireOrder) ? firePoint1.Get() : firePoint2.Get();
        // Advances before the checks below, so a shot that is held back still uses up its barrel's
        // turn.
        fireOrder = NextFireOrder(fireOrder);
        const engine::Transform* aim = targetForShot.Get();
        if (muzzle != nullptr && aim != nullptr && bullet != nullptr) {
            const engine::Vector3 origin = muzzle->position();
            const engine::Vector3 direction = Turret::Toward(origin, aim->position());
            if (Turret::ShotLeaves(origin, direction, layers)) {
                engine::Ray ray;
                ray.origin = origin;
                ray.direction = direction;
                InstantiateBullet(*bullet, ray);
            }
        }
        // Also waited after the last shot. With the defaults the shots come at 0, 0.5 and 1 s, the
        // burst ends at 1.5 s and the next may start after 2.5 s.
        co_await engine::WaitForSeconds{fireRate};
        // Leaves before the state is written below; otherwise a gun killed during its burst would
        // go from Dead back to Action.
        if (IsDead()) co_return;
    }
    zenitkaState = ZenitkaStates::Action; // a gun that fell meanwhile falls again on the next frame
    lastFire = engine::Time::time() + fireDelay;
    UpdateTarget();
}

void Zenitka::InstantiateBullet(const engine::Template& bullet, const engine::Ray& ray) {
    // The flash hangs on the barrels' mount and so turns with it. Without a mount only the flash
    // is left out; the bullet still flies.
    if (engine::Transform* mount = towerX.Get()) {
        if (const auto* flash = engine::Resources::Load<engine::Template>(flashPath)) {
            if (engine::GameObject* made = engine::Instantiate(*flash, ray.origin, mount->rotation(), mount))
                engine::Object::Destroy(made, kFlashSeconds);
        }
    }
    EnemyWreck::PlayOn(gameObject(), AudioManager::SoundTypes::TankFireGun);
    // Placed under the level root instead of the gun, so it does not move or vanish with the gun.
    engine::GameObject* shot = engine::Instantiate(bullet, ray.origin, transform()->rotation(), EnemyWreck::LevelRoot());
    if (shot == nullptr) return;
    const std::vector<EnemyBullet*> found = shot->GetComponentsInChildren<EnemyBullet>(true);
    if (found.empty()) return;
    EnemyBullet* shell = found.front();
    shell->enemyTank = gameObject();
    shell->bulletTypes = EnemyTank::EnemyBulletTypes::Standart;
    shell->damageValue = static_cast<float>(damage);
    // Reads the cover at the moment of the shot, which may differ from when the target was picked.
    shell->isShootInTank = !EnemyAim::HeroInCover();
    if (engine::Transform* aimed = targetForShot.Get()) shell->setVector(aimed->gameObject());
}

// ---- Damage and death ----

void Zenitka::HitByBullet(const engine::RaycastHit& hit, int damageTaken) {
    // Comes before any change, so a second hit with the same time stamp costs no health.
    if (!Damage::AcceptHitAt(hitTime, engine::Time::time())) return;
    // Saturating: the fall's blow of the largest int on a gun already below 0 stays in range.
    health = Damage::Subtract(health, damageTaken);
    healthBar.Show(health, startHealth);
    // Health of 100 under hits of 70 goes to 30, then to -40, which calls Die. The IsDead test
    // keeps later hits from repeating the death and counting a second kill.
    if (health > 0 || IsDead()) return;
    Die(hit.point);
}

void Zenitka::Die(engine::Vector3 hitPoint) {
    // First of all steps, as IsDead is what stops Update, the burst and a second death.
    zenitkaState = ZenitkaStates::Dead;
    engine::Transform* level = EnemyWreck::LevelRoot();
    if (level != nullptr) transform()->SetParent(level, true);
    healthBar.Hide();
    ExplosionHelper::ShakeTankExplosion(*transform());
    if (engine::GameObject* gunner = soldier.Get()) {
        if (level != nullptr) gunner->transform()->SetParent(level, true);
        // An enabled animator would go on posing the body that physics is about to move.
        if (auto* anim = gunner->GetComponent<engine::Animator>()) anim->SetEnabled(false);
        engine::Transform* body = gunner->transform()->childCount() > 0 ? gunner->transform()->GetChild(0) : nullptr;
        if (body != nullptr && body->childCount() > 0) LevelContainer::AddBrokenPart(body->GetChild(0)->gameObject());
        // Thrown off: the gunner's held bodies fall free with the wreck.
        for (engine::Rigidbody* held : gunner->GetComponentsInChildren<engine::Rigidbody>(true)) held->SetIsKinematic(false);
    }
    std::vector<engine::Ref<engine::GameObject>> broken =
        EnemyWreck::BreakOff(*gameObject(), crashTankMaterial.Get(), healthBar.healthBar.Get(), EnemyWreck::KeepBase::No);
    StartCoroutine(EnemyWreck::PushAtEndOfFrame(std::move(broken), hitPoint, partsPower));
    const engine::Transform* platform = basePlatform.Get();
    const engine::Vector3 at = platform != nullptr ? platform->position() : transform()->position();
    if (const auto* boom = engine::Resources::Load<engine::Template>(boomPath)) {
        // The parent is the level root when there is one, so the effect can last its 7 s although
        // the gun is gone after 3.
        if (engine::GameObject* made = engine::Instantiate(*boom, at, engine::Quaternion::identity, transform()->parent()))
            engine::Object::Destroy(made, kBoomSeconds);
    }
    EnemyWreck::PlayOn(gameObject(), AudioManager::SoundTypes::TankExplosion);
    arrow.Hide();
    EnemyRegistration::Leave(GameManager::tanks(), gameObject()); // the kill, the registry, the level-end check
    engine::Object::Destroy(gameObject(), destroySeconds);
}
