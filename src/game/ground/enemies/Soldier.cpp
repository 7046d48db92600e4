/*
 * Runs one enemy soldier from spawn to ragdoll. Awake and Start find out what carries him and
 * enter him in the level's count; after that soldierState decides what Update does each frame.
 * Walking and bursts are coroutines that Update starts and that write the next state back when
 * they finish, so changing the state is also how a walk gets cancelled. An alarm leads to aiming
 * on the spot or to running along the attack points, and a burst ends in another burst or in the
 * next run. Bullets, outright kills and falls meet in Die, which strikes him from the count and
 * frees the ragdoll.
 */
#include "game/ground/enemies/Soldier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/enemies/Jeep.h"
#include "game/ground/projectiles/SoldierBullet.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/contracts/ISoldierCarriers.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/TargetsContainer.h"

namespace {

constexpr float kFlashSeconds = 2.0f;
constexpr float kAimDegrees = 7.0f;
constexpr float kHelicopterAimDegrees = 45.0f;
constexpr float kMoveDegrees = 45.0f;
// Squared distance on the ground plane: a walk ends about 0.32 units from its point.
constexpr float kArrivedSqr = 0.1f;

// Null without a level container: Die then keeps the old parent, and bullets are created with no
// parent.
engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

void PlayOn(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

// Finds the text anywhere in the object's name, case included, so "Point3W" is a W point, "WS" is
// both W and S, and "Waypoint" also counts as W.
bool Named(const engine::Transform* point, std::string_view letter) {
    return point != nullptr && point->gameObject()->name().find(letter) != std::string::npos;
}

// A missing chain or an index outside it gives null, so callers must test the result before they
// walk to it.
engine::Transform* ChainPoint(const engine::GameObject* container, int id) {
    if (container == nullptr || id < 0 || id >= container->transform()->childCount()) return nullptr;
    return container->transform()->GetChild(id);
}

int ChainLength(const engine::GameObject* container) { return container != nullptr ? container->transform()->childCount() : 0; }

engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0.0f, v.z); }

} // namespace

// Chooses the point after `id`. An "R" in the reached point's name turns the walk around, and the
// flag keeps it going back until it passes the first point. With four points and R on the last,
// the ids run 0, 1, 2, 3, 2, 1, 0, 1; without an R, 3 is followed by 0.
int Soldier::NextPointId(int id, int count, std::string_view name, bool& isGoingBackward) {
    int step = 1;
    if (name.find('R') != std::string_view::npos) {
        isGoingBackward = true;
        step = -1;
    } else if (isGoingBackward) {
        step = -1;
    }
    id += step;
    if (id < 0) {
        isGoingBackward = false;
        // He is standing on point 0 already, so the way forward resumes at 1. On a chain of one
        // point the check below turns that into 0 again.
        id = 1;
    }
    if (id >= count) id = 0;
    return id;
}

// ---- Creation and start ----

void Soldier::Awake() {
    RegisterOperation("AnimFireTrigger", [this] { AnimFireTrigger(); });
    RegisterOperation("OnAnimatorIK", [this] { OnAnimatorIK(); });
    if (Jeep* ride = GetComponentInParent<Jeep>(true)) {
        isOnJeep = true;
        jeep = ride;
    }
    // Must follow the jeep lookup, because SetKinematic strips the physics parts of a jeep rider
    // and merely freezes those of the others.
    SetKinematic(true);
}

void Soldier::Start() {
    startPos = transform()->position();
    // The boat and aircraft searches begin at the parent, so a soldier without one belongs to no
    // carrier.
    engine::Transform* up = transform()->parent();
    if (up != nullptr && up->gameObject()->GetComponentInParent<ISoldierMachineGunBoat>(true) != nullptr) isOnBoat = true;
    if (up != nullptr && up->gameObject()->GetComponentInParent<ISoldierLandingBoat>(true) != nullptr) {
        isDesant = true;
        // NotActive makes Update return at once and turns off the ground check; Desant brings him
        // out of it.
        soldierState = SoldierStates::NotActive;
    }
    if (Registers()) {
        // Die takes this entry out again, by comparing the object.
        GameManager::soldiers().emplace_back(gameObject());
        if (GameManager* core = GameManager::Instance()) core->maxEnemysOnLevel += 1;
        if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
    }
    animator = GetComponent<engine::Animator>();
    UpdateTarget();
    if (engine::Transform* look = lookPoint.Get(); look != nullptr && look->childCount() > 0) lookPointChild = look->GetChild(0);
    startPosition = transform()->position();
    // The head movement is for soldiers who stand still; those who stray or follow points do not
    // get it.
    if (idleLogic == SoldierIdleLogic::Idle && soldierType != SoldierTypes::RifleHelicopter) StartCoroutine(IdleLookCoroutine());
    arrow.Init();
    // For a soldier in a house the drop test is skipped in this call, since startCheckGround is
    // still 0 until the last line of Start measures it.
    CheckGround();
    if (soldierType == SoldierTypes::RifleHelicopter && weapon.Get() != nullptr) weapon.Get()->SetActive(false);
    if (IsHelicopterType()) {
        if (auto* body = GetComponent<engine::CapsuleCollider>()) body->SetEnabled(false);
        // The aircraft is kept because Frozen asks it every frame whether it is dead; its crew
        // stops acting with it.
        if (up != nullptr) aircraft = up->gameObject()->GetComponentInParent<ISoldierAircraft>(true);
        if (aircraft != nullptr) aircraft->AddSoldierOnBoard(gameObject());
    }
    if (inHouse) StartCheckGround();
}

// ---- Alarm ----

void Soldier::OnEnable() { alarmEvents.Subscribe(this); }

void Soldier::OnDisable() { alarmEvents.Unsubscribe(); }

// The flag lets the alarm through once; StopShoot clears it so that he can be alarmed again.
// Soldiers still on a landing boat ignore this call and wait for Desant.
void Soldier::FirstShoot() {
    if (soldierType == SoldierTypes::RifleHelicopter || isDesant || firstShoot) return;
    firstShoot = true;
    if (IsDead()) return;
    Alarmed();
}

// Wakes a landed soldier whether or not firstShoot was set. Clearing isDesant also ends his
// immunity to bullets in HitByBullet.
void Soldier::Desant() {
    firstShoot = true;
    isDesant = false;
    if (IsDead()) return;
    Alarmed();
}

void Soldier::Alarmed() {
    // CheckGround measures the sinking of a ShootAtPoint soldier from this height, so it has to be
    // where he stands now and not where he spawned.
    startPos = transform()->position();
    soldierState = atackLogic == SoldierAtackLogic::ShootAtPoint ? SoldierStates::RotateToHero : SoldierStates::Action;
    // The look-at weight starts from zero, so the head eases toward the hero instead of snapping.
    ikWeight = 0.0f;
    ikActive = true;
    // If idle and attack walks share one chain, he goes on from the point he had got to; a
    // different chain starts at its first point.
    if (waypointsContainer.Get() != atackWaypointsContainer.Get()) navPointId = 0;
    walkSpeed = runSpeed;
    ResetAnimTrigger();
    // The other attack logics get no trigger here, since CoroutineMove sets "Run" when the walk
    // begins.
    if (atackLogic == SoldierAtackLogic::ShootAtPoint) Trigger("Aim");
}

void Soldier::StopShoot() {
    if (IsDead()) return;
    soldierState = SoldierStates::Idle;
    idleLogic = SoldierIdleLogic::Idle;
    ResetAnimTrigger();
    Trigger("Idle");
    firstShoot = false;
    // Releases a burst that is waiting for its firing frame; it compares this number with the one
    // it noted and leaves without shooting.
    ++fireEpoch;
}

// ---- Every frame ----

bool Soldier::Frozen() const {
    // While this holds, Update does nothing: no turning, no ground check, no new walk or burst.
    // Coroutines already running are not stopped by it and make their own checks.
    const GameManager::GameState state = GameManager::gameState();
    if (state == GameManager::GameState::Merge || state == GameManager::GameState::GetMergeNewTank) return true;
    if (soldierState == SoldierStates::Dead || soldierState == SoldierStates::NotActive) return true;
    return IsHelicopterType() && aircraft != nullptr && aircraft->IsDead();
}

// Without a hero this is a point one unit straight ahead, so the angle to it is zero and turning
// leaves him facing as he was.
engine::Vector3 Soldier::HeroPosition() const {
    const Hero* hero = Hero::Instance();
    return hero != nullptr ? hero->transform()->position() : transform()->position() + transform()->forward();
}

void Soldier::TurnToHero(float factor) {
    // The height is dropped so that he turns about the vertical axis and does not lean toward a
    // hero above or below him. Directly over or under the hero no direction is left, and he keeps
    // his rotation.
    const engine::Vector3 to = Flat(HeroPosition() - transform()->position());
    if (to.sqrMagnitude() <= 0.0f) return;
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::LookRotation(to), factor));
}

// The order matters: the ground check may kill him, and nothing after it may act on a dead
// soldier. Below it, one branch handles aiming and bursts by state, and the later tests start
// walks.
void Soldier::Update() {
    if (Frozen()) return;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    if (soldierState != SoldierStates::Idle && soldierState != SoldierStates::IdleMoving &&
        GameManager::gameState() == GameManager::GameState::InGame) {
        const CameraController* rig = CameraController::Instance();
        if (const engine::Camera* main = rig != nullptr ? rig->MainCamera() : nullptr) arrow.Update(*main, transform()->position(), dt);
    }
    CheckGround();
    if (IsDead()) return; // fell
    // A share of the remaining turn, not degrees: at 0.02 s a frame it is 0.04 on foot and 0.08 on
    // a jeep, so the turn slows as he nears the hero.
    const float turn = (isOnJeep ? 4.0f : 2.0f) * dt;
    // This type does not turn by itself; it waits until the hero lies within 45 degrees of its
    // forward direction, measured in three dimensions.
    if (soldierType == SoldierTypes::RPGHelicopter) {
        if (firstShoot && EnemyAim::Angle(transform()->forward(), HeroPosition() - transform()->position()) < kHelicopterAimDegrees &&
            lastFire < now) {
            UpdateTarget();
            StartCoroutine(Fire());
            // This branch does not look at soldierState, so without a new time here another burst
            // would start on the next frame. Fire sets the time again when the burst ends.
            lastFire = now + fireDelay;
        }
    } else if (soldierState == SoldierStates::RotateToHero) {
        TurnToHero(turn);
        if (EnemyAim::Angle(transform()->forward(), Flat(HeroPosition() - transform()->position())) <= kAimDegrees && lastFire < now) {
            // The stay at an attack point is counted from the moment he has the hero in aim, not
            // from his arrival.
            if (atackLogic == SoldierAtackLogic::AtackWayPoints) timeAtPoint = now;
            UpdateTarget();
            StartCoroutine(Fire());
        }
    } else if (soldierState == SoldierStates::Fire) {
        TurnToHero(turn);
        if (lastFire < now) {
            UpdateTarget();
            const Jeep* ride = jeep.Get();
            // On a jeep with shootAtPoints he holds his fire while it drives and shoots only in
            // its Wait and Stop states. The hold is tested again every frame.
            const bool held = isOnJeep && ride != nullptr && ride->shootAtPoints && ride->jeepState != Jeep::JeepStates::Wait &&
                              ride->jeepState != Jeep::JeepStates::Stop;
            if (!held) StartCoroutine(Fire());
        }
    }
    if (soldierState == SoldierStates::Idle && idleLogic == SoldierIdleLogic::IdleStraying && now > lastStopWalkTime + waitTime) {
        // Draws a point from a square with sides of walkRadius around the spawn position and takes
        // it only if it is more than half a radius away, which rules out tiny walks. For a
        // walkRadius of 6 the offsets lie within 3 either way and the walk must be longer than 3.
        // A rejected point is simply drawn again next frame.
        const float half = walkRadius / 2.0f;
        const engine::Vector3 p = startPosition + engine::Vector3(engine::Random::Range(-half, half), 0.0f, engine::Random::Range(-half, half));
        if (engine::Vector3::Distance(p, transform()->position()) > half) StartMove(p);
    }
    if (soldierState == SoldierStates::Idle && idleLogic == SoldierIdleLogic::IdleWayPoints && now > lastStopWalkTime + waitTime) {
        // If the index has no point he stays idle, and the test repeats next frame.
        if (engine::Transform* point = ChainPoint(waypointsContainer.Get(), navPointId)) StartMove(point->position());
    }
    if (soldierState == SoldierStates::Action && atackLogic == SoldierAtackLogic::AtackWayPoints && now > lastStopWalkTime + waitTime) {
        if (engine::Transform* point = ChainPoint(atackWaypointsContainer.Get(), navPointId)) {
            // An idle walk may still be running when the alarm comes. Once StartMove sets
            // ActionMoving, that old coroutine would take the state for its own and pull him
            // toward its old point as well.
            if (coroutineMove.IsRunning()) StopCoroutine(coroutineMove);
            StartMove(point->position());
        }
    }
    // Keeps him on the hero during the burst, when the branches above no longer turn him.
    if (soldierState == SoldierStates::Firing && soldierType != SoldierTypes::RPGHelicopter) TurnToHero(turn);
}

void Soldier::StartMove(engine::Vector3 point) { coroutineMove = StartCoroutine(CoroutineMove(point)); }

// ---- Walking ----

engine::Routine Soldier::CoroutineMove(engine::Vector3 pointToMove) {
    // The state at the start picks the gait: Idle becomes a walk, Action a run. Started in any
    // other state, the coroutine ends at its first check.
    ResetAnimTrigger();
    if (soldierState == SoldierStates::Idle) {
        soldierState = SoldierStates::IdleMoving;
        Trigger("Move");
    } else if (soldierState == SoldierStates::Action) {
        soldierState = SoldierStates::ActionMoving;
        Trigger("Run");
    }
    float speed = walkSpeed;
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // Death, an alarm or a cease-fire sets another state, and the walk ends here without
        // touching it.
        if (soldierState != SoldierStates::IdleMoving && soldierState != SoldierStates::ActionMoving) co_return;
        // With the options open the walk pauses in place and goes on to the same point afterwards.
        if (const ILevelHud* hud = ILevelHud::Current(); hud != nullptr && hud->IsOptionsOn()) continue;
        const engine::Vector3 d = Flat(pointToMove - transform()->position());
        if (d.sqrMagnitude() > kArrivedSqr) {
            // The step is the physics interval although this runs once a frame: the walk's
            // speed follows the frame rate.
            const float step = engine::Time::fixedDeltaTime();
            transform()->SetRotation(
                engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(d), rotationSpeed * engine::Time::deltaTime()));
            // He moves along his own forward direction, not straight at the point, so he first
            // turns to within 45 degrees of it; a point behind him makes him turn on the spot
            // before the first step.
            if (EnemyAim::Angle(transform()->forward(), d) < kMoveDegrees) {
                speed = std::min(speed + 0.1f * step, walkSpeed);
                transform()->SetPosition(transform()->position() + transform()->forward() * speed * step);
            }
            continue;
        }
        const float now = engine::Time::time();
        if (soldierState == SoldierStates::ActionMoving) {
            engine::GameObject* chain = atackWaypointsContainer.Get();
            engine::Transform* reached = ChainPoint(chain, navPointId);
            // At an attack point "W" means stop, shoot and later move on, while "S" without "W"
            // means stay for good. A point with neither is passed without stopping.
            if (Named(reached, "W") || Named(reached, "S")) {
                ResetAnimTrigger();
                Trigger("Aim");
                timeAtPoint = now;
                soldierState = SoldierStates::RotateToHero;
                if (!Named(reached, "W")) {
                    // From now on he is a stationary shooter, so Fire will not send him back to
                    // Action, and his height is compared with this spot.
                    atackLogic = SoldierAtackLogic::ShootAtPoint;
                    startPos = transform()->position();
                }
            }
            // Everything but a pure S point moves the index on. At a W point this happens before
            // the shooting, so the next run already has its goal.
            if (!Named(reached, "S") || Named(reached, "W")) {
                navPointId = NextPointId(navPointId, ChainLength(chain), reached != nullptr ? reached->gameObject()->name() : "", isGoingBackward);
                // A W point has set RotateToHero above, and that must stand; Fire returns him to
                // Action once delayOnPoints is over.
                if (soldierState == SoldierStates::ActionMoving) soldierState = SoldierStates::Action;
            }
            co_return;
        }
        if (idleLogic == SoldierIdleLogic::IdleWayPoints) {
            engine::GameObject* chain = waypointsContainer.Get();
            engine::Transform* reached = ChainPoint(chain, navPointId);
            // A pure S point ends the patrol by switching the logic to Idle.
            if (Named(reached, "S") && !Named(reached, "W")) {
                ResetAnimTrigger();
                Trigger("Idle");
                idleLogic = SoldierIdleLogic::Idle;
            } else if (Named(reached, "W")) {
                ResetAnimTrigger();
                Trigger("Idle");
                // Only a W point restarts the waitTime pause. At a plain point the old pause is
                // long over, so Update starts the next leg right away.
                lastStopWalkTime = now;
            }
            navPointId = NextPointId(navPointId, ChainLength(chain), reached != nullptr ? reached->gameObject()->name() : "", isGoingBackward);
            soldierState = SoldierStates::Idle;
            co_return;
        }
        ResetAnimTrigger();
        Trigger("Idle");
        soldierState = SoldierStates::Idle;
        // A straying soldier rests for waitTime after each walk before a new point is drawn.
        lastStopWalkTime = now;
        co_return;
    }
}

// ---- Bursts ----

void Soldier::UpdateTarget() {
    // The point and its kind are taken from one pick and must stay together, because Shoot uses
    // the flag to decide whether the point is still valid.
    const EnemyAim::Pick pick = EnemyAim::PickTarget();
    targetForShot = pick.point;
    isTankTarget = pick.isTankTarget;
}

bool Soldier::CheckIfCanShoot() const {
    const engine::Transform* muzzle = firePoint.Get();
    const engine::Transform* aim = targetForShot.Get();
    return muzzle != nullptr && aim != nullptr && EnemyAim::CheckIfCanShoot(muzzle->position(), aim->position());
}

engine::Routine Soldier::Fire() {
    // A burst started for a soldier who is not alarmed puts him back to idle instead of shooting.
    if (!firstShoot) {
        idleLogic = SoldierIdleLogic::Idle;
        soldierState = SoldierStates::Idle;
        ResetAnimTrigger();
        Trigger("Idle");
        co_return;
    }
    ResetAnimTrigger();
    soldierState = SoldierStates::Firing;
    // Each round is one pass, whether or not a shot leaves the barrel. With a bulletsNumber of 3,
    // passes 0 to 2 each end in a wait of fireRate, and pass 3 closes the burst.
    for (int i = 0;; ++i) {
        if (i >= bulletsNumber) {
            // lastFire holds the earliest time of the next burst, not the time of the last shot;
            // Update compares it directly with the clock.
            lastFire = engine::Time::time() + fireDelay;
            if (IsDead()) co_return;
            soldierState = SoldierStates::Fire;
            // With timeAtPoint 10 and delayOnPoints 5, a burst that ends at 14 leads to another
            // one, and one that ends at 16 sends him on to the next point.
            if (atackLogic == SoldierAtackLogic::AtackWayPoints && engine::Time::time() > timeAtPoint + delayOnPoints) soldierState = SoldierStates::Action;
            co_return;
        }
        const bool turnedAway = soldierType == SoldierTypes::RPGHelicopter &&
                                EnemyAim::Angle(transform()->forward(), HeroPosition() - transform()->position()) > kHelicopterAimDegrees;
        // A blocked line to the target uses up the round without a shot. Soldiers in a house shoot
        // without that test.
        if (!turnedAway && (CheckIfCanShoot() || inHouse)) {
            Trigger("Shoot");
            // Cleared before the wait, so that a firing frame from an earlier shot cannot release
            // this one too early.
            animFireTrigger = false;
            // The wait for the firing frame ends at death or at a cease-fire too: a dead
            // soldier's burst does not hang, and a burst cut by a cease-fire cannot share the
            // flag with the next one after a continue.
            const std::uint32_t epoch = fireEpoch;
            while (!animFireTrigger && !IsDead() && epoch == fireEpoch) co_await engine::WaitForEndOfFrame{};
            if (IsDead() || epoch != fireEpoch) co_return;
            Shoot();
        }
        co_await engine::WaitForSeconds{fireRate};
        if (IsDead()) co_return;
    }
}

void Soldier::Shoot() {
    // A target on the tank is picked anew if the hero went into cover after the burst began.
    if (EnemyAim::HeroInCover() && isTankTarget) UpdateTarget();
    const bool rocket = soldierType == SoldierTypes::RPG || soldierType == SoldierTypes::RPGHelicopter;
    PlayOn(gameObject(), rocket ? AudioManager::SoundTypes::FireRocket : AudioManager::SoundTypes::EnemyRifleFire);
    if (const auto* bullet = engine::Resources::Load<engine::Template>(rocket ? rocketBulletPath : rifleBulletPath)) InstantiateBullet(*bullet);
    engine::Transform* muzzle = firePoint.Get();
    if (muzzle == nullptr) return;
    if (const auto* flash = engine::Resources::Load<engine::Template>(flashPath)) {
        // The flash hangs on the muzzle, so it follows the gun for its two seconds.
        if (engine::GameObject* made = engine::Instantiate(*flash, muzzle->position(), transform()->rotation(), muzzle)) {
            engine::Object::Destroy(made, kFlashSeconds);
        }
    }
}

void Soldier::InstantiateBullet(const engine::Template& bullet) {
    engine::Transform* muzzle = firePoint.Get();
    engine::Transform* aim = targetForShot.Get();
    if (muzzle == nullptr || aim == nullptr) return;
    // The bullet goes under the level and not under the soldier, so his later movement does not
    // drag it along.
    engine::GameObject* shot = engine::Instantiate(bullet, muzzle->position(), transform()->rotation(), LevelRoot());
    if (shot == nullptr) return;
    const std::vector<SoldierBullet*> found = shot->GetComponentsInChildren<SoldierBullet>(true);
    if (found.empty()) return;
    SoldierBullet* round = found.front();
    // The flight direction runs from the muzzle to the target point, height included, while the
    // object itself only takes the soldier's rotation.
    round->shootDirection = (aim->position() - muzzle->position()).normalized();
    round->enemySoldier = gameObject();
    if (soldierType == SoldierTypes::RPG || soldierType == SoldierTypes::RPGHelicopter) {
        round->soldierType = soldierType;
        // Rockets also get the target object; a rifle round has just its direction.
        round->target = aim->gameObject();
    }
    round->isShootInTank = !EnemyAim::HeroInCover();
}

// ---- Looking around ----

engine::Routine Soldier::IdleLookCoroutine() {
    float angle = 0.0f;
    // A time in the past makes the first pass choose an angle immediately; afterwards a new one
    // within 70 degrees to either side comes every 2 to 5 seconds.
    float changeAt = -1.0f;
    while (true) {
        const float now = engine::Time::time();
        if (now >= changeAt) {
            angle = engine::Random::Range(-70.0f, 70.0f);
            changeAt = now + engine::Random::Range(2.0f, 5.0f);
        }
        const bool idle = soldierState == SoldierStates::Idle;
        if (idle) {
            if (engine::Transform* look = lookPoint.Get()) {
                // The factor is the frame time, so at 0.02 s the look point covers 2% of the
                // remaining angle and drifts rather than jumps.
                look->SetLocalRotation(engine::Quaternion::Slerp(look->localRotation(), engine::Quaternion::Euler(0.0f, angle, 0.0f),
                                                                 engine::Time::deltaTime()));
            }
        }
        co_await engine::WaitForEndOfFrame{};
        // The first frame outside Idle ends the loop for good; it does not wait for him to become
        // idle again.
        if (!idle) co_return;
    }
}

void Soldier::OnAnimatorIK() {
    engine::Animator* anim = animator.Get();
    if (anim == nullptr || IsDead()) return;
    if (ikActive) {
        // While running to an attack point the look at the hero fades out, and otherwise it rises
        // toward 0.9. The weight closes in on its goal by the frame time's share.
        const float goal = soldierState == SoldierStates::ActionMoving ? 0.0f : 0.9f;
        ikWeight = engine::Mathf::Lerp(ikWeight, goal, engine::Mathf::Clamp01(engine::Time::deltaTime()));
        anim->SetLookAtWeight(ikWeight, 0.9f);
        anim->SetLookAtPosition(HeroPosition());
    } else if (idleLogic == SoldierIdleLogic::Idle && soldierState == SoldierStates::Idle && lookPointChild.Get() != nullptr) {
        anim->SetLookAtWeight(0.8f);
        // The child moves with the look point that IdleLookCoroutine turns, and that is how the
        // random angle reaches the head.
        anim->SetLookAtPosition(lookPointChild.Get()->position());
    }
}

void Soldier::ResetAnimTrigger() {
    if (engine::Animator* anim = animator.Get()) {
        // Lists every trigger this class sets, so that one left over from an earlier state cannot
        // compete with the next. A new trigger name has to be added here.
        for (const char* name : {"Aim", "Shoot", "Run", "Idle", "Move"}) anim->ResetTrigger(name);
    }
}

void Soldier::Trigger(const char* name) {
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(name);
}

// ---- Ground ----

namespace {
// The nearest hit of a ray straight down from `from` that is not part of `self` (its own
// capsule and ragdoll bones lie on the ray).
std::optional<engine::RaycastHit> GroundBelow(const engine::Transform& self, engine::Vector3 from) {
    std::optional<engine::RaycastHit> best;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, engine::Vector3::down, engine::Mathf::Infinity, engine::Physics::kAllLayers)) {
        const engine::Collider* collider = hit.collider.Get();
        // Without this the ray would stop at his own body and report ground at his feet.
        if (collider == nullptr || collider->transform()->IsChildOf(&self)) continue;
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}
} // namespace

// Keeps him on the ground or makes him fall. Riders and helicopter types are left out, as their
// carrier holds them. In the open he is set onto the surface every frame; in a house he is not
// moved, only watched for lost support.
void Soldier::CheckGround() {
    if (IsDead() || isOnJeep || isOnBoat || soldierState == SoldierStates::NotActive || IsHelicopterType()) return;
    engine::Transform* self = transform();
    if (!inHouse) {
        // Starting half a unit up finds ground that lies slightly above his feet, such as a rising
        // slope. With no ground below at all he stays where he is.
        const std::optional<engine::RaycastHit> hit = GroundBelow(*self, self->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
        if (!hit) return;
        // With his feet at height 3, ground at 2.2 is a step of 0.8 and he is set down on it;
        // ground at 1.8 is 1.2 away and he falls.
        if (engine::Vector3::Distance(self->position(), hit->point) > 1.0f) {
            FallDown();
            return;
        }
        const engine::Vector3 ground = engine::Vector3(self->position().x, hit->point.y, self->position().z) + offsetRaycast;
        if (isDesant) {
            self->SetPosition(engine::Vector3::Slerp(self->position(), ground, 7.0f * engine::Time::deltaTime()));
        } else {
            self->SetPosition(ground);
        }
        // Ground that sinks slowly never fails the step test above, since he follows it each
        // frame. This adds up the whole change since startPos.
        if (atackLogic == SoldierAtackLogic::ShootAtPoint && std::fabs(startPos.y - self->position().y) > 1.0f) FallDown();
        return;
    }
    // Zero means that no distance has been measured, so there is nothing to compare with.
    if (startCheckGround != 0.0f) {
        if (const std::optional<engine::RaycastHit> hit = GroundBelow(*self, self->position())) {
            current = hit->distance;
            // A floor first measured at 0.1 below him may drop to 0.2 before he falls.
            if (current > 2.0f * startCheckGround) {
                FallDown();
                return;
            }
        }
    }
    if (engine::GameObject* piece = housePart.Get()) {
        if (housePartRb.Get() == nullptr) housePartRb = piece->GetComponent<engine::Rigidbody>();
        const engine::Rigidbody* body = housePartRb.Get();
        // A house part that has lost its body, or whose body is now under gravity, no longer
        // carries him.
        if (body == nullptr || (body->useGravity() && !IsDead())) FallDown();
    }
}

void Soldier::StartCheckGround() {
    if (const std::optional<engine::RaycastHit> hit = GroundBelow(*transform(), transform()->position())) startCheckGround = hit->distance;
}

// In a house any lasting or ending contact brings him down, except with objects that have "Window"
// in their name.
void Soldier::HouseContact(const engine::Collision& collision) {
    if (!inHouse || isDead) return;
    const engine::GameObject* other = collision.gameObject();
    if (other != nullptr && other->name().find("Window") != std::string::npos) return;
    FallDown();
}

void Soldier::OnCollisionStay(const engine::Collision& collision) { HouseContact(collision); }
void Soldier::OnCollisionExit(const engine::Collision& collision) { HouseContact(collision); }

// ---- Ragdoll ----

void Soldier::SetKinematic(bool newValue) {
    // A jeep rider has no ragdoll: joints and bodies are removed, joints first because they are
    // attached to the bodies. Die calls this again for him and takes the same way out.
    if (isOnJeep) {
        for (engine::Joint* joint : gameObject()->GetComponentsInChildren<engine::Joint>(true)) engine::Object::Destroy(joint);
        for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) engine::Object::Destroy(body);
        return;
    }
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        // The body on the root object keeps its setting; only the bones switch between animation
        // and physics.
        if (body->gameObject() != gameObject()) body->SetIsKinematic(newValue);
    }
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->gameObject() == gameObject()) continue;
        const bool boxOrSphere = dynamic_cast<engine::BoxCollider*>(collider) != nullptr || dynamic_cast<engine::SphereCollider*>(collider) != nullptr;
        const bool capsule = dynamic_cast<engine::CapsuleCollider*>(collider) != nullptr;
        // Freezing turns off box and sphere colliders but leaves the bones' capsules as they are.
        // Release turns on all three kinds, so the limbs can meet the ground.
        if (newValue && boxOrSphere) collider->SetEnabled(false);
        if (!newValue && (boxOrSphere || capsule)) collider->SetEnabled(true);
    }
}

void Soldier::AddToBrokenParts() {
    // The bone is the first child of the first child; a model built differently adds a different
    // object, or none if the levels are missing.
    engine::Transform* rig = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    engine::Transform* bone = rig != nullptr && rig->childCount() > 0 ? rig->GetChild(0) : nullptr;
    if (bone != nullptr) LevelContainer::partsList.push_back({bone->gameObject(), engine::Time::time()});
}

// ---- Hits and death ----

void Soldier::HitByBullet(const engine::RaycastHit& hit, int damage) {
    const float now = engine::Time::time();
    // The clock stands still within a frame, so several hits in one frame cost health once. Riders
    // of jeeps and boats, and soldiers not yet landed, take no damage here.
    if (hitTime == now || isOnJeep || isOnBoat || isDesant) return;
    hitTime = now;
    if (IsDead() || IsHelicopterType()) return;
    health = Damage::Subtract(health, damage);
    if (health > 0) return;
    Die(Death::Hit, hit.point);
}

// Kills regardless of health and also reaches the riders and helicopter types that bullets spare.
// Passing his own position as the blast point makes the push go straight up.
void Soldier::KillSoldier() {
    if (IsDead()) return;
    Die(Death::Kill, transform()->position());
}

void Soldier::FallDown() {
    if (IsDead() || isOnBoat) return;
    Die(Death::Fall, transform()->position());
}

// Shared end of every death. The state and the epoch change first, so that walks and waiting
// bursts stop; then come parent, count, ragdoll and push, in an order the later steps rely on.
void Soldier::Die(Death kind, engine::Vector3 explosionPos) {
    timeOfDeath = engine::Time::time();
    soldierState = SoldierStates::Dead;
    ++fireEpoch;
    // Leaves the jeep, boat or aircraft while keeping his place in the world, so the body does not
    // travel on with it.
    if (engine::Transform* root = LevelRoot()) transform()->SetParent(root, true);
    arrow.Hide();
    // A fall counts only for plain rifle and rocket soldiers off a jeep; other deaths count if he
    // was registered.
    const bool counts = kind == Death::Fall ? (soldierType == SoldierTypes::Rifle || soldierType == SoldierTypes::RPG) && !isOnJeep
                                            : Registers();
    if (counts) {
        GameManager::Registry& list = GameManager::soldiers();
        std::erase_if(list, [this](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == gameObject(); });
        if (Hero* hero = Hero::Instance()) hero->killedEnemys += 1;
    }
    if (auto* body = GetComponent<engine::CapsuleCollider>()) body->SetEnabled(false);
    // The animator has to be off before the bones are released, or it would go on posing them
    // against the physics.
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
    SetKinematic(false);
    if (engine::GameObject* gun = weapon.Get()) {
        // Reads the parent set above, so the gun ends up beside the body under the level and not
        // on the old carrier.
        gun->transform()->SetParent(transform()->parent(), true);
        gun->SetLayer(engine::LayerMask::NameToLayer(explosionLayer));
    }
    // A fallen soldier simply drops; only hits and kills throw the body.
    if (kind != Death::Fall && !isOnBoat) StartCoroutine(ExplosionEffect(explosionPos));
    if (kind != Death::Fall || counts) {
        // Comes after the removal from the list, so the check sees the level without him.
        if (GameManager* core = GameManager::Instance()) core->CheckLeftEnemys();
    }
    AddToBrokenParts();
}

engine::Routine Soldier::ExplosionEffect(engine::Vector3 explosionPos) {
    // The bones have only just been released; the push waits for the next physics step.
    co_await engine::WaitForFixedUpdate{};
    // Aims from the blast point to one unit above his position, so even a blast at his feet has a
    // direction.
    const engine::Vector3 d = (transform()->position() + engine::Vector3::up - explosionPos).normalized();
    const int layer = engine::LayerMask::NameToLayer(explosionLayer);
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (body->gameObject() == gameObject()) continue;
        // For a kill at his own position the direction is (0, 1, 0), which gives each bone an
        // impulse of (0, 80, 0): 50 along the direction and 30 as a fixed lift.
        body->AddForce(d * 50.0f + engine::Vector3(0.0f, 30.0f, 0.0f), engine::ForceMode::Impulse);
        if (layer >= 0) body->gameObject()->SetLayer(layer);
    }
    // A weapon without a body of its own is not pushed.
    if (engine::GameObject* gun = weapon.Get()) {
        if (auto* body = gun->GetComponent<engine::Rigidbody>()) body->AddExplosionForce(100.0f, explosionPos, 2.0f, 1.0f, engine::ForceMode::Impulse);
    }
}
