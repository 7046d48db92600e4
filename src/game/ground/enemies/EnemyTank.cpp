/*
 * Runs one enemy tank from spawn to wreck. FixedUpdate is the hub: it starts a drive when the tank
 * stands in Idle or Action, re-picks the target when the hero's cover changes, aims, and lets a
 * boss fire. Each drive coroutine heads for one waypoint and hands control back by setting Idle or
 * Action again. Aim leaves its result in isReadyToFire, which Shoot needs together with the alarm
 * flag firstShoot. Start must have found the tower, cannon and fire point, since aiming and firing
 * give up without them. Hit ends in Die, where isDead shuts down driving, aiming and further
 * damage.
 */
#include "game/ground/enemies/EnemyTank.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/projectiles/EnemyRocket.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/ground/projectiles/ShotEffects.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/SomeHelper.h"
#include "game/hero/level/WaypointCircuit.h"

namespace {

using State = GameManager::GameState;
using Sound = AudioManager::SoundTypes;
using Types = EnemyTank::EnemyBulletTypes;

constexpr const char* kStandartPath = "prebaf/EnemyBulletEffects/BulletVFXStandart";
constexpr const char* kTriplePath = "prebaf/EnemyBulletEffects/BulletVFX3Shoots";
constexpr const char* kFirePath = "prebaf/EnemyBulletEffects/BulletVFXFire";
constexpr const char* kLaserPath = "prebaf/EnemyBulletEffects/BulletVFXLaser";
constexpr const char* kBrokenTag = "BrknParts";
constexpr int kDefaultLayer = 0;

// Letters in a waypoint's name act as commands: S stops, W waits, R reverses. The search is
// case-sensitive and covers the whole name, so "Road1" reverses as well, and "P2WR" both waits and
// reverses.
bool Contains(std::string_view name, char order) { return name.find(order) != std::string_view::npos; }

// Drops the height, so distances and headings are measured on the ground plane and slopes do not
// count.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Two points straight above each other give no heading, so callers test the length before turning
// the result into a rotation.
engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) { return Flat(to - from).normalized(); }

// Without a hero the answer is Tank, which also keeps the double tower damage in HitDamage active.
Hero::GameTypes HeroGameType() {
    const Hero* hero = Hero::Instance();
    return hero != nullptr ? hero->GameType() : Hero::GameTypes::Tank;
}

engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

// Debris falls back to the level root when there is no parts container; the result is null only
// when the level container gives no root either.
engine::Transform* PartsRoot() {
    const LevelContainer* container = LevelContainer::Instance();
    engine::GameObject* parts = container != nullptr ? container->PartsContainer() : nullptr;
    return parts != nullptr ? parts->transform() : LevelRoot();
}

void PlayOn(engine::GameObject* owner, Sound type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

// Gives null when the template cannot be loaded, so callers check the result before using it.
engine::GameObject* Spawn(const char* path, engine::Vector3 at, engine::Quaternion rotation, engine::Transform* parent) {
    const auto* original = engine::Resources::Load<engine::Template>(path);
    return original != nullptr ? engine::Instantiate(*original, at, rotation, parent) : nullptr;
}

// Walks depth first, a child before its own children, and does not stop at a match. With children
// A (holding X) and then a second X, `last` false gives the X inside A and `last` true gives the
// second one. `found` must be null on entry.
void FindAll(engine::Transform& root, std::string_view name, bool last, engine::Transform*& found) {
    for (const auto& child : root.gameObject()->children()) {
        engine::Transform* t = child->transform();
        if (child->name() == name) {
            if (!last && found == nullptr) found = t;
            if (last) found = t;
        }
        FindAll(*t, name, last, found);
    }
}

// Collects descendants at every depth, parent first. MoveToPoint indexes the idle list with
// navPointId, which counts direct children, so the two agree only while waypoints have no children
// of their own.
void CollectBelow(engine::Transform& root, std::vector<engine::Ref<engine::Transform>>& into) {
    for (const auto& child : root.gameObject()->children()) {
        into.emplace_back(child->transform());
        CollectBelow(*child->transform(), into);
    }
}

} // namespace

// ---- Rules ----

float EnemyTank::PerkHealth(float health, int bonusPercent, int perks) {
    // Only the bonus is rounded, and by default halves go to the even number: health 50 with 5
    // percent and one perk gives 2.5, rounded to 2, so 52. A fraction in the base health survives.
    const double bonus = static_cast<double>(health) * bonusPercent * perks / 100.0;
    return health + static_cast<float>(std::nearbyint(bonus));
}

// Here the whole sum is rounded, unlike PerkHealth: damage 10.5 with 10 percent and one perk is
// 11.55 and becomes 12.
float EnemyTank::PerkDamage(float damage, int bonusPercent, int perks) {
    const double raised = static_cast<double>(damage) + static_cast<double>(damage) * bonusPercent * perks / 100.0;
    return static_cast<float>(std::nearbyint(raised));
}

// A hit of 30 on the tower counts 60, but only for a Tank hero against an ordinary tank. Bosses
// and other game types take the plain 30.
float EnemyTank::HitDamage(int hittValue, bool onTower, bool isBoss, Hero::GameTypes gameType) {
    const float value = static_cast<float>(hittValue);
    return onTower && !isBoss && gameType == Hero::GameTypes::Tank ? 2.0f * value : value;
}

EnemyTank::ShotVerdict EnemyTank::Decide(LineOfFire line, bool heroInCover, Hero::GameTypes gameType, bool skipShoot) {
    switch (line) {
    case LineOfFire::Nothing:
        // An empty line is good enough against a helicopter, or against a tank hero in cover. In
        // the open, a cast that misses the hero tank means no shot.
        return gameType == Hero::GameTypes::Helicopter || (gameType == Hero::GameTypes::Tank && heroInCover) ? ShotVerdict::Fire
                                                                                                            : ShotVerdict::NoShot;
    case LineOfFire::HeroTank:
        // Tested before cover, so the skip is used up even when the hero is hidden. The flag
        // itself is cleared by Shoot, not here.
        if (skipShoot) return ShotVerdict::SkipSpent;
        return heroInCover ? ShotVerdict::NoShot : ShotVerdict::Fire;
    case LineOfFire::MissPoint: return heroInCover ? ShotVerdict::Fire : ShotVerdict::NoShot;
    case LineOfFire::Other: break;
    }
    return ShotVerdict::NoShot;
}

// With 4 points and "R" in the name of point 3, the walk goes 3, 2, 1, 0, then turns and goes on
// to 1. Without an R, point 3 is followed by 0. The direction is kept in goingBackward between
// calls.
int EnemyTank::NextPointId(int current, std::string_view reached, int count, bool& goingBackward) {
    int step = goingBackward ? -1 : 1;
    if (Contains(reached, 'R')) {
        goingBackward = true;
        step = -1;
    }
    int next = current + step;
    if (next < 0) {
        goingBackward = false;
        next = 1;
    }
    // Closes the loop, and also catches a single-point route, where turning round at 0 would ask
    // for point 1.
    if (next >= count) next = 0;
    return next;
}

// The dying tank is still registered when its parts get their mass, so a count of 1 means that
// this is the last one.
float EnemyTank::PartMass(std::size_t tanksLeft, bool slowMo) { return tanksLeft <= 1 && slowMo ? killCameraPartMass : partMass; }

// Searches only below `root`; the root itself is not matched, and no match gives null.
engine::Transform* EnemyTank::FindBelow(engine::Transform& root, std::string_view name, bool last) {
    engine::Transform* found = nullptr;
    FindAll(root, name, last, found);
    return found;
}

// ---- Start ----

void EnemyTank::Awake() { RegisterOperation("PlayShootSound", [this] { PlayShootSound(); }); }

void EnemyTank::Start() {
    engine::Transform* self = transform();
    tower = FindBelow(*self, towerName);
    cannon = FindBelow(*self, cannonName);
    firePoint = FindBelow(*self, firePointName);
    engine::Transform* bar = FindBelow(*self, healthBarName);
    healthBar = bar != nullptr ? bar->gameObject() : nullptr;
    // A delay of zero skips the wait, so the first load does not have to sit through the reload
    // time.
    if (enemyBulletType == Types::Rocket) StartCoroutine(GetNewRockets(0.0f));

    // The bar's children are found by position: 1 is orange, 2 is red, and 3 is an extra shown for
    // bosses. Reordering them in the prefab breaks this.
    if (bar != nullptr && bar->childCount() >= 3) {
        _red = bar->GetChild(2);
        _orange = bar->GetChild(1);
    }
    // A boss shows its bar from the start, while other tanks begin with it hidden.
    if (bar != nullptr) {
        if (boss) {
            bar->gameObject()->SetActive(true);
            isHealthBarOn = true;
            if (bar->childCount() >= 4) bar->GetChild(3)->gameObject()->SetActive(true);
        } else {
            bar->gameObject()->SetActive(false);
        }
    }

    health = boss ? static_cast<float>(Damage::Truncate(healthBoss)) : GameManager::GetEnemyTankHealth();
    startHealth = health;
    damage = boss ? static_cast<float>(Damage::Truncate(firePowerBoss)) : GameManager::GetEnemyTankDamagePower();

    if (AudioManager* audio = AudioManager::Instance()) {
        if (engine::AudioSource* sound = audio->GetAudioSourceByType(Sound::TankEngine, gameObject(), false)) {
            sound->loop = true;
            // A random start position keeps several tanks with the same engine clip from sounding
            // in step.
            if (const engine::AudioClip* clip = sound->clip.Get()) sound->SetTime(engine::Random::Range(0.0f, clip->length()));
            sound->Play();
            // The volume set on the source becomes the ceiling for UpdateEngineVolume, so it is
            // read before the first frame changes it.
            engineMaxVolume = sound->volume;
            engineSound = sound;
        }
    }

    EnemyRegistration::Join(GameManager::tanks(), gameObject());

    navPointsAtack.clear();
    navPointsIdle.clear();
    if (engine::GameObject* container = atackWaypointsContainer.Get()) CollectBelow(*container->transform(), navPointsAtack);
    if (engine::GameObject* container = waypointsContainer.Get()) CollectBelow(*container->transform(), navPointsIdle);

    // Perks build on the base values set above, so this has to come after them. Without a profile
    // the base values stand.
    if (const MainValues* profile = MainValues::mv()) {
        health = PerkHealth(health, profile->healthPerkBonus, healthPerks);
        damage = PerkDamage(damage, profile->damagePerkBonus, damagePerks);
    }

    // Gives Aim a target from the start; later picks come from a change of cover or from a shot
    // attempt.
    UpdateTarget();
    StartCoroutine(IdleLookCoroutine());

    // Such a tank is moved by setting its position in MoveToPoint, so physics must not drive the
    // body, and it starts at full speed instead of accelerating.
    if (noPhisicsFirstPoint) {
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
        tankSpeed = tankMaxSpeed;
    }
    if (boss && showSkull) (void)Spawn(skullPath, self->position(), self->rotation(), self);
    arrow.Init();
    tankState = TankStates::Idle;

    if (followNavPoint) {
        if (engine::GameObject* container = waypointsContainer.Get()) mover.circuit = container->GetComponent<WaypointCircuit>();
        // The mover shifts this point along the circuit and MoveToPoint steers at it. One is
        // created if none was assigned, because Update skips the mover without a target.
        if (target.Get() == nullptr) target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
        mover.target = target;
        mover.progressDistance = 0.0f;
        mover.lastPosition = self->position();
        mover.lookAheadForTargetOffset = lookAheadForTargetOffset;
        mover.lookAheadForTargetFactor = lookAheadForTargetFactor;
        mover.lookAheadForSpeedOffset = lookAheadForSpeedOffset;
        mover.lookAheadForSpeedFactor = lookAheadForSpeedFactor;
    }
}

// ---- Alarm ----

void EnemyTank::OnEnable() {
    // The callbacks hold a reference that is checked on each call instead of a bare pointer, so an
    // event does not reach a tank that is gone.
    const engine::Ref<EnemyTank> self(this);
    alarmSubscription = engine::ScopedSubscription(GameManager::FirstShoot(), [self] {
        if (EnemyTank* tank = self.Get()) tank->FirstShoot();
    });
    stopSubscription = engine::ScopedSubscription(GameManager::StopShoot(), [self] {
        if (EnemyTank* tank = self.Get()) tank->StopShoot();
    });
}

void EnemyTank::OnDisable() {
    alarmSubscription.Reset();
    stopSubscription.Reset();
}

void EnemyTank::FirstShoot() {
    // Only the first alarm acts; a repeat would send the tank back to the start of its attack
    // route.
    if (firstShoot) return;
    firstShoot = true;
    // If patrol and attack share one container, the tank carries on from its present point and
    // progress. With different containers both start again, since an index into one means nothing
    // in the other.
    const bool sameContainers = atackWaypointsContainer.Get() == waypointsContainer.Get();
    if (followNavPoint && atackLogic == TankAtackLogic::AtackWayPoints) {
        engine::GameObject* container = atackWaypointsContainer.Get();
        mover.circuit = container != nullptr ? container->GetComponent<WaypointCircuit>() : nullptr;
        if (!sameContainers) mover.progressDistance = 0.0f;
    }
    // Leaving the idle states ends the idle look, and Action is the state from which FixedUpdate
    // starts attack drives.
    tankState = TankStates::Action;
    if (!sameContainers) navPointId = 0;
    if (enemyBulletType == Types::Rocket) {
        engine::Transform* gun = cannon.Get();
        if (gun != nullptr && gun->childCount() > 0) {
            // Any earlier tween is ended before the new one starts, and the handle is kept so that
            // Die can end this one too.
            launcherTween.Kill();
            launcherTween = engine::DOLocalRotate(gun->GetChild(0), engine::Vector3(launcherRiseDegrees, 0.0f, 0.0f), launcherRiseSeconds);
        }
    }
}

// The flag works through FixedFrozen, so it holds back target picks, aiming and the start of new
// drives as well as a boss's shots.
void EnemyTank::StopShoot() {
    stopShoot = true;
    if (engine::AudioSource* sound = engineSound.Get(); sound != nullptr && sound->isPlaying()) sound->Stop();
}

void EnemyTank::ContinueShoot() { stopShoot = false; }

// ---- Frame and physics step ----

bool EnemyTank::Frozen() const {
    const State state = GameManager::gameState();
    return state == State::Merge || state == State::GetMergeNewTank;
}

bool EnemyTank::FixedFrozen() const { return Frozen() || stopShoot || isDead; }

void EnemyTank::Update() {
    if (Frozen()) return;
    const float dt = engine::Time::deltaTime();
    // The mover needs both a circuit to follow and a target to move; with either missing the tank
    // steers without fresh guidance from it.
    if (followNavPoint && mover.circuit.Get() != nullptr && mover.target.Get() != nullptr) mover.UpdateTargetPos(*transform(), dt);
    UpdateEngineVolume(dt);
}

// The volume follows tankSpeed as if both used one scale, by 1 per second. At speed 0.5 and volume
// 0.2, a 0.02 s frame gives 0.22. Standing still lets it sink to the 0.1 floor.
void EnemyTank::UpdateEngineVolume(float dt) {
    engine::AudioSource* sound = engineSound.Get();
    if (sound == nullptr) return;
    const bool moving = tankState == TankStates::IdleMoving || tankState == TankStates::ActionMoving;
    float volume = sound->volume;
    if (volume > tankSpeed || tankState == TankStates::Idle || tankState == TankStates::Action) volume -= dt;
    if (volume < tankSpeed && tankSpeed > 0.1f && moving) volume += dt;
    // The inner max keeps the upper limit from falling below 0.1, because std::clamp requires
    // ordered limits.
    sound->volume = std::clamp(volume, 0.1f, std::max(0.1f, engineMaxVolume));
}

// The order matters: the target is refreshed before Aim uses it, and Aim sets isReadyToFire before
// a boss calls Shoot.
void EnemyTank::FixedUpdate() {
    if (FixedFrozen()) return;
    const float dt = engine::Time::fixedDeltaTime();
    const float now = engine::Time::time();
    const CameraController* rig = CameraController::Instance();
    const engine::Camera* main = rig != nullptr ? rig->MainCamera() : nullptr;

    if (firstShoot && GameManager::gameState() == State::InGame && main != nullptr) arrow.Update(*main, transform()->position(), dt);
    if (isHealthBarOn && main != nullptr) {
        // Copying the camera's rotation keeps the bar flat to the screen however the tank turns.
        if (engine::GameObject* bar = healthBar.Get()) bar->transform()->SetRotation(main->transform()->rotation());
    }
    // lastStopWalkTime changes only at W points. After any other point the old wait has normally
    // run out already, so the next drive starts at once.
    if (tankState == TankStates::Idle && idleLogic == TankIdleLogic::IdleWayPoints && now > lastStopWalkTime + waitTime)
        StartDriving(waypointsContainer.Get(), false);
    if (tankState == TankStates::Action && atackLogic == TankAtackLogic::AtackWayPoints && now > lastStopWalkTime + waitOnPointTime)
        StartDriving(atackWaypointsContainer.Get(), true);
    // The two are equal exactly when the target is out of date: aiming at the tank while it is in
    // cover, or at a miss point while it is in the open.
    if (EnemyAim::HeroInCover() == isTankTarget) UpdateTarget();
    if (firstShoot && GameManager::gameState() != State::SlowMo) Aim(dt);
    // A boss keeps its own fire rate. A refused shot leaves lastFire alone, so the boss tries
    // again on the next physics step.
    if (boss && now > lastFire + fireRateBoss) (void)Shoot();
}

// ---- Aim and fire ----

void EnemyTank::UpdateTarget() {
    // Point and flag come from the same pick and must change together, because Shoot judges the
    // point by the flag.
    const EnemyAim::Pick pick = EnemyAim::PickTarget();
    targetForShot = pick.point;
    isTankTarget = pick.isTankTarget;
}

engine::Vector3 EnemyTank::TowerToTarget() const {
    const engine::Transform* aim = targetForShot.Get();
    const engine::Transform* turret = tower.Get();
    if (aim == nullptr || turret == nullptr) return engine::Vector3::zero;
    return FlatDirection(turret->position(), aim->position());
}

// Compares ground-plane directions only; the barrel's elevation has its own test at the end of
// Aim.
bool EnemyTank::TowerOnTarget() const {
    const engine::Transform* turret = tower.Get();
    return turret != nullptr && EnemyAim::Angle(TowerToTarget(), Flat(turret->forward())) < aimDegrees;
}

void EnemyTank::Aim(float dt) {
    // Cleared first, so that every early return below leaves the tank not ready.
    isReadyToFire = false;
    engine::Transform* turret = tower.Get();
    const engine::Transform* aim = targetForShot.Get();
    if (turret == nullptr || aim == nullptr) return;
    // This is a share of the remaining angle, not a fixed step: speed 2 at 0.02 s closes 4 percent
    // per step, so the turn slows as it nears the target.
    const float factor = tankTowerRotationSpeed * dt;
    const engine::Vector3 h = TowerToTarget();
    if (h.sqrMagnitude() > 0.0f) {
        turret->SetRotation(engine::Quaternion::Slerp(turret->rotation(), engine::Quaternion::LookRotation(h), factor));
        // The world-space turn may tilt the turret on a slope. Keeping only the local yaw holds it
        // flat on the hull.
        turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, turret->localEulerAngles().y, 0.0f));
    }
    // The cannon starts to move only once the turret is within aimDegrees, since it can pitch but
    // not turn sideways.
    if (!TowerOnTarget()) return;
    engine::Transform* gun = cannon.Get();
    if (gun == nullptr) return;
    const engine::Vector3 toTarget = (aim->position() - gun->position()).normalized();
    if (toTarget.sqrMagnitude() == 0.0f) return;
    gun->SetRotation(engine::Quaternion::Slerp(gun->rotation(), engine::Quaternion::LookRotation(toTarget), factor));
    // Only the pitch is kept, so the barrel stays in line with the turret.
    gun->SetLocalRotation(engine::Quaternion::Euler(gun->localEulerAngles().x, 0.0f, 0.0f));
    if (EnemyAim::Angle(gun->forward(), toTarget) < aimDegrees) isReadyToFire = true;
}

EnemyTank::LineOfFire EnemyTank::CastLineOfFire() const {
    const engine::Transform* muzzle = firePoint.Get();
    const engine::Transform* aim = targetForShot.Get();
    // Other makes Decide hold fire, so a tank without a muzzle or target does not shoot.
    if (muzzle == nullptr || aim == nullptr) return LineOfFire::Other;
    int mask = GameLayers::ShotLayers();
    // Clears the single bit of the miss layer, so with the hero in the open those colliders cannot
    // block the line to the tank.
    if (!EnemyAim::HeroInCover()) mask &= ~(1 << GameLayers::MissCollider);
    const engine::Vector3 direction = (aim->position() - muzzle->position()).normalized();
    // A sphere instead of a thin ray, so obstacles within castRadius beside the line count as
    // well.
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::SphereCast(muzzle->position(), EnemyAim::castRadius, direction, EnemyAim::castLength, mask);
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    if (collider == nullptr) return LineOfFire::Nothing;
    if (collider->gameObject()->CompareTag(ShotEffects::heroTankTag)) return LineOfFire::HeroTank;
    if (collider->gameObject()->CompareTag(ShotEffects::missPointTag)) return LineOfFire::MissPoint;
    return LineOfFire::Other;
}

bool EnemyTank::Shoot() {
    if (!firstShoot || !isReadyToFire) return false;
    bool fired = false;
    const bool inCover = EnemyAim::HeroInCover();
    // True for the two fitting pairs: tank target with the hero in the open, or miss point with
    // the hero in cover. With a stale target the attempt only leads to a new pick below.
    if (TowerOnTarget() && isTankTarget != inCover) {
        switch (Decide(CastLineOfFire(), inCover, HeroGameType(), skipShoot)) {
        // Nothing is fired, yet true is returned, so the caller counts this turn as used. The flag
        // is cleared here and the skip happens once.
        case ShotVerdict::SkipSpent: skipShoot = false; return true;
        case ShotVerdict::Fire:
            if (enemyBulletType == Types::Rocket) {
                fired = FireRocket();
            } else {
                // Run as a coroutine because a burst is spread over time; true therefore means the
                // burst has begun.
                StartCoroutine(EnemyShootTypes());
                fired = true;
            }
            break;
        case ShotVerdict::NoShot: break;
        }
    }
    // Picks again after a shot as well as after a refusal, so the next attempt starts from the
    // current target.
    UpdateTarget();
    return fired;
}

engine::Routine EnemyTank::EnemyShootTypes() {
    switch (enemyBulletType) {
    case Types::Standart: InstantiateBullet(kStandartPath, Sound::TankFireGun); break;
    case Types::Fire: InstantiateBullet(kFirePath, Sound::FireRocket); break;
    case Types::Laser: InstantiateBullet(kLaserPath, Sound::TankFireLaser); break;
    // Fires tripleShots rounds, the first at once and the others one gap apart: three rounds leave
    // at 0, 1 and 2 gaps.
    case Types::TwoShoots:
        for (int shot = 0; shot < tripleShots; ++shot) {
            if (shot > 0) co_await engine::WaitForSeconds{tripleShotGap};
            // The tank may have died during the gap, and a wreck must not finish the burst.
            if (isDead) co_return;
            InstantiateBullet(kTriplePath, Sound::TankFireGunThree);
        }
        break;
    case Types::Rocket: (void)FireRocket(); break;
    }
}

// A Rocket tank without a loaded missile fires nothing and says so, so that the scheduler asks
// the next tank in this second; it reloads a second later.
bool EnemyTank::FireRocket() {
    // Missiles destroyed since loading leave empty references; removing them first means front()
    // below is a live rocket.
    std::erase_if(rockets, [](const engine::Ref<EnemyRocket>& rocket) { return rocket.Get() == nullptr; });
    if (rockets.empty()) {
        StartCoroutine(GetNewRockets(rocketReloadSeconds));
        return false;
    }
    EnemyRocket* rocket = rockets.front().Get();
    // Owner and target are set before Fire, so the rocket has both when it launches.
    rocket->SetEnemyTank(gameObject());
    const engine::Transform* aim = targetForShot.Get();
    rocket->SetTarget(aim != nullptr ? aim->gameObject() : nullptr);
    rocket->Fire();
    lastFire = engine::Time::time();
    rockets.erase(rockets.begin());
    PlayOn(gameObject(), Sound::FireRocket);
    // Reloading waits until the whole rack is empty, not after each missile.
    if (rockets.empty()) StartCoroutine(GetNewRockets(rocketReloadSeconds));
    return true;
}

void EnemyTank::InstantiateBullet(const char* path, AudioManager::SoundTypes sound) {
    engine::Transform* muzzle = firePoint.Get();
    const engine::Transform* aim = targetForShot.Get();
    if (muzzle == nullptr) return;
    const engine::Transform* gun = cannon.Get();
    // The flash hangs on the muzzle and moves with it, while the shell below is placed under the
    // level root and flies free of the tank.
    if (engine::GameObject* flash = Spawn(flashPath, muzzle->position(), gun != nullptr ? gun->rotation() : muzzle->rotation(), muzzle))
        Destroy(flash, flashSeconds);
    PlayOn(gameObject(), sound);
    engine::GameObject* shot = Spawn(path, muzzle->position(), transform()->rotation(), LevelRoot());
    EnemyBullet* shell = shot != nullptr ? shot->GetComponentInChildren<EnemyBullet>(true) : nullptr;
    // Set even if no shell component is found, so a boss keeps its fire rate in that case too.
    lastFire = engine::Time::time();
    if (shell == nullptr) return;
    shell->setVector(aim != nullptr ? aim->gameObject() : nullptr);
    shell->enemyTank = gameObject();
    shell->bulletTypes = enemyBulletType;
    // A boss's value is taken from firePowerBoss again, so the perk bonus from Start does not
    // enter here.
    shell->damageValue = boss ? static_cast<float>(Damage::Truncate(firePowerBoss)) : damage;
    // Fixed at the moment of firing; this code does not update it if the hero changes cover while
    // the shell is in flight.
    shell->isShootInTank = !EnemyAim::HeroInCover();
}

engine::Routine EnemyTank::GetNewRockets(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    std::erase_if(rockets, [](const engine::Ref<EnemyRocket>& rocket) { return rocket.Get() == nullptr; });
    // Checked after the wait, since the tank may have died meanwhile. Several reloads can be
    // pending too, and the first to finish fills the rack while the rest leave here.
    if (isDead || !rockets.empty()) co_return;
    for (const auto& entry : rocketsPosList) {
        engine::Transform* mount = entry.Get();
        if (mount == nullptr) continue;
        // The missile becomes a sibling of its mount, so it follows the launcher until fired.
        engine::GameObject* missile = Spawn(missilePath, mount->position(), mount->rotation(), mount->parent());
        if (EnemyRocket* rocket = missile != nullptr ? missile->GetComponentInChildren<EnemyRocket>(true) : nullptr) rockets.emplace_back(rocket);
    }
}

void EnemyTank::PlayShootSound() { PlayOn(gameObject(), Sound::TankFireGun); }

// ---- Idle look ----

engine::Routine EnemyTank::IdleLookCoroutine() {
    lookAngle = engine::Random::Range(-lookAngleMax, lookAngleMax);
    lookChangeTime = engine::Time::time() + engine::Random::Range(lookChangeMin, lookChangeMax);
    // The alarm moves the tank out of both idle states, which ends this loop and leaves the turret
    // to Aim.
    while (tankState == TankStates::Idle || tankState == TankStates::IdleMoving) {
        const float now = engine::Time::time();
        if (now > lookChangeTime) {
            lookAngle = engine::Random::Range(-lookAngleMax, lookAngleMax);
            lookChangeTime = now + engine::Random::Range(lookChangeMin, lookChangeMax);
        }
        if (engine::Transform* turret = tower.Get()) {
            // The delta time itself is the share turned: a 0.02 s frame covers 2 percent of the
            // remaining angle, giving a slow, easing sweep relative to the hull.
            turret->SetLocalRotation(engine::Quaternion::Slerp(turret->localRotation(), engine::Quaternion::Euler(0.0f, lookAngle, 0.0f),
                                                               engine::Time::deltaTime()));
        }
        co_await engine::NextFrame{};
    }
}

// ---- Driving ----

void EnemyTank::StartDriving(engine::GameObject* container, bool attack) {
    if (container == nullptr) return;
    engine::Transform* points = container->transform();
    const int count = points->childCount();
    if (count <= 0) return;
    // An index that does not fit this container starts over at the first point.
    if (navPointId < 0 || navPointId >= count) navPointId = 0;
    // Set before the coroutine starts, so that the next physics step does not see a standing tank
    // and launch a second drive.
    tankState = attack ? TankStates::ActionMoving : TankStates::IdleMoving;
    StartCoroutine(MoveToPoint(points->GetChild(navPointId), attack));
}

engine::Routine EnemyTank::MoveToPoint(engine::Ref<engine::Transform> point, bool attack) {
    tankState = attack ? TankStates::ActionMoving : TankStates::IdleMoving;
    while ((tankState == TankStates::IdleMoving || tankState == TankStates::ActionMoving) && !isDead) {
        const engine::Transform* goal = point.Get();
        engine::Transform* self = transform();
        // If the waypoint is gone, the tank returns to standing, from where FixedUpdate can choose
        // a point again.
        if (goal == nullptr) {
            tankState = attack ? TankStates::Action : TankStates::Idle;
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        engine::Transform* turret = tower.Get();
        // Remembered before the hull turns and put back at the end of the frame, so the turret
        // does not swing along with the hull.
        const engine::Quaternion towerRotation = turret != nullptr ? turret->rotation() : engine::Quaternion::identity;
        // This is a squared distance, and both limits are compared with it unchanged: a
        // slowDownDistance of 25 begins braking 5 units away.
        const float q = Flat(goal->position() - self->position()).sqrMagnitude();
        if (q <= reachedSqr) {
            const std::string name = goal->gameObject()->name();
            engine::GameObject* container = attack ? atackWaypointsContainer.Get() : waypointsContainer.Get();
            const int count = container != nullptr ? container->transform()->childCount() : 0;
            // Tested before W and R, so a name that also holds those letters still means a full
            // stop.
            if (Contains(name, 'S')) {
                if (attack) {
                    tankState = TankStates::Action;
                    // With the attack logic changed, FixedUpdate no longer starts attack drives,
                    // and the tank fights from this spot.
                    atackLogic = TankAtackLogic::ShootAtPoint;
                }
                co_return; // idle: stands here, still IdleMoving, until the alarm
            }
            // Only the time is noted; the actual waiting is done by the checks in FixedUpdate.
            if (Contains(name, 'W')) lastStopWalkTime = engine::Time::time();
            navPointId = NextPointId(navPointId, name, count, isGoingBackward);
            tankState = attack ? TankStates::Action : TankStates::Idle;
            co_return;
        }

        // Heading
        engine::Vector3 course;
        const engine::Transform* ahead = mover.target.Get();
        // Steering follows the mover's point on the circuit, while arrival and braking still
        // depend on the waypoint itself.
        if (followNavPoint && ahead != nullptr) {
            course = FlatDirection(self->position(), ahead->position());
            if (course.sqrMagnitude() > 0.0f)
                self->SetRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(course), tankRotationSpeed * dt));
        } else {
            course = FlatDirection(self->position(), goal->position());
            // Turns by a limited step per frame, unlike the proportional turn above.
            const engine::Vector3 forward = engine::Vector3::RotateTowards(self->forward(), course, tankRotationSpeed * dt, 0.0f);
            if (forward.sqrMagnitude() > 0.0f) self->SetForward(forward);
        }

        // Speed
        const auto accelerate = [this, dt] { tankSpeed = std::min(tankSpeed + tankAcceleration * dt, tankMaxSpeed); };
        if (q >= slowDownDistance) {
            accelerate();
        } else {
            const std::string name = goal->gameObject()->name();
            const bool stop = Contains(name, 'W') || Contains(name, 'S');
            engine::Vector3 next = engine::Vector3::zero;
            if (!attack && !navPointsIdle.empty()) {
                // The last point is followed by the first: with 4 points and navPointId 3, index 4
                // is out of range and becomes 0.
                const std::size_t index = static_cast<std::size_t>(navPointId + 1) < navPointsIdle.size() ? navPointId + 1 : 0;
                if (const engine::Transform* after = navPointsIdle[index].Get()) next = FlatDirection(self->position(), after->position());
            }
            if (followNavPoint) {
                if (stop) {
                    tankSpeed -= tankAcceleration * dt;
                } else {
                    accelerate();
                }
            } else if (EnemyAim::Angle(next, self->forward()) > maxTurnAngle || stop) {
                // The ceiling falls with the squared distance: speeds 1 to 5 and a limit of 25
                // give 3 at q 12.5 and 1 at the point. The min only lowers the speed, so a slow
                // tank is not pushed up to it.
                tankSpeed = std::min(tankSpeed, tankMinSpeed + (tankMaxSpeed - tankMinSpeed) * q / slowDownDistance);
            } else {
                accelerate();
            }
            // Braking must not stall the tank short of its point, so a speed that drops too low is
            // lifted to tankMinSpeed.
            if (tankSpeed < lowestSpeed) tankSpeed = tankMinSpeed;
        }

        // Move
        if (GameManager::gameState() != State::SlowMo && EnemyAim::Angle(course, self->forward()) < maxTurnAngle) {
            // Moves along the hull's own forward, not the course, so the tank drives in curves and
            // does not slide sideways.
            const engine::Vector3 to = self->position() + self->forward() * (tankSpeed * dt);
            engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
            if (noPhisicsFirstPoint || body == nullptr) {
                self->SetPosition(to);
            } else {
                body->MovePosition(to);
            }
        }

        if (turret != nullptr) {
            // The saved world rotation undoes the hull's turn, and the next line removes any tilt
            // that brings in.
            turret->SetRotation(towerRotation);
            turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, turret->localEulerAngles().y, 0.0f));
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

// ---- Damage and death ----

bool EnemyTank::CheckIfHit(const WeaponTemplates::Weapon& weaponTemplate) const {
    const Hero* hero = Hero::Instance();
    const float heroDamage = hero != nullptr ? hero->damage : 0.0f;
    // A forecast that changes nothing. It ignores the double tower damage, so a tower hit may kill
    // where this says no.
    return health - static_cast<float>(Damage::Scale(heroDamage, weaponTemplate.damageCoefficient)) <= 0.0f;
}

void EnemyTank::Hit(int hittValue, const engine::RaycastHit& hit) {
    // Shots at the wreck stop here, which also keeps Die from running twice.
    if (isDead) return;
    const engine::Collider* collider = hit.collider.Get();
    // The name must be on the struck collider's own object; a hit on a child of the tower counts
    // as the hull.
    const bool onTower = collider != nullptr && collider->gameObject()->name() == towerName;
    health -= HitDamage(hittValue, onTower, boss, HeroGameType());
    ShowHealth();
    if (health > 0.0f) {
        if (HeroGameType() == Hero::GameTypes::Tank) StartCoroutine(LightHitEffect());
        return;
    }
    Die();
}

void EnemyTank::ShowHealth() {
    engine::GameObject* bar = healthBar.Get();
    if (bar == nullptr) return;
    isHealthBarOn = true;
    const engine::Ref<EnemyTank> self(this);
    // The running sequence is handed in and replaced by the result, so healthSequence refers to
    // the latest one and Die can end it.
    healthSequence = SomeHelper::ShowHealthBar(_orange.Get(), _red.Get(), Damage::Truncate(health), Damage::Truncate(startHealth), bar,
                                               healthSequence, [self] {
                                                   EnemyTank* tank = self.Get();
                                                   if (tank == nullptr) return;
                                                   // A boss's bar stays on.
                                                   engine::GameObject* shown = tank->healthBar.Get();
                                                   if (tank->boss && !tank->isDead && shown != nullptr) {
                                                       shown->SetActive(true);
                                                       return;
                                                   }
                                                   // From here on FixedUpdate stops turning the bar to
                                                   // the camera, until the next hit.
                                                   tank->isHealthBarOn = false;
                                               });
}

engine::Routine EnemyTank::LightHitEffect() {
    // Hits during a running flash do not start another, so the layer is restored only once per
    // flash.
    if (isLightEffectOn || isDead) co_return;
    isLightEffectOn = true;
    GameManager::SetLayer(gameObject(), GameLayers::LightHitEffect, true);
    co_await engine::WaitForSeconds{lightHitSeconds};
    // Die has moved the parts to the debris layer by now, and the default layer must not be
    // written over it.
    if (isDead) co_return;
    GameManager::SetLayer(gameObject(), kDefaultLayer, true);
    isLightEffectOn = false;
}

void EnemyTank::MakeBrokenPart(engine::GameObject& part) const {
    LevelContainer::AddBrokenPart(&part);
    part.SetTag(kBrokenTag);
    GameManager::SetLayer(&part, GameLayers::BrknParts, true);
    engine::Rigidbody* body = part.GetComponent<engine::Rigidbody>();
    // A part that already has a body keeps it, and only mass, drag, tag and layer change.
    if (body == nullptr) body = part.AddComponent<engine::Rigidbody>();
    body->SetMass(PartMass(GameManager::tanks().size(), GameManager::gameState() == State::SlowMo));
    body->SetDrag(partDrag);
}

void EnemyTank::Die() {
    ExplosionHelper::ShakeTankExplosion(*transform());
    // Ended before the bar is hidden, so that a running sequence does not go on working on it.
    healthSequence.Kill();
    isHealthBarOn = false;
    if (engine::GameObject* bar = healthBar.Get()) bar->SetActive(false);
    if (engine::Transform* root = LevelRoot()) transform()->SetParent(root, true);

    const LevelContainer* level = LevelContainer::Instance();
    const engine::Material* crashTemplate = crashTankMaterial.Get();
    // The tank's own crash material wins; the level's is used only if none is set.
    if (crashTemplate == nullptr && level != nullptr) crashTemplate = level->CrashTankMaterial();
    const EnemyDeath::CrashMaterials materials(crashTemplate);
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::GameObject* part = renderer->gameObject();
        const std::string& name = part->name();
        // Shadow and bullet pieces are removed instead of burnt, as they should not lie around as
        // debris.
        if (name.find("Shadow") != std::string::npos || name.find("Bullet") != std::string::npos) {
            Destroy(part);
        } else if (engine::Material* burnt = materials.For(renderer->sharedMaterial())) {
            renderer->SetSharedMaterial(burnt);
        }
    }
    // From here the drive loop, FixedUpdate and further hits all stop at their own checks.
    isDead = true;
    arrow.Hide();

    if (engine::GameObject* boom = Spawn(boomPath, transform()->position(), engine::Quaternion::identity, LevelRoot())) {
        if (GameManager::gameState() == State::SlowMo) boom->transform()->SetLocalScale(boom->transform()->localScale() * boomSlowMoScale);
        Destroy(boom, boomSeconds);
    }
    for (engine::CapsuleCollider* capsule : GetComponentsInChildren<engine::CapsuleCollider>(true)) Destroy(capsule);

    engine::Transform* parts = PartsRoot();
    // The tower leaves first, as one piece with whatever hangs below it. Once it sits under the
    // parts root, the loop below no longer finds its meshes and does not split them.
    if (engine::Transform* turret = tower.Get()) {
        MakeBrokenPart(*turret->gameObject());
        if (parts != nullptr) turret->SetParent(parts, true);
    }
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::GameObject* part = renderer->gameObject();
        // Parts without a box get one, so that their new rigid bodies have a shape to collide
        // with.
        if (part->GetComponent<engine::BoxCollider>() == nullptr) part->AddComponent<engine::BoxCollider>();
        MakeBrokenPart(*part);
        if (parts != nullptr) part->transform()->SetParent(parts, true);
    }

    launcherTween.Kill();
    PlayOn(gameObject(), Sound::TankExplosion);
    if (engine::AudioSource* sound = engineSound.Get()) sound->Stop();
    // Must stay after the parts are made, because PartMass counts this tank among those left.
    EnemyRegistration::Leave(GameManager::tanks(), gameObject());
    // Delayed because the explosion sound was requested for this object, which has to outlive the
    // breakup for a while.
    Destroy(gameObject(), destroySeconds);
}
