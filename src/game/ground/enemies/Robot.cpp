/*
 * Drives a walking robot enemy as a state machine that Update steps each frame: it follows a
 * waypoint circuit, charges its eye beams and fires them at house parts or at the hero. The alarm
 * events move it from its idle route to the attack route. The states share the clocks lastFire,
 * fireStart and lastStopWalkTime, which decide when one gives way to the next. Hits pass through
 * Hit, which takes health and loosens armour. At no health DropArmor marks the robot dead at once,
 * and DestroyRobot, called later by its registered name, turns the skeleton into a ragdoll.
 */
#include "game/ground/enemies/Robot.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/TargetsContainer.h"
#include "game/hero/shots/WallDemolition.h"
#include "game/ground/enemies/RobotTargetMovement.h"

namespace {

using engine::Vector3;
using States = Robot::RobotStates;

// At 4 per second the glow needs a quarter of a second from 0 to 1.
constexpr float kGlowRate = 4.0f;     // "_Emission" per second, up and down
// At 0.5 per second the head needs two seconds to turn fully to its target or to let go of it.
constexpr float kLookRate = 0.5f;     // look-at weight per second
constexpr float kSlideSpeed = 10.0f;  // the beam end's slide after a cover change
// Compared with squared distances, so the real reach is about 0.32 units.
constexpr float kCloseSqr = 0.1f;
constexpr float kCastLength = 100.0f;
constexpr float kArmorBurstSeconds = 2.0f;
constexpr float kHeadRadiusLoose = 0.14f;
constexpr float kLimbShare = 0.5f;
constexpr float kLaserLimbShare = 0.33f;
// Applies to laser hits once the head has taken more than three hits or the body armour more than
// four, bullets counted too.
constexpr float kLaserLateShare = 0.3f;
constexpr const char* kEmission = "_Emission";

// Null when no level container exists; callers check for it or pass it on as a null parent.
engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

// Case-sensitive, and the marker may stand anywhere in the name: "W" is found in "PointW2" as well
// as in "W".
bool Contains(std::string_view name, std::string_view marker) { return name.find(marker) != std::string_view::npos; }

// Cuts the fraction off: half of 25 damage is 12, and a share of 1 damage is 0.
int Share(float share, int damage) { return static_cast<int>(share * static_cast<float>(damage)); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

engine::ParticleSystem* ParticlesOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o != nullptr ? o->GetComponent<engine::ParticleSystem>() : nullptr;
}

// Particles already out play on, so an effect thins out instead of vanishing.
void StopEmitting(const engine::Ref<engine::GameObject>& object) {
    if (engine::ParticleSystem* particles = ParticlesOf(object)) particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

// The object may still be hidden from an earlier phase, so it is activated before its particles
// start.
void ShowAndPlay(const engine::Ref<engine::GameObject>& object) {
    SetShown(object, true);
    if (engine::ParticleSystem* particles = ParticlesOf(object)) particles->Play();
}

void StopSound(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.Get()) s->Stop();
}

// For sounds that are played once and not kept; KeptSound asks with false and hands the source
// back instead.
void OneShot(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || owner == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

// Returns the source without playing it. Start stores the result so that the firing code can play,
// fade and stop it later; it may be null, so users check it first.
engine::AudioSource* KeptSound(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || owner == nullptr) return nullptr;
    return audio->GetAudioSourceByType(type, owner, false);
}

// `hitHero` picks the shake variant; the speed is the same for both. Callers pass zero on z for
// power and time.
void Shake(bool hitHero, Vector3 power, Vector3 time) {
    CamShake* shake = CamShake::Instance();
    if (shake == nullptr) return;
    const Vector3 none = Vector3::zero;
    const Vector3 speed(20.0f, 20.0f, 0.0f);
    if (hitHero) {
        shake->ShakeShootHitHero(none, none, none, power, speed, time);
    } else {
        shake->ShakeShoot(none, none, none, power, speed, time, true);
    }
}

// Without a camera controller the hero counts as standing in the open, so the beam does damage.
bool HeroInCover() {
    const CameraController* camera = CameraController::Instance();
    return camera != nullptr && camera->IsInCover();
}

// When this is null the callers leave the beam end or the look position as it was.
engine::Transform* AimForRobot() {
    const TargetsContainer* targets = TargetsContainer::Instance();
    return targets != nullptr ? targets->TargetForRobot() : nullptr;
}

// Moves `object` under the level container (when there is one), keeping its place.
void ToLevel(engine::GameObject& object) {
    if (engine::Transform* root = LevelRoot()) object.transform()->SetParent(root, true);
}

engine::Rigidbody* NewBody(engine::GameObject& object, float mass) {
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    return body;
}

// Stores the piece with the moment it came loose in the container's static list. Plates, bones and
// the skull are entered here.
void AppendBroken(engine::GameObject& object) { LevelContainer::partsList.push_back(BrokenPart{&object, engine::Time::time()}); }

// `scale` multiplies the template's own scale, so 1.4 makes the effect 40 % larger. A template
// that does not load just means no effect.
void TimedEffect(const char* path, Vector3 at, float scale, float seconds) {
    const auto* effect = engine::Resources::Load<engine::Template>(path);
    if (effect == nullptr) return;
    engine::GameObject* made = engine::Instantiate(*effect, at, engine::Quaternion::identity, LevelRoot());
    if (made == nullptr) return;
    made->transform()->SetLocalScale(made->transform()->localScale() * scale);
    engine::Object::Destroy(made, seconds);
}

} // namespace

// ---- Registration ----

void Robot::Awake() {
    // Makes these methods callable by name, for instance from animation events. Nothing in this
    // source calls DestroyRobot or StartPrepearIdleHouse directly, so the strings must match the
    // names their callers use.
    RegisterOperation("DestroyRobot", [this] { DestroyRobot(); });
    RegisterOperation("LeftLegOnGround", [this] { LeftLegOnGround(); });
    RegisterOperation("RightLegOnGround", [this] { RightLegOnGround(); });
    RegisterOperation("StartPrepearIdleHouse", [this] { StartPrepearIdleHouse(); });
    RegisterOperation("OnAnimatorIK", [this] { LookAt(); });
}

void Robot::Start() {
    // The robot joins the registry and raises the level's enemy count before the HUD text is
    // refreshed, so the text can take it into account.
    GameManager::robot().emplace_back(gameObject());
    if (GameManager* manager = GameManager::Instance()) manager->maxEnemysOnLevel += 1;
    animator = GetComponent<engine::Animator>();
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
    arrow.Init();
    // Both eyes draw with one material: the left line adopts a private copy and the right line is
    // pointed at it. One write of "_Emission" then lights both beams, and other users of the
    // source material are not touched.
    engine::LineRenderer* left = vfxParts.leftEye.Get();
    if (left != nullptr) {
        const engine::Material* source = left->sharedMaterial();
        engine::Material* copy =
            left->AdoptMaterial(source != nullptr ? std::make_unique<engine::Material>(*source) : std::make_unique<engine::Material>());
        if (engine::LineRenderer* right = vfxParts.rigthEye.Get()) right->SetSharedMaterial(copy);
        copy->SetFloat(kEmission, 0.0f);
        lineMat = copy;
    }
    // The point on the hero that the beam strikes in the open. It is read once here and refreshed
    // during fire only for a helicopter.
    if (const TargetsContainer* targets = TargetsContainer::Instance()) {
        if (const engine::Transform* laserPoint = targets->HitLaserPoint()) hitPoint = laserPoint->position();
    }
    // The steering target is a separate object made here, so OnDestroy has to remove it.
    mover.target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
    mover.lookAheadForTargetOffset = lookAheadForTargetOffset;
    mover.lookAheadForTargetFactor = lookAheadForTargetFactor;
    mover.lookAheadForSpeedOffset = lookAheadForSpeedOffset;
    mover.lookAheadForSpeedFactor = lookAheadForSpeedFactor;
    mover.lastPosition = transform()->position();
    // Other idle kinds get no route here; UpdateNextPointInfo returns early while the circuit is
    // empty, and the alarm sets the attack circuit.
    if (idleLogic == RobotIdleLogic::IdleWayPoints) mover.circuit = waypointsContainer;
    // Child 1 of the bar is the fill that trails a loss of health and child 2 the one that drops
    // at once. Each index is checked, so a bar with fewer children still works.
    if (engine::GameObject* bar = vfxParts.healthBar.Get()) {
        engine::Transform* holder = bar->transform();
        if (holder->childCount() > 2) _red = holder->GetChild(2);
        if (holder->childCount() > 1) _orange = holder->GetChild(1);
        bar->SetActive(true);
        if (holder->childCount() > 3) holder->GetChild(3)->gameObject()->SetActive(true);
        isHealthBarOn = true;
    }
    // From here on `house` means the holder of the breakable parts, which is child 1 of the object
    // set in the field. It becomes null when there is no such child, and the robot then has
    // nothing to laser while idle.
    if (engine::GameObject* building = house.Get()) {
        engine::Transform* holder = building->transform();
        house = holder->childCount() > 1 ? holder->GetChild(1)->gameObject() : nullptr;
    }
    // The beam end is placed in world space. Under the robot it would be dragged along by each
    // step and turn, so it moves to the level container and OnDestroy takes care of it.
    if (engine::Transform* end = vfxParts.laserEndPoint.Get()) {
        if (engine::Transform* root = LevelRoot()) end->SetParent(root, true);
    }
    accumulateEnergySound = KeptSound(gameObject(), AudioManager::SoundTypes::RobotAccumulatesEnergy);
    engine::GameObject* look = targetLook.Get() != nullptr ? targetLook.Get()->gameObject() : gameObject();
    // The fire sound belongs to the look target, which stays with the beam end during fire, or to
    // the robot when there is none.
    fireSound = KeptSound(look, AudioManager::SoundTypes::RobotLaserFire);
    // The volume is remembered because FireEnd fades the source to zero; FireStart sets it back
    // from this value.
    if (const engine::AudioSource* s = fireSound.Get()) maxFireVolume = s->volume;
    hitHeroSound = KeptSound(gameObject(), AudioManager::SoundTypes::RobotHitHero);
    if (const engine::AudioSource* s = hitHeroSound.Get()) maxHitHeroVolume = s->volume;
    explosionPrepear = KeptSound(gameObject(), AudioManager::SoundTypes::RobotExplosionPrepear);
    // The health at this moment counts as a full bar; UpdateHealthBar divides by it.
    startHealth = health;
}

// A robot that goes before its dying clip ended (a scene change, a level script) leaves the
// registry too, so the level can always end.
void Robot::OnDestroy() {
    auto& registry = GameManager::robot();
    // Removes nothing when the entry has already left the registry.
    std::erase_if(registry, [this](const auto& entry) { return entry.Get() == gameObject(); });
    // A beam end still under the robot is destroyed with it; one moved to the level container in
    // Start must be destroyed separately.
    if (engine::Transform* end = vfxParts.laserEndPoint.Get(); end != nullptr && end->parent() != transform()) {
        engine::Object::Destroy(end->gameObject());
    }
    if (engine::Transform* ahead = mover.target.Get()) engine::Object::Destroy(ahead->gameObject());
}

// ---- Alarm ----

void Robot::OnEnable() {
    // The handlers hold a Ref instead of `this`, so an event that arrives after the robot is gone
    // finds null and does nothing.
    const engine::Ref<Robot> self(this);
    firstShootEvent = engine::ScopedSubscription(GameManager::FirstShoot(), [self] {
        if (Robot* robot = self.Get()) robot->FirstShoot();
    });
    stopShootEvent = engine::ScopedSubscription(GameManager::StopShoot(), [self] {
        if (Robot* robot = self.Get()) robot->StopShoot();
    });
}

// While disabled the robot hears neither event; OnEnable subscribes anew.
void Robot::OnDisable() {
    firstShootEvent.Reset();
    stopShootEvent.Reset();
}

// Shared by the alarm and the cease-fire, which can interrupt a charge or a shot at any point.
// Hiding leftEyeEnergyIn matters beyond its look: Charge starts only while that glow is inactive,
// so this also readies the next charge.
void Robot::GlowsAndSoundsOff() {
    SetShown(vfxParts.leftEyeEnergyIn, false);
    SetShown(vfxParts.rigthEyeEnergyIn, false);
    StopEmitting(vfxParts.leftEyeEnergyOut);
    StopEmitting(vfxParts.rigthEyeEnergyOut);
    StopEmitting(vfxParts.laserEffect);
    StopSound(fireSound);
    StopSound(hitHeroSound);
    StopSound(accumulateEnergySound);
}

void Robot::FirstShoot() {
    // Later alarms are ignored until StopShoot clears the flag, so they do not restart an attack
    // under way.
    if (firstShoot) return;
    house = nullptr;
    firstShoot = true;
    // The reaction runs at once.
    if (IsDead()) return;
    // An "S" point on the idle route may have set this; cleared, the robot can look up points and
    // walk again.
    stop = false;
    ResetAnimTrigger();
    nextPoint = nullptr;
    robotState = States::Action;
    GlowsAndSoundsOff();
    // Counts the alarm as the end of a shot, so fireDelay runs from now.
    lastFire = engine::Time::time();
    // Progress is a distance along one particular circuit, so it is reset when the circuit
    // changes. A robot already on the attack route keeps its place.
    if (mover.circuit.Get() != atackWaypointsContainer.Get()) mover.progressDistance = 0.0f;
    mover.circuit = atackWaypointsContainer;
}

// Idle logic makes the robot stand instead of going back to a route. Clearing firstShoot lets the
// next alarm wake it again.
void Robot::StopShoot() {
    if (IsDead()) return;
    robotState = States::Idle;
    idleLogic = RobotIdleLogic::Idle;
    GlowsAndSoundsOff();
    lastFire = engine::Time::time();
    ResetAnimTrigger();
    Trigger("Stop");
    firstShoot = false;
}

// ---- Animation ----

void Robot::ResetAnimTrigger() {
    // Called before Move or Stop is set, so a trigger still pending from an earlier state cannot
    // fire after the new one.
    if (engine::Animator* anim = animator.Get()) {
        anim->ResetTrigger("Move");
        anim->ResetTrigger("Stop");
    }
}

void Robot::Trigger(const char* name) {
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(name);
}

// Reached through the "OnAnimatorIK" operation. Update raises and lowers targetWeight, which sets
// how strongly the pose follows the look position.
void Robot::LookAt() {
    engine::Animator* anim = animator.Get();
    if (anim == nullptr || IsDead()) return;
    anim->SetLookAtWeight(targetWeight, 0.5f, 1.0f);
    // Once an attack has begun from a stop, atackIK makes the robot look straight at its aim
    // target; before that it looks at targetLook, which Update moves.
    const engine::Transform* aim = atackIK ? AimForRobot() : targetLook.Get();
    if (aim != nullptr) anim->SetLookAtPosition(aim->position());
}

void Robot::LeftLegOnGround() {
    if (engine::ParticleSystem* dust = vfxParts.leftLegSmoke.Get()) dust->Play();
    GroundShake();
    OneShot(gameObject(), AudioManager::SoundTypes::RobotLeftStep);
}

void Robot::RightLegOnGround() {
    if (engine::ParticleSystem* dust = vfxParts.rightLegSmoke.Get()) dust->Play();
    GroundShake();
    OneShot(gameObject(), AudioManager::SoundTypes::RobotRightStep);
}

// A light shake, a fifth of the power used when the robot blows up (0.1 against 0.5).
void Robot::GroundShake() { Shake(false, Vector3(0.1f, 0.1f, 0.0f), Vector3(0.2f, 0.2f, 0.0f)); }

void Robot::StartPrepearIdleHouse() {
    // fireStart must be fresh here: with an old value the charge would count as finished in the
    // next check and the beam would start at once.
    lastStopWalkTime = fireStart = engine::Time::time();
    robotState = States::IdleHousePrepear;
}

// ---- Frame ----

void Robot::UpdateNextPointInfo() {
    // A point once chosen is held until the wait or the shot ends and clears nextPoint, so the
    // robot cannot change its mind while walking up to it.
    WaypointCircuit* route = mover.circuit.Get();
    if (route == nullptr || nextPoint.Get() != nullptr || stop) return;
    const auto& points = route->Waypoints();
    if (points.empty()) return;
    // The lookup starts a little ahead of the progress, farther when moving faster: at progress 10
    // with offset 2, factor 0.1 and speed 3 it uses 12.3.
    nextPointId = route->GetNextPoint(mover.progressDistance + mover.lookAheadForTargetOffset + mover.lookAheadForTargetFactor * mover.speed);
    // An index outside the list falls back to the first point.
    if (nextPointId >= static_cast<int>(points.size()) || nextPointId < 0) nextPointId = 0;
    engine::Transform* point = points[nextPointId].Get();
    if (point == nullptr) return;
    const std::string& name = point->gameObject()->name();
    // The point it last waited at is skipped; otherwise the robot, still standing beside it, would
    // stop there again.
    if (Contains(name, "W") && point != waitPoint.Get()) nextPoint = point;
    // An "S" point ends the walk: `stop` blocks further lookups and the Move triggers in Update.
    // In the attack the robot then fires from this place, once per fireDelay, until FirstShoot or
    // another reset clears the flag.
    if (Contains(name, "S")) {
        nextPoint = point;
        stop = true;
    }
}

void Robot::UpdateArrow(float dt) {
    if (IsDead() || GameManager::gameState() != GameManager::GameState::InGame) return;
    // Compares enum values, so it relies on the order in which RobotStates is declared; moving a
    // state to the other side of IdleWait changes when the arrow is updated.
    if (static_cast<int>(robotState) < static_cast<int>(States::IdleWait)) return;
    const CameraController* camera = CameraController::Instance();
    if (const engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr) {
        // The arrow follows a spot 5 units above the robot's origin.
        arrow.Update(*main, transform()->position() + Vector3::up * 5.0f, dt);
    }
}

// Reads the material both eyes share; without one the glow counts as 0 and FadeGlow has nothing to
// do.
float Robot::Emission() const {
    const engine::Material* material = lineMat.Get();
    return material != nullptr ? material->GetFloat(kEmission) : 0.0f;
}

void Robot::SetEmission(float value) {
    if (engine::Material* material = lineMat.Get()) material->SetFloat(kEmission, value);
}

void Robot::FadeGlow(float dt) {
    // Starting from 1 with a dt of 0.02 the glow falls by 0.08 per frame and reaches 0 on the
    // 13th; after that no more writes are made.
    if (Emission() != 0.0f) SetEmission(std::max(Emission() - kGlowRate * dt, 0.0f));
}

// The lettered blocks run in order within one frame, and a block may set the state that a later
// one tests. A robot that enters ActionPrepear in B, for example, is turned by E and charged by G
// in the same frame. Changing the order of the blocks changes these hand-overs.
void Robot::Update() {
    const GameManager::GameState state = GameManager::gameState();
    if (state == GameManager::GameState::Merge || state == GameManager::GameState::GetMergeNewTank) return;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    // These two come before the death check, so sparks still jump over the loosened plates of a
    // dying robot.
    UpdateNextPointInfo();
    LightningUpdate();
    if (IsDead()) {
        FadeGlow(dt);
        return;
    }
    if (isHealthBarOn) {
        const CameraController* camera = CameraController::Instance();
        const engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr;
        if (engine::GameObject* bar = vfxParts.healthBar.Get(); bar != nullptr && main != nullptr) {
            // Taking over the camera's rotation keeps the bar flat to the screen however the robot
            // turns.
            bar->transform()->SetRotation(main->transform()->rotation());
        }
    }
    UpdateArrow(dt);
    // Done before the state blocks, so E turns toward this frame's target position.
    mover.UpdateTargetPos(*transform(), dt);

    // A. Idle
    if (robotState == States::Idle) {
        // The short pause after lastFire keeps the robot from walking off in the instant a shot at
        // the house ends.
        if (idleLogic == RobotIdleLogic::IdleWayPoints && !stop && now > lastFire + 0.2f) {
            ResetAnimTrigger();
            Trigger("Move");
            robotState = States::IdleMoving;
        } else if (idleLogic == RobotIdleLogic::Idle && house.Get() != nullptr) {
            // The part is chosen after a fifth of the delay, which leaves the rest for the look
            // target to drift toward it. With fireDelayHouse at 5 the choice comes after 1 second
            // and the charge after 5. A draw that finds no usable part is repeated on the next
            // frame.
            if (housePartTarget.Get() == nullptr && now > lastFire + 0.2f * fireDelayHouse) {
                UpdateHouseTargetPart();
            } else if (engine::Transform* look = targetLook.Get()) {
                // Covers a share of the remaining way each frame, so the movement slows as it
                // nears the goal.
                look->SetPosition(Vector3::Lerp(look->position(), idleTarget, engine::Mathf::Clamp01(dt)));
            }
            if (now > lastFire + fireDelayHouse && housePartTarget.Get() != nullptr) {
                lastStopWalkTime = fireStart = now;
                robotState = States::IdleHousePrepear;
            }
        }
    }
    // B. Action
    if (robotState == States::Action) {
        // On the attack route the robot walks until an "S" point sets `stop`; from then on each
        // shot waits for fireDelay since the last one ended.
        if (atackLogic == RobotAtackLogic::AtackWayPoints && !stop) {
            ResetAnimTrigger();
            Trigger("Move");
            robotState = States::ActionMoving;
        } else if (stop && now > lastFire + fireDelay) {
            robotState = States::ActionPrepear;
            atackIK = true;
            lastStopWalkTime = fireStart = now;
        }
    }
    // C. Glow fade
    if (robotState == States::Idle || robotState == States::IdleMoving || robotState == States::Action ||
        robotState == States::ActionMoving) {
        // The two fire states raise the same value in GlowAndFlicker, so they are left out here.
        FadeGlow(dt);
    }
    // D. Look fade
    if ((robotState == States::Idle || robotState == States::IdleMoving) && idleLogic == RobotIdleLogic::IdleWayPoints &&
        targetWeight > 0.0f && now > lastFire + 0.2f) {
        targetWeight = std::max(targetWeight - kLookRate * dt, 0.0f);
        // While the weight sinks, the look target is held on the chosen part, if there is one, so
        // the head lets go without swinging elsewhere.
        if (const engine::Transform* part = housePartTarget.Get()) {
            if (engine::Transform* look = targetLook.Get()) look->SetPosition(part->position());
        }
    }
    // E. Walking: the clip's root motion moves the robot; this turns it.
    if (robotState == States::IdleMoving || robotState == States::IdleWait || robotState == States::ActionMoving ||
        robotState == States::ActionPrepear) {
        engine::Transform* self = transform();
        Vector3 d = Vector3::zero;
        if (const engine::Transform* ahead = mover.target.Get()) {
            // The target is taken at the robot's own height, so it turns about the vertical axis
            // and does not lean on slopes.
            const Vector3 flat(ahead->position().x, self->position().y, ahead->position().z);
            const Vector3 to = flat - self->position();
            // A target this close gives no usable direction; `d` stays zero and the robot keeps
            // its heading.
            if (to.magnitude() >= 0.00001f) d = to.normalized();
        }
        if (d.sqrMagnitude() > 0.0f) {
            // Two turns follow each other. The Slerp covers a share of the remaining angle and
            // gets slower near the end; RotateTowards then adds a fixed step, which completes the
            // turn.
            self->SetRotation(engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::LookRotation(d), rotationSpeed * dt));
            const Vector3 turned = Vector3::RotateTowards(self->forward(), d, rotationSpeed * dt, 0.0f);
            if (turned.sqrMagnitude() > 0.0f) self->SetRotation(engine::Quaternion::LookRotation(turned));
        }
        const engine::Transform* point = nextPoint.Get();
        // stopDistanceSqr is already a square: a value of 4 means arriving within 2 units. The
        // height difference counts too.
        const bool arrived = point != nullptr && (point->position() - self->position()).sqrMagnitude() < stopDistanceSqr;
        if (robotState == States::IdleMoving && arrived) {
            if (house.Get() != nullptr) {
                UpdateHouseTargetPart();
                // Without a part to laser it waits as at a plain point.
                if (housePartTarget.Get() != nullptr) {
                    lastStopWalkTime = fireStart = now;
                    robotState = States::IdleHousePrepear;
                } else {
                    robotState = States::IdleWait;
                }
            } else {
                robotState = States::IdleWait;
            }
            ResetAnimTrigger();
            Trigger("Stop");
            lastStopWalkTime = now;
            // Remembered so that UpdateNextPointInfo does not choose this "W" point again when the
            // robot sets off.
            waitPoint = nextPoint;
        } else if (robotState == States::ActionMoving && arrived) {
            robotState = States::ActionPrepear;
            ResetAnimTrigger();
            Trigger("Stop");
            lastStopWalkTime = now;
            waitPoint = nextPoint;
            // On arrival the charge begins at once, without the fireDelay that a robot standing at
            // an "S" point waits for.
            fireStart = now;
        }
        // Skipped on the frame of arrival, as the state has changed by then; ActionPrepear raises
        // the weight again.
        if (robotState == States::ActionMoving) targetWeight = std::max(targetWeight - kLookRate * dt, 0.0f);
    }
    // F. IdleWait
    if (robotState == States::IdleWait && now > lastStopWalkTime + waitTime) {
        // Frees the lookup for the point after this one. The robot goes back to Idle, where block
        // A can set it walking again on a later frame.
        nextPoint = nullptr;
        robotState = States::Idle;
        return;
    }
    engine::Transform* end = vfxParts.laserEndPoint.Get();
    engine::Transform* look = targetLook.Get();
    // G. ActionPrepear
    if (robotState == States::ActionPrepear) {
        if (targetWeight < 1.0f) {
            targetWeight = std::min(targetWeight + kLookRate * dt, 1.0f);
            // While the head comes round, the look target rides on the beam end, which the next
            // step keeps on the aim target.
            if (look != nullptr && end != nullptr) look->SetPosition(end->position());
        }
        if (const engine::Transform* aim = AimForRobot(); aim != nullptr && end != nullptr) end->SetPosition(aim->position());
        Charge();
        if (now > fireStart + attackPrepare) {
            FireStart();
            robotState = States::ActionFire;
            // In the open the beam begins on the hero's hit point; with the hero in cover it stays
            // on the aim target where the charge left it.
            if (!HeroInCover() && end != nullptr) end->SetPosition(hitPoint);
            if (engine::Transform* aim = AimForRobot()) {
                // If the aim target has this component it is set moving with the shot, and the
                // beam follows it while the hero stays in cover.
                if (auto* walk = aim->gameObject()->GetComponent<RobotTargetMovement>()) walk->isMoving = true;
            }
        }
    }
    // H. IdleHousePrepear
    if (robotState == States::IdleHousePrepear) {
        if (targetWeight < 1.0f) targetWeight = std::min(targetWeight + kLookRate * dt, 1.0f);
        if (look != nullptr) look->SetPosition(Vector3::Lerp(look->position(), idleTarget, engine::Mathf::Clamp01(dt)));
        const engine::Transform* part = housePartTarget.Get();
        // The part may have disappeared since it was chosen; the beam end then keeps its last
        // place and the charge goes on.
        if (part != nullptr && end != nullptr) end->SetPosition(part->position());
        Charge();
        if (now > fireStart + attackPrepareHouse) {
            FireStart();
            robotState = States::IdleHouseFire;
            if (part != nullptr && end != nullptr) end->SetPosition(part->position());
        }
    }
    // I. IdleHouseFire
    if (robotState == States::IdleHouseFire) {
        if (now > lastFire + fireTimeHouse) {
            robotState = States::Idle;
            // Makes block A draw a new part for the next round.
            housePartTarget = nullptr;
            FireEnd();
            const engine::LineRenderer* eye = vfxParts.leftEye.Get();
            if (eye != nullptr && end != nullptr) {
                const Vector3 from = eye->transform()->position();
                // The wall breaks when the beam ends, not while it burns. One cast from the left
                // eye through the beam end finds the collider, and nothing breaks unless it
                // carries a DemolitionRigid.
                if (auto hit = engine::Physics::Raycast(from, (end->position() - from).normalized(), kCastLength, engine::Physics::kAllLayers)) {
                    engine::Collider* collider = hit->collider.Get();
                    engine::DemolitionRigid* rigid = collider != nullptr ? collider->GetComponent<engine::DemolitionRigid>() : nullptr;
                    if (rigid != nullptr) {
                        WallDemolition::ImpactHit(*rigid, *hit, {hit->point, transform()->forward(), false});
                    }
                }
            }
        } else {
            if (look != nullptr) {
                // Once the look target is within about 0.32 units of its goal, a new goal is drawn
                // up to 1 unit from the part on each axis, so the beam wanders over it.
                if ((look->position() - idleTarget).sqrMagnitude() < kCloseSqr) {
                    if (const engine::Transform* part = housePartTarget.Get()) {
                        idleTarget = part->position() + Vector3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                                                engine::Random::Range(-1.0f, 1.0f));
                    }
                }
                look->SetPosition(Vector3::Lerp(look->position(), idleTarget, engine::Mathf::Clamp01(dt)));
                // The end is first put on the wandering look target; BeamCast then draws it onto
                // the surface it meets.
                if (end != nullptr) end->SetPosition(look->position());
            }
            BeamCast();
            // lastLaserHit holds the time before which no new tick may come, not the time of the
            // last one. With laserTickSeconds at 0.5 a tick at 10.0 allows the next after 10.5.
            // The house ticks only shake the camera.
            if (now > lastFire + laserTickDelay && lastLaserHit < now) {
                lastLaserHit = now + laserTickSeconds;
                Shake(false, Vector3(0.1f, 0.1f, 0.0f), Vector3(0.1f, 0.1f, 0.0f));
            }
        }
        GlowAndFlicker(dt);
    }
    // J. ActionFire
    if (robotState == States::ActionFire) {
        const Hero* hero = Hero::Instance();
        // Without a hero the tank rules apply.
        const Hero::GameTypes mode = hero != nullptr ? hero->GameType() : Hero::GameTypes::Tank;
        if (mode == Hero::GameTypes::Plane || mode == Hero::GameTypes::FPVDrone) return; // stays firing, harmless
        const bool inCover = HeroInCover();
        // lastCoverState is brought up to date by SlideBeamEnd on arrival, so this keeps the slide
        // going on each frame until the beam reaches its new place.
        if (mode == Hero::GameTypes::Tank && inCover != lastCoverState) changingTarget = true;
        if (now > lastFire + fireTime) {
            // Back to Action: the robot walks on, or at an "S" point waits fireDelay from the
            // lastFire that FireEnd sets.
            robotState = States::Action;
            FireEnd();
            if (isHitHeroSoundOn) HeroHitSound(false);
        } else if (mode == Hero::GameTypes::Tank && inCover) {
            // Cover keeps the hero unhurt: this branch deals no damage and fades the hit sound
            // out.
            if (isHitHeroSoundOn) HeroHitSound(false);
            const engine::Transform* aim = AimForRobot();
            if (changingTarget) {
                if (aim != nullptr) SlideBeamEnd(aim->position(), dt);
            } else if (aim != nullptr && end != nullptr) {
                end->SetPosition(aim->position());
                const engine::LineRenderer* eye = vfxParts.leftEye.Get();
                const Vector3 from = eye != nullptr ? eye->transform()->position() : transform()->position();
                const Vector3 along = (aim->position() - from).normalized();
                // With nothing in the way the beam runs 5 units past the aim target; otherwise
                // BeamCast ends it on whatever it meets.
                if (!engine::Physics::Raycast(from, along, kCastLength, engine::Physics::kAllLayers)) {
                    end->SetPosition(aim->position() + along * 5.0f);
                } else {
                    BeamCast();
                }
            }
            if (now > lastFire + laserTickDelay && lastLaserHit < now) {
                lastLaserHit = now + laserTickSeconds;
                Shake(true, Vector3(0.1f, 0.1f, 0.0f), Vector3(0.1f, 0.1f, 0.0f));
            }
        } else {
            if (!isHitHeroSoundOn) HeroHitSound(true);
            // The same tick gate as for the house, but here each tick also damages the hero and
            // vibrates the device.
            if (now > lastFire + laserTickDelay && lastLaserHit < now) {
                if (Hero* target = Hero::Instance()) target->SetDamage(static_cast<float>(laserDamage), transform());
                GameManager::Vibrate(true);
                lastLaserHit = now + laserTickSeconds;
                Shake(mode == Hero::GameTypes::Tank, Vector3(0.3f, 0.3f, 0.0f), Vector3(0.1f, 0.1f, 0.0f));
            }
            // A helicopter's hit point is read anew on each frame and the beam goes straight to
            // it, without the slide used after a change of cover.
            if (mode == Hero::GameTypes::Helicopter) {
                if (const TargetsContainer* targets = TargetsContainer::Instance()) {
                    if (const engine::Transform* laserPoint = targets->HitLaserPoint()) hitPoint = laserPoint->position();
                }
                if (end != nullptr) end->SetPosition(hitPoint);
            } else if (changingTarget) {
                SlideBeamEnd(hitPoint, dt);
            } else if (end != nullptr) {
                end->SetPosition(hitPoint);
            }
        }
        // Skipped on the frame the shot ended, because the state is then already Action.
        if (robotState == States::ActionFire && look != nullptr && end != nullptr) look->SetPosition(end->position());
        GlowAndFlicker(dt);
    }
}

void Robot::Charge() {
    engine::GameObject* glow = vfxParts.leftEyeEnergyIn.Get();
    // Called on each frame of a charge but acts once, half a second in, because the glow it
    // switches on blocks the next call. FireStart hides the glow, which makes the following charge
    // possible.
    if (engine::Time::time() <= fireStart + 0.5f || glow == nullptr || glow->activeSelf()) return;
    SetShown(vfxParts.leftEyeEnergyIn, true);
    SetShown(vfxParts.rigthEyeEnergyIn, true);
    if (engine::AudioSource* sound = accumulateEnergySound.Get()) {
        // The volume is read before it is set to zero, so the fade-in ends at the level the source
        // had.
        const float volume = sound->volume;
        sound->volume = 0.0f;
        sound->Play();
        engine::DOFade(sound, volume, 0.5f);
    }
}

void Robot::FireStart() {
    SetShown(vfxParts.leftEyeEnergyIn, false);
    SetShown(vfxParts.rigthEyeEnergyIn, false);
    ShowAndPlay(vfxParts.leftEyeEnergyOut);
    ShowAndPlay(vfxParts.rigthEyeEnergyOut);
    ShowAndPlay(vfxParts.laserEffect);
    StopSound(accumulateEnergySound);
    if (engine::AudioSource* sound = fireSound.Get()) {
        // Needed on each shot, since the previous FireEnd faded this source to silence.
        sound->volume = maxFireVolume;
        sound->Play();
    }
    // During a shot lastFire is its start, from which the fire time and the tick delay are
    // measured. FireEnd overwrites it with the end, from which the pause before the next shot is
    // measured.
    lastFire = engine::Time::time();
}

void Robot::FireEnd() {
    ResetAnimTrigger();
    // Lets UpdateNextPointInfo choose the next point, so the walk can go on.
    nextPoint = nullptr;
    StopEmitting(vfxParts.leftEyeEnergyOut);
    StopEmitting(vfxParts.rigthEyeEnergyOut);
    StopEmitting(vfxParts.laserEffect);
    OneShot(targetLook.Get() != nullptr ? targetLook.Get()->gameObject() : gameObject(), AudioManager::SoundTypes::RobotStopFire);
    // Faded, not stopped, so the sound does not break off; the source runs on silently.
    if (engine::AudioSource* sound = fireSound.Get()) engine::DOFade(sound, 0.0f, 0.5f);
    lastFire = engine::Time::time();
}

void Robot::HeroHitSound(bool on) {
    // Set even without a sound source, so the callers' checks of the flag still hold and they do
    // not call again on each frame.
    isHitHeroSoundOn = on;
    engine::AudioSource* sound = hitHeroSound.Get();
    if (sound == nullptr) return;
    if (on) {
        sound->volume = 0.0f;
        sound->Play();
        engine::DOFade(sound, maxHitHeroVolume, 0.5f);
    } else {
        engine::DOFade(sound, 0.0f, 0.5f);
    }
}

void Robot::SlideBeamEnd(Vector3 aim, float dt) {
    engine::Transform* end = vfxParts.laserEndPoint.Get();
    if (end == nullptr) return;
    const Vector3 to = aim - end->position();
    if (to.sqrMagnitude() > kCloseSqr) {
        // At 10 units per second and a dt of 0.02 this is 0.2 units per frame.
        end->SetPosition(end->position() + to.normalized() * (kSlideSpeed * dt));
    } else {
        // Close enough to count as arrived. Recording the cover state here stops ActionFire from
        // asking for the slide again, and from the next frame the beam is set on its target
        // directly.
        changingTarget = false;
        lastCoverState = HeroInCover();
    }
}

void Robot::BeamCast() {
    engine::Transform* end = vfxParts.laserEndPoint.Get();
    const engine::LineRenderer* eye = vfxParts.leftEye.Get();
    if (end == nullptr || eye == nullptr) return;
    const Vector3 from = eye->transform()->position();
    const Vector3 along = end->position() - from;
    if (along.sqrMagnitude() <= 0.0f) return;
    // The beam end gives only the direction; the cast is 100 units long, so the end may move
    // farther away as well as nearer. A miss leaves it where it was.
    const auto hit = engine::Physics::Raycast(from, along.normalized(), kCastLength, engine::Physics::kAllLayers);
    if (!hit) return;
    end->SetPosition(hit->point);
    if (engine::GameObject* effect = vfxParts.laserEffect.Get(); effect != nullptr && hit->normal.sqrMagnitude() > 0.0f) {
        // LookRotation lays the z axis along the surface normal, and the quarter turn about x then
        // brings the effect's y axis onto it, so it stands out from the surface.
        effect->transform()->SetRotation(engine::Quaternion::LookRotation(hit->normal, Vector3::up) * engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
}

void Robot::GlowAndFlicker(float dt) {
    SetEmission(std::min(Emission() + kGlowRate * dt, 1.0f));
    if (laserSizeChangeTime >= 1.0f) {
        laserSizeChangeTime = 0.0f;
        // The width aims at 0.57 and 0.5 in turn. The exact comparison holds because the same
        // literal is assigned; any other starting value goes to 0.57 first.
        laserWidth = laserWidth == 0.57f ? 0.5f : 0.57f;
    }
    engine::LineRenderer* left = vfxParts.leftEye.Get();
    engine::LineRenderer* right = vfxParts.rigthEye.Get();
    if (left != nullptr && right != nullptr) {
        const float w = right->startWidth();
        // Both lines take their width from the right one, so they stay equal. With a dt of 0.02 a
        // fifth of the gap is closed per frame: from 0.5 toward 0.57 the first step gives 0.514.
        const float width = w + (laserWidth - w) * engine::Mathf::Clamp01(10.0f * dt);
        left->SetStartWidth(width);
        left->SetEndWidth(width);
        right->SetStartWidth(width);
        right->SetEndWidth(width);
    }
    // At 4 per second the counter passes 1 about every quarter of a second, which is how often the
    // width changes direction.
    laserSizeChangeTime += 4.0f * dt;
}

// ---- House ----

void Robot::UpdateHouseTargetPart() {
    engine::GameObject* parts = house.Get();
    if (parts == nullptr) return;
    engine::Transform* holder = parts->transform();
    if (holder->childCount() == 0) return;
    engine::Transform* part = holder->GetChild(engine::Random::Range(0, holder->childCount()));
    const engine::Rigidbody* rigid = part->gameObject()->GetComponent<engine::Rigidbody>();
    // Only a part still hanging in place will do: active, with a body that has no gravity yet, and
    // no "Base" in its name. There is one draw per call, and a rejected one leaves the earlier
    // target and goal untouched.
    if (Contains(part->gameObject()->name(), "Base") || rigid == nullptr || !part->gameObject()->activeInHierarchy() || rigid->useGravity()) return;
    housePartTarget = part;
    idleTarget = part->position();
}

// ---- Health bar ----

void Robot::UpdateHealthBar() {
    engine::Transform* red = _red.Get();
    engine::Transform* orange = _orange.Get();
    // The clamp keeps a last hit that overshoots from turning the fill inside out: 50 of 200 gives
    // 0.25, while -50 gives 0.
    const float fraction = startHealth > 0 ? engine::Mathf::Clamp01(static_cast<float>(health) / static_cast<float>(startHealth)) : 0.0f;
    if (red != nullptr) {
        const Vector3 scale = red->localScale();
        red->SetLocalScale(Vector3(fraction, scale.y, scale.z));
    }
    if (orange != nullptr) {
        // A tween still running from the last hit would write the same scale, so it is stopped
        // first. The orange fill then takes half a second to reach the value the red one already
        // shows.
        healthTween.Kill();
        healthTween = engine::Tweens::To([orange] { return orange->localScale().x; },
                                         [orange](float x) {
                                             const Vector3 scale = orange->localScale();
                                             orange->SetLocalScale(Vector3(x, scale.y, scale.z));
                                         },
                                         fraction, 0.5f)
                          .SetTarget(orange);
    }
    // The robot's bar stays up while it lives and goes with its last health.
    if (health <= 0) {
        // Also stops Update from turning the bar toward the camera.
        isHealthBarOn = false;
        SetShown(vfxParts.healthBar, false);
    }
}

// ---- Damage ----

bool Robot::IsLimb(std::string_view name) {
    return Contains(name, "Kis") || Contains(name, "Han") || Contains(name, "Leg");
}

void Robot::HitByBullet(const engine::RaycastHit& raycastHit, int damage) {
    const engine::Collider* collider = raycastHit.collider.Get();
    // Without a collider the hit has no part name; it matches no marker and costs no health.
    Hit(raycastHit, damage, collider != nullptr ? collider->gameObject() : nullptr, false);
}

void Robot::HitByLaser(const engine::RaycastHit& raycastHit, int damage, engine::GameObject* hitPart) {
    Hit(raycastHit, damage, hitPart, true);
}

void Robot::ArmorBurst(Vector3 at) { TimedEffect(armorBurstPath, at, 1.0f, kArmorBurstSeconds); }

// Cuts a limb or an armour piece with the exploder, its own look kept beside the fragments.
void Robot::CutPart(engine::GameObject& part, Vector3 at, const Vector3* direction) {
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    // A disabled renderer marks a piece that is already cut, so a second hit on the same limb
    // costs health but makes no second burst.
    if (renderer == nullptr || !renderer->enabled()) return;
    auto* option = part.AddComponent<engine::ExploderOption>();
    option->isHit = true;
    option->hitPoint = at;
    option->force = 100.0f;
    option->useLocalForce = true;
    // Hit passes the surface normal; DropArmor passes null and leaves the option's own value.
    if (direction != nullptr) option->direction = *direction;
    option->doNotHideObj = true;
    option->dust = false;
    option->centralExplosion = true;
    option->crossSectionUV = engine::Vector4(0.95f, 0.95f, 0.956f, 0.956f);
    // This is the mark tested above. It is set here because the option tells the exploder not to
    // hide the object.
    renderer->SetEnabled(false);
    if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) (void)exploder->ExplodeObject(&part);
    ArmorBurst(at);
}

void Robot::Hit(const engine::RaycastHit& raycastHit, int damage, engine::GameObject* part, bool laser) {
    // AcceptHit gets the stored hit time and the dead state; a refused hit changes neither health
    // nor the hit counters.
    if (!EnemyDeath::AcceptHit(hitTime, IsDead())) return;
    const std::string name = part != nullptr ? part->name() : std::string();
    // The three name checks are independent, so a name with several markers pays for each. On a
    // limb a bullet of 70 costs 35 and a laser hit of 70 costs 23. A match also proves that `part`
    // is set, since a null part gives an empty name.
    if (IsLimb(name)) {
        health -= Share(laser ? kLaserLimbShare : kLimbShare, damage);
        CutPart(*part, raycastHit.point, &raycastHit.normal);
    }
    if (Contains(name, "HumanHead")) {
        headHit += 1;
        // From the fourth head hit on, a laser hit of 50 takes 15; a bullet still takes its full
        // damage.
        health -= laser && headHit > 3 ? Share(kLaserLateShare, damage) : damage;
        engine::Transform* head = part->transform();
        auto child = [head](int i) { return i < head->childCount() ? head->GetChild(i)->gameObject() : nullptr; };
        // The head armour goes in three steps: the first hit loosens the plates of child groups 1
        // to 3, the second drops 1, 2 and 1 of them, and the third drops the rest. Child 0 is left
        // alone, as DestroyRobot later takes it for the skull.
        if (headHit == 1) {
            for (int i = 1; i <= 3; ++i) ActivateArmorParts(child(i));
        } else if (headHit == 2 || headHit == 3) {
            for (int i = 1; i <= 3; ++i) {
                engine::GameObject* group = child(i);
                // Counted before the drop, because the group shrinks as plates leave it.
                const int whole = group != nullptr ? group->transform()->childCount() : 0;
                DropRandomPart(group, headHit == 2 ? (i == 2 ? 2 : 1) : whole);
            }
            ArmorBurst(raycastHit.point);
            if (auto* sphere = part->GetComponent<engine::SphereCollider>()) sphere->SetRadius(kHeadRadiusLoose);
        }
    }
    if (Contains(name, "Body_Armor")) {
        if (engine::GameObject* sparks = vfxParts.energyHit.Get()) {
            if (!sparks->activeSelf()) sparks->SetActive(true);
            if (auto* particles = sparks->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
        bodyHit += 1;
        // Late laser hits take the reduced share and skip the armour steps, which by then are over
        // in any case.
        if (laser && bodyHit > 4) {
            health -= Share(kLaserLateShare, damage);
        } else {
            health -= damage;
            // Entries 0 and 1 of `body` hold the chest plates; entry 2 is the head, which the
            // branch above and DropArmor deal with.
            engine::GameObject* plates[2] = {body.size() > 0 ? body[0].Get() : nullptr, body.size() > 1 ? body[1].Get() : nullptr};
            if (bodyHit == 1) {
                for (engine::GameObject* holder : plates) ActivateArmorParts(holder);
            } else if (bodyHit == 2 || bodyHit == 3) {
                for (engine::GameObject* holder : plates) {
                    // The second hit takes two plates from each holder, the third whatever is
                    // left.
                    DropRandomPart(holder, bodyHit == 2 ? 2 : (holder != nullptr ? holder->transform()->childCount() : 0));
                }
                ArmorBurst(raycastHit.point);
                if (bodyHit == 3) SetShown(vfxParts.energy, true);
            }
        }
    }
    UpdateHealthBar();
    // The death has two stages. The trigger starts the dying clip, and DropArmor marks the robot
    // dead right away, so it stops acting and taking hits before DestroyRobot breaks it up.
    if (health <= 0) {
        Trigger("Dying");
        DropArmor();
    }
}

void Robot::ActivateArmorParts(engine::GameObject* parts) {
    if (parts == nullptr) return;
    engine::Transform* holder = parts->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::Transform* plate = holder->GetChild(i);
        // The list feeds LightningUpdate, which makes the spark jump between loosened plates. The
        // plates stay attached here; they are only resized by 0.8 to 1.2 and tilted by up to 10
        // degrees per axis.
        partLightning.emplace_back(plate->gameObject());
        plate->SetLocalScale(plate->localScale() * engine::Random::Range(0.8f, 1.2f));
        plate->SetLocalRotation(engine::Quaternion::Euler(plate->localRotation().eulerAngles() +
                                                         Vector3(engine::Random::Range(-10.0f, 10.0f), engine::Random::Range(-10.0f, 10.0f),
                                                                 engine::Random::Range(-10.0f, 10.0f))));
    }
}

void Robot::DropRandomPart(engine::GameObject* main, int count) {
    if (main == nullptr) return;
    for (int i = 0; i < count; ++i) {
        engine::Transform* holder = main->transform();
        // PartHit moves a plate out to the level container, so the count is read anew on each
        // round. Asking for more plates than there are simply ends early.
        if (holder->childCount() == 0) return;
        PartHit(holder->GetChild(engine::Random::Range(0, holder->childCount()))->gameObject());
    }
}

void Robot::PartHit(engine::GameObject* part) {
    if (part == nullptr) return;
    ToLevel(*part);
    // A plate without a collider gets a box, so that it can land on something once it has a body.
    if (part->GetComponent<engine::BoxCollider>() == nullptr) part->AddComponent<engine::BoxCollider>();
    NewBody(*part, boneMass);
    AppendBroken(*part);
}

void Robot::LightningUpdate() {
    engine::GameObject* spark = vfxParts.lightning.Get();
    const float now = engine::Time::time();
    // Ten times per second the single spark object moves to a random loosened plate. An entry
    // whose plate has been destroyed is dropped when it is drawn, and once the list is empty the
    // spark is hidden.
    if (!partLightning.empty() && lightingChange < now) {
        if (spark != nullptr) spark->SetActive(true);
        const int pick = engine::Random::Range(0, static_cast<int>(partLightning.size()));
        if (const engine::GameObject* spot = partLightning[pick].Get()) {
            if (spark != nullptr) spark->transform()->SetPosition(spot->transform()->position());
        } else {
            partLightning.erase(partLightning.begin() + pick);
        }
        lightingChange = now + 0.1f;
    } else if (partLightning.empty() && spark != nullptr && spark->activeSelf()) {
        spark->SetActive(false);
    }
}

// ---- Death ----

void Robot::DropArmor() {
    // Set before anything else, so Update and Hit treat the robot as dead while the clip still
    // plays.
    robotState = States::Dead;
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
    // Out from under its former parent, the dying robot is no longer moved or removed along with
    // it.
    ToLevel(*gameObject());
    SetShown(vfxParts.leftEyeEnergyIn, false);
    SetShown(vfxParts.rigthEyeEnergyIn, false);
    StopEmitting(vfxParts.leftEyeEnergyOut);
    StopEmitting(vfxParts.rigthEyeEnergyOut);
    StopEmitting(vfxParts.laserEffect);
    StopEmitting(vfxParts.energy);
    StopSound(fireSound);
    StopSound(hitHeroSound);
    StopSound(accumulateEnergySound);
    // Plays through the dying clip until DestroyRobot stops it.
    if (engine::AudioSource* sound = explosionPrepear.Get()) sound->Play();
    if (engine::GameObject* glow = vfxParts.energyDeath.Get()) {
        glow->SetActive(true);
        // The tweens hold Refs because the glow can be destroyed before they end; a getter then
        // returns the end value and a setter does nothing. The size grows from 1 to 2 in two
        // seconds, the inner rate below from 5 to 40 in one.
        const engine::Ref<engine::ParticleSystem> grow(glow->GetComponent<engine::ParticleSystem>());
        if (grow.Get() != nullptr) {
            grow.Get()->main.startSize = 1.0f;
            (void)engine::Tweens::To([grow] { return grow.Get() != nullptr ? grow.Get()->main.startSize : 2.0f; },
                                     [grow](float size) {
                                         if (engine::ParticleSystem* p = grow.Get()) p->main.startSize = size;
                                     },
                                     2.0f, 2.0f)
                .SetTarget(glow);
        }
        engine::Transform* inner = glow->transform()->childCount() > 0 ? glow->transform()->GetChild(0) : nullptr;
        const engine::Ref<engine::ParticleSystem> swell(inner != nullptr ? inner->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr);
        if (swell.Get() != nullptr) {
            swell.Get()->emission.rateOverTime = 5.0f;
            (void)engine::Tweens::To([swell] { return swell.Get() != nullptr ? swell.Get()->emission.rateOverTime : 40.0f; },
                                     [swell](float rate) {
                                         if (engine::ParticleSystem* p = swell.Get()) p->emission.rateOverTime = rate;
                                     },
                                     40.0f, 1.0f)
                .SetTarget(glow);
        }
    }
    for (const auto& entry : armor) {
        engine::GameObject* piece = entry.Get();
        if (piece == nullptr) continue;
        CutPart(*piece, piece->transform()->position(), nullptr);
    }
    // Drops the plates that earlier hits left on; a holder already bare gives 0 and nothing
    // happens.
    DropRandomPart(body.size() > 0 ? body[0].Get() : nullptr, body.size() > 0 && body[0].Get() ? body[0].Get()->transform()->childCount() : 0);
    DropRandomPart(body.size() > 1 ? body[1].Get() : nullptr, body.size() > 1 && body[1].Get() ? body[1].Get()->transform()->childCount() : 0);
    if (engine::GameObject* head = body.size() > 2 ? body[2].Get() : nullptr) {
        // Starts at 1 to leave the skull, child 0, in place for DestroyRobot.
        for (int i = 1; i <= 3 && i < head->transform()->childCount(); ++i) {
            engine::GameObject* group = head->transform()->GetChild(i)->gameObject();
            DropRandomPart(group, group->transform()->childCount());
        }
    }
}

void Robot::DestroyRobot() {
    // The method can be called by name more than once; the flag keeps the kill from being counted
    // twice.
    if (destroyed) return;
    destroyed = true;
    // A robot still listed leaves through the registration helper; for one already off the list
    // the kill count and the check for remaining enemies are done here.
    if (EnemyRegistration::IsListed(GameManager::robot(), gameObject())) {
        EnemyRegistration::Leave(GameManager::robot(), gameObject());
    } else {
        if (Hero* hero = Hero::Instance()) hero->SetKilledEnemys(hero->KilledEnemys() + 1);
        if (GameManager* manager = GameManager::Instance()) manager->CheckLeftEnemys();
    }
    StopSound(explosionPrepear);
    arrow.Hide();
    OneShot(gameObject(), AudioManager::SoundTypes::TankExplosion);
    // Switched off before the bones are taken apart, so the animator no longer poses them against
    // the physics.
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
    engine::Transform* self = transform();
    if (self->childCount() > 1) {
        if (auto* skin = self->GetChild(1)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()) skin->SetEnabled(false);
    }
    if (self->childCount() > 0) self->GetChild(0)->gameObject()->SetActive(false);
    // The ragdoll: every bone gets a body, and a bone whose parent was a bone hangs on it by a
    // joint, so the skeleton falls apart as one.
    std::vector<engine::Transform*> formerParents;
    // The parents are noted in a pass of their own, because ToLevel in the next loop overwrites
    // them.
    for (const auto& entry : skelet) {
        engine::GameObject* bone = entry.Get();
        formerParents.push_back(bone != nullptr ? bone->transform()->parent() : nullptr);
    }
    std::vector<engine::Rigidbody*> bodies;
    for (const auto& entry : skelet) {
        engine::GameObject* bone = entry.Get();
        if (bone == nullptr) {
            // The gap keeps `bodies` in step with `skelet` and `formerParents`, which the joint
            // loop reads by the same index.
            bodies.push_back(nullptr);
            continue;
        }
        ToLevel(*bone);
        bone->SetActive(true);
        bodies.push_back(NewBody(*bone, boneMass));
        AppendBroken(*bone);
    }
    // Looks for the listed bone that used to be this one's parent and hangs it there. A bone whose
    // parent is not in the list, such as the root of the skeleton, gets no joint of its own.
    for (std::size_t i = 0; i < skelet.size(); ++i) {
        if (bodies[i] == nullptr || formerParents[i] == nullptr) continue;
        for (std::size_t j = 0; j < skelet.size(); ++j) {
            if (bodies[j] == nullptr || skelet[j].Get()->transform() != formerParents[i]) continue;
            auto* joint = skelet[i].Get()->AddComponent<engine::CharacterJoint>();
            joint->SetConnectedBody(bodies[j]);
            break;
        }
    }
    engine::GameObject* skull = nullptr;
    if (engine::GameObject* head = body.size() > 2 ? body[2].Get() : nullptr; head != nullptr && head->transform()->childCount() > 0) {
        skull = head->transform()->GetChild(0)->gameObject();
        ToLevel(*skull);
        skull->AddComponent<engine::SphereCollider>();
        NewBody(*skull, boneMass);
        AppendBroken(*skull);
        engine::Transform* skullNode = skull->transform();
        // Detaching the child is what lowers the count, so the loop ends regardless of when
        // Destroy takes effect.
        while (skullNode->childCount() > 0) {
            engine::GameObject* child = skullNode->GetChild(0)->gameObject();
            child->transform()->SetParent(nullptr, true);
            engine::Object::Destroy(child);
        }
    }
    engine::GameObject* sparks = vfxParts.energyHit.Get();
    // The blast is centred on the hit sparks, or on the robot's origin without them; LateAddForce
    // works out its centre in the same way.
    const Vector3 center = sparks != nullptr ? sparks->transform()->position() : self->position();
    TimedEffect(deathBlastPath, center, 1.4f, 2.0f);
    TimedEffect(deathBoomPath, center, 1.2f, 7.0f);
    Shake(false, Vector3(0.5f, 0.5f, 0.0f), Vector3(0.5f, 0.5f, 0.0f));
    StartCoroutine(LateAddForce(skull));
    if (sparks != nullptr) {
        if (auto* particles = sparks->GetComponent<engine::ParticleSystem>()) {
            if (!particles->emission.bursts.empty()) particles->emission.bursts.front().count = 30;
            // Moved out so that the burst does not depend on the robot's own object.
            ToLevel(*sparks);
            sparks->SetActive(true);
            particles->Play();
        }
        engine::Object::Destroy(sparks, 1.0f);
    }
    // The delay keeps the robot's object around for LateAddForce to run on. Pieces moved to the
    // level container are not destroyed with it.
    engine::Object::Destroy(gameObject(), destroySeconds);
}

engine::Routine Robot::LateAddForce(engine::Ref<engine::GameObject> cherep) {
    // Bodies and joints were added in the frame of the call; the push waits for the next physics
    // step, when they take part. The parts are looked up again after the wait, as some may be gone
    // by then.
    co_await engine::WaitForFixedUpdate{};
    engine::GameObject* sparks = vfxParts.energyHit.Get();
    const Vector3 center = sparks != nullptr ? sparks->transform()->position() : transform()->position();
    auto push = [center](engine::GameObject* part) {
        if (part == nullptr) return;
        // An impulse of 300 that reaches 3 units and is lifted by 0.2, so pieces farther from the
        // centre just fall.
        if (auto* rigid = part->GetComponent<engine::Rigidbody>()) rigid->AddExplosionForce(300.0f, center, 3.0f, 0.2f, engine::ForceMode::Impulse);
    };
    for (const auto& bone : skelet) push(bone.Get());
    push(cherep.Get());
}
