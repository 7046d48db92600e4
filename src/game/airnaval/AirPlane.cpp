/*
 * Flies an enemy plane along its route until it keeps pace with the hero, then carries it through
 * being shot down, the dive and the blow-up. Start obtains the route and schedules Init, and
 * Update stays idle until Init has placed the plane. From then on aircraftState picks the work of
 * each frame: FlyRoute while moving, FallDown while falling, Wobble in both, nothing once dead.
 * HitByBullet starts the fall through ShotDown, and AircraftExplosion follows when the plane gets
 * low or takes heavy further damage.
 */
#include "game/airnaval/AirPlane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/airnaval/AirContainer.h"
#include "game/core/level/GameManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/WaveGenerator.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/vehicles/PlaneController.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using State = AirPlane::AircraftStates;

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Accepts a null parent, so the nested lookup in Start gives null when the first child is missing.
engine::Transform* ChildAt(engine::Transform* parent, int index) {
    if (parent == nullptr || index < 0 || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index);
}

void PlaySound(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

} // namespace

// Lifecycle

void AirPlane::Awake() {
    // Unseen until its route places it.
    transform()->SetLocalScale(Vector3::zero);
    RegisterOperation("Init", [this] { Init(); });
}

void AirPlane::Start() {
    if (AirContainer* air = AirContainer::Instance()) spline = air->GetSpline();
    else engine::Debug::LogError("AirPlane: " + name() + " finds no AirContainer in the level; it waits unseen");
    Invoke("Init", initRetrySeconds);
    aircraftState = State::ActionMoving;
    moveDirection = transform()->forward();
    // Without a plane controller heroSpeed keeps the value it had, and that is the speed the plane
    // settles to.
    if (const PlaneController* plane = PlaneController::Instance()) heroSpeed = plane->PartsHelicopter1().speed;
    aircraftContainer = ChildAt(transform(), 0);
    aircraftContainerSecond = ChildAt(aircraftContainer.Get(), 0);
    if (!aircraftContainerSecond)
        engine::Debug::LogError("AirPlane: " + name() + " needs its body container at child 0 with a child 0 to tilt; it flies stiff");
    // Overwrites the set top speed with a random one around it, so planes of one kind differ. With
    // a top speed of 40 and margins of 5 below and 3 above, the result lies between 35 and 43.
    aircraftSpeedMax = engine::Random::Range(aircraftSpeedMax - topSpeedBelow, aircraftSpeedMax + topSpeedAbove);
    // Kept as the measure for the overkill test in HitByBullet, since health itself is counted
    // down.
    startHealth = static_cast<float>(health);
}

void AirPlane::OnDestroy() { randomMoveTween.Kill(); }

void AirPlane::Init() {
    const engine::Spline* route = spline.Get();
    // A missing or still empty route puts the placing off and tries again later; until then the
    // plane stays at zero scale and Update skips it.
    if (route == nullptr || route->PointCount() == 0) {
        Invoke("Init", initRetrySeconds);
        return;
    }
    transform()->SetPosition(route->EvaluatePosition(0.0));
    // Needs the position set just before, as the look direction is taken from where the plane now
    // stands.
    transform()->LookAt(HeroPosition());
    // The first turn heads for the route's start rather than for nowhere.
    projection = route->Evaluate(0.0);
    isInit = true;
    engine::DOScale(transform(), Vector3::one, growSeconds);
    randomPoint = engine::Random::insideUnitSphere();
}

void AirPlane::Update() {
    if (!isInit) return;
    const float deltaTime = engine::Time::deltaTime();
    if (aircraftState == State::ActionMoving) FlyRoute(deltaTime);
    else if (aircraftState == State::Fall) FallDown(deltaTime);
    // The state is read again because FallDown may just have blown the plane up, and a dead plane
    // must not drift.
    if (aircraftState == State::ActionMoving || aircraftState == State::Fall) Wobble(deltaTime);
}

// Flight

// The plane flies its own heading and is then put back onto the route, which rides with the
// hero: so it gains on the route by its speed less the hero's pace along it.
void AirPlane::FlyRoute(float deltaTime) {
    engine::Transform* self = transform();
    const engine::Spline* route = spline.Get();
    if (route == nullptr) return;
    self->SetPosition(self->position() + self->forward() * aircraftSpeed * deltaTime);
    // Uses the projection left by the previous frame. Before settling, that is the route one unit
    // ahead, so the plane turns into a bend slightly early.
    self->SetRotation(Quaternion::Slerp(self->rotation(), projection.rotation, aircraftRotationSpeed * deltaTime));
    // Putting the plane back on the curve keeps the turning lag from carrying it off the route. At
    // speed 40 with the hero at 25 along it, the plane gains 15 units a second.
    projection = route->Project(self->position());
    self->SetPosition(projection.position);
    mainProjectionPercent = projection.percent;
    engine::Transform* bodyContainer = aircraftContainer.Get();
    if (mainProjectionPercent > settlePercent) {
        // Runs from 0 at settlePercent to 1 at the route's end, where the speed equals the hero's
        // and the plane stops gaining. With settlePercent at 0.8, a position of 0.9 gives 0.5, so
        // speeds of 40 and 20 blend to 30.
        const float share = Clamp01(static_cast<float>((mainProjectionPercent - settlePercent) / (1.0 - settlePercent)));
        aircraftSpeed = aircraftSpeedMax + (heroSpeed - aircraftSpeedMax) * share;
        if (bodyContainer != nullptr) {
            const Vector3 toHero = (HeroPosition() - self->position()).normalized();
            // When plane and hero coincide there is no direction to look along, so the body keeps
            // its rotation.
            if (toHero != Vector3::zero) {
                bodyContainer->SetRotation(Quaternion::Slerp(bodyContainer->rotation(), Quaternion::LookRotation(toHero, Vector3::up),
                                                             aircraftRotationSpeed * deltaTime * turnToHeroShare));
            }
        }
        SetTrailStartWidths(0.0f, deltaTime, true);
    } else {
        // Replaces the projection with one taken a unit ahead: its heading against the plane's
        // gives the bank, and the next frame steers by it.
        projection = route->Project(self->position() + self->forward());
        const float roll = RollTarget(self->forward(), projection.forward);
        if (aircraftSpeed < aircraftSpeedMax) aircraftSpeed += acceleration * deltaTime;
        if (bodyContainer != nullptr) {
            // Wrapping lets the bank ease through level instead of going the long way round. A
            // stored 350 counts as -10; with a target of 20 and a step of 0.1 s the new bank is
            // -7.
            const float z = WrapAngle(bodyContainer->localEulerAngles().z);
            const float banked = z + Clamp01(deltaTime) * (roll - z);
            bodyContainer->SetLocalEulerAngles(Vector3(0.0f, 0.0f, banked));
            // The trails widen in proportion to the bank and reach trailWidthAtLimit at rollLimit,
            // so level flight leaves none.
            SetTrailStartWidths(std::abs(banked) * trailWidthAtLimit / rollLimit, deltaTime, false);
        }
    }
    for (const engine::Ref<engine::Transform>& blade : blades) {
        if (engine::Transform* propeller = blade.Get()) propeller->Rotate(Vector3(0.0f, bladeTurnDegrees, 0.0f));
    }
}

void AirPlane::SetTrailStartWidths(float width, float deltaTime, bool ease) {
    for (const engine::Ref<engine::TrailRenderer>& entry : trailRenderers) {
        engine::TrailRenderer* trail = entry.Get();
        if (trail == nullptr) continue;
        const float start = trail->startWidth();
        // Easing closes a share of the gap equal to the frame time: from 0.4 toward 0 in a 0.02 s
        // frame gives 0.392. Without it the width is set at once.
        trail->SetStartWidth(ease ? start + (width - start) * Clamp01(deltaTime) : width);
        trail->SetEndWidth(0.0f);
    }
}

float AirPlane::RollTarget(Vector3 forward, Vector3 ahead) {
    // Height is dropped from both directions, so a climb or descent does not count as a turn and
    // cause a bank.
    const float turn = Vector3::SignedAngle(Flat(forward), Flat(ahead), Vector3::up);
    return std::clamp(rollPerDegree * turn, -rollLimit, rollLimit);
}

float AirPlane::WrapAngle(float angle) {
    // fmod keeps the sign, leaving a value between -360 and 360, so one correction is enough: 350
    // becomes -10 and -200 becomes 160, while 180 and -180 stay as they are.
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped < -180.0f) wrapped += 360.0f;
    return wrapped;
}

// The drift about its place: the body container wanders toward a target point that moves to a
// new place inside the unit sphere every 2 s, and the inner part tilts by how far off it is.
void AirPlane::Wobble(float deltaTime) {
    engine::Transform* bodyContainer = aircraftContainer.Get();
    if (bodyContainer == nullptr) return;
    const Vector3 p = randomPoint;
    const Vector3 l = bodyContainer->localPosition();
    // Easing the direction rather than the position keeps the drift from jerking when the target
    // changes.
    randomDirection = Vector3::Slerp(randomDirection, p - l, deltaTime);
    const float now = engine::Time::time();
    if (now > randomMoveTimeOut) {
        // The old tween must go first, or two of them would write randomPoint at once.
        randomMoveTween.Kill();
        // The tween's callbacks go through a Ref, so a step taken after the plane is destroyed
        // touches nothing.
        const engine::Ref<AirPlane> self(this);
        randomMoveTween = engine::Tweens::To(
                              [self] { return self ? self.Get()->randomPoint : Vector3::zero; },
                              [self](Vector3 value) {
                                  if (AirPlane* plane = self.Get()) plane->randomPoint = value;
                              },
                              engine::Random::insideUnitSphere(), wobbleSeconds)
                              .SetTarget(this);
        randomMoveTimeOut = now + wobbleSeconds;
    } else {
        bodyContainer->SetLocalPosition(l + randomDirection.normalized() * deltaTime);
    }
    // Uses the target and position read at the top of the call, so the tilt fades as the body
    // nears its target: 0.5 ahead along local z gives half of wobbleTiltX.
    if (engine::Transform* tilted = aircraftContainerSecond.Get())
        tilted->SetLocalRotation(Quaternion::Euler((p.z - l.z) * wobbleTiltX, 0.0f, (p.x - l.x) * wobbleTiltZ));
}

// The dive

void AirPlane::FallDown(float deltaTime) {
    engine::Transform* self = transform();
    aircraftSpeed += fallAcceleration * deltaTime;
    const float turn = aircraftRotationSpeed * deltaTime;
    // The heading is eased twice, first moveDirection toward the dive and then the rotation toward
    // moveDirection, so the nose drops gradually.
    moveDirection = Vector3::Slerp(moveDirection, fallDirection, turn);
    if (moveDirection != Vector3::zero) self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::LookRotation(moveDirection), turn));
    self->SetPosition(self->position() + self->forward() * aircraftSpeed * deltaTime);
    if (engine::Transform* bodyContainer = aircraftContainer.Get())
        bodyContainer->SetLocalRotation(bodyContainer->localRotation() * Quaternion::Euler(fallRot * fallRotPower));
    // The spin builds up from its starting share and is capped at the full fallRot.
    fallRotPower = Clamp01(fallRotPower + fallSpinGrowth * deltaTime);
    // The height is a world y, so the burst does not depend on the ground below. The explosion
    // changes the state, which keeps this from running again next frame.
    if (self->position().y < burstHeight) AircraftExplosion();
}

// Turned about the heading's own level side axis, so the plane dives whichever way it flew.
Vector3 AirPlane::DiveDirection(Vector3 forward, Vector3 side) {
    // Flying along +z, up cross forward gives the axis (1, 0, 0), and a positive turn about it
    // lowers the nose: 30 degrees would give about (0, -0.5, 0.87).
    Vector3 axis = Vector3::Cross(Vector3::up, forward).normalized();
    // In vertical flight the cross product is zero, so the flattened side axis stands in; if that
    // is zero too, the heading is returned unchanged.
    if (axis == Vector3::zero) axis = Flat(side).normalized();
    if (axis == Vector3::zero) return forward;
    return Quaternion::AngleAxis(diveDegrees, axis) * forward;
}

// Hits

void AirPlane::HitByBullet(const engine::RaycastHit& /*hit*/, int damage) {
    if (!Damage::AcceptHitAt(hitTime, engine::Time::time())) return;
    health = Damage::Subtract(health, damage);
    if (health > 0) return;
    // A falling plane still takes damage and bursts in the air once its health is below minus
    // twice the starting value: with 100 at the start, -201 does it and -200 does not.
    if (aircraftState == State::Fall && static_cast<float>(health) < -2.0f * startHealth) {
        AircraftExplosion();
        return;
    }
    // Lets ShotDown run once per plane; a second run would count the same kill twice.
    if (aircraftState == State::Fall || aircraftState == State::Dead) return;
    ShotDown();
}

void AirPlane::ShotDown() {
    engine::Transform* self = transform();
    LevelContainer* level = LevelContainer::Instance();
    // Moves the plane under the level with its world pose kept, so the fall no longer follows the
    // motion of its former parent.
    if (level != nullptr) self->SetParent(level->transform(), true);
    aircraftState = State::Fall;
    if (engine::Transform* bodyContainer = aircraftContainer.Get()) {
        // The body may be turned away from the root, toward the hero. The root takes over that
        // rotation before the body's own is cleared, so the visible heading does not jump and the
        // dive starts from it.
        self->SetRotation(bodyContainer->rotation());
        bodyContainer->SetLocalEulerAngles(Vector3::zero);
    }
    moveDirection = self->forward();
    fallDirection = DiveDirection(self->forward(), self->right());
    fallRot = Vector3(0.0f, 0.0f, engine::Random::Range(-fallSpinLimit, fallSpinLimit));
    // A generated route goes with its plane; the hand-drawn ones serve the next planes.
    if (engine::Spline* route = spline.Get(); route != nullptr && route->gameObject()->name().find("Spline") == std::string::npos)
        Destroy(route->gameObject());
    PlaySound(gameObject(), AudioManager::SoundTypes::TankExplosion);
    if (engine::Transform* bodyContainer = aircraftContainer.Get()) Boom(bodyContainer->position());

    // The plane leaves the registry and both counters are updated before CheckLeftEnemys, so that
    // check already sees this plane as gone.
    GameManager::Registry& air = GameManager::airEnemies();
    air.erase(std::remove_if(air.begin(), air.end(), [this](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == gameObject(); }),
              air.end());
    if (Hero* hero = Hero::Instance()) hero->SetKilledEnemys(hero->KilledEnemys() + 1);
    if (WaveGenerator* generator = WaveGenerator::Instance()) generator->SetEnemysCount(generator->EnemysCount() - 1);
    if (GameManager* manager = GameManager::Instance()) manager->CheckLeftEnemys();

    for (const engine::Ref<engine::GameObject>& fire : fireVFX) {
        if (engine::GameObject* effect = fire.Get()) effect->SetActive(true);
    }
    Burn();
}

// Every "Vehicles" surface under the body container takes the burnt look.
void AirPlane::Burn() {
    engine::Transform* bodyContainer = aircraftContainer.Get();
    if (bodyContainer == nullptr) return;
    const EnemyDeath::CrashMaterials crash(crashMaterial.Get());
    // Inactive surfaces are included, so a part switched on later looks burnt as well.
    for (engine::MeshRenderer* renderer : bodyContainer->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (engine::AssetRef<engine::Material>& slot : renderer->sharedMaterials) {
            const engine::Material* own = slot.Get();
            if (own == nullptr || own->name().find("Vehicles") == std::string::npos) continue;
            // A surface for which no burnt material is returned keeps its own.
            if (engine::Material* burnt = crash.For(own)) slot = burnt;
        }
    }
}

// The blow-up

void AirPlane::AircraftExplosion() {
    // Set before anything else, so Update stops moving the plane and later hits cannot set off a
    // second explosion.
    aircraftState = State::Dead;
    // The boxes become solid and enabled, inactive children's included, so the wreck can collide.
    for (engine::BoxCollider* box : gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) {
        box->SetIsTrigger(false);
        box->SetEnabled(true);
    }
    engine::GameObject* hull = body.Get();
    engine::Transform* bodyContainer = aircraftContainer.Get();
    const LevelContainer* level = LevelContainer::Instance();
    engine::GameObject* partsParent = level != nullptr ? level->PartsContainer() : nullptr;
    if (bodyContainer != nullptr) {
        // The pieces are gathered before any is changed, because the loop below moves them out of
        // the hierarchy being searched. The hull is left out, as the exploder breaks it up
        // instead.
        std::vector<engine::Ref<engine::GameObject>> pieces;
        for (engine::MeshRenderer* renderer : bodyContainer->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (renderer->gameObject() != hull) pieces.emplace_back(renderer->gameObject());
        }
        for (const engine::Ref<engine::GameObject>& entry : pieces) {
            engine::GameObject* piece = entry.Get();
            if (piece == nullptr) continue;
            if (piece->GetComponent<engine::BoxCollider>() == nullptr) piece->AddComponent<engine::BoxCollider>();
            auto* rigid = piece->GetComponent<engine::Rigidbody>();
            if (rigid == nullptr) rigid = piece->AddComponent<engine::Rigidbody>();
            LevelContainer::AddBrokenPart(piece);
            rigid->SetMass(partMass);
            // Pieces moved to the level's parts container outlive the plane; without one they stay
            // under it and are removed with it.
            if (partsParent != nullptr) piece->transform()->SetParent(partsParent->transform(), true);
        }
    }
    if (hull != nullptr && hull->activeInHierarchy()) {
        // The options must be on the hull before ExplodeObject is called, and the hull is hidden
        // afterwards even when there is no exploder.
        auto* option = hull->GetComponent<engine::ExploderOption>();
        if (option == nullptr) option = hull->AddComponent<engine::ExploderOption>();
        option->noForce = true;
        option->crossSectionUV = {0.98f, 0.98f, 0.981f, 0.981f};
        option->fragmentMass = partMass;
        if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) (void)exploder->ExplodeObject(hull);
        hull->SetActive(false);
    }
    Boom(bodyContainer != nullptr ? bodyContainer->position() : transform()->position());
    ExplosionHelper::ShakeTankExplosion(*transform());
    PlaySound(gameObject(), AudioManager::SoundTypes::TankExplosion);
    StartCoroutine(LateExplosion());
    // The removal is delayed because LateExplosion runs on this object and still needs its
    // position after the next physics step.
    Destroy(gameObject(), removeSeconds);
}

engine::Routine AirPlane::LateExplosion() {
    // Waits for a physics step so that the bodies and colliders just added can be found by the
    // overlap query.
    co_await engine::WaitForFixedUpdate{};
    const Vector3 centre = transform()->position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, latePushRadius)) {
        engine::Rigidbody* rigid = collider->GetComponent<engine::Rigidbody>();
        // Colliders with no body on their own object cannot be pushed, and bodies the level
        // reports as recently pushed are left alone.
        if (rigid == nullptr || LevelContainer::IsRecentlyPushed(rigid)) continue;
        rigid->AddExplosionForce(latePushPower, centre, latePushRadius, latePushUpwards);
    }
}

void AirPlane::Boom(Vector3 at) const {
    const auto* burst = engine::Resources::Load<engine::Template>(boomPath);
    if (burst == nullptr) return;
    const LevelContainer* level = LevelContainer::Instance();
    // The effect is parented to the level, not to the plane, so destroying the plane does not cut
    // it short; it removes itself after boomSeconds.
    engine::GameObject* boom = engine::Instantiate(*burst, at, Quaternion::identity, level != nullptr ? level->transform() : nullptr);
    if (boom == nullptr) return;
    boom->transform()->SetLocalScale(Vector3::one * boomScale);
    Destroy(boom, boomSeconds);
}

Vector3 AirPlane::HeroPosition() const {
    const Hero* hero = Hero::Instance();
    // With no hero, a point one unit ahead is returned, so callers that aim at it keep the present
    // heading and still get a nonzero direction.
    return hero != nullptr ? hero->transform()->position() : transform()->position() + transform()->forward();
}
