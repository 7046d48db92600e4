/*
 * Carries a hero weapon's shot from launch to damage. Launch builds the projectile and fills in
 * its record and aim, and Start then sets it up by group. Lasers are settled at once by a ray in
 * StartShot, while trails and projectiles are steered in Update, then moved and swept in
 * FixedUpdate until Impact. The isStart flag gates that flight: StartShot sets it, and an impact
 * or a laser's ray clears it. The damage field is halved after the direct hit, and the area stage
 * and buckshot pellets use the halved value.
 */
#include "game/hero/shots/HeroBullet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/GameLayers.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/shots/Buck.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HomingSearch.h"
#include "game/hero/contracts/ISoldier.h"
#include "game/hero/shots/LaserChain.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/ShotImpact.h"
#include "game/hero/shots/WallDemolition.h"

namespace {

using Kind = WeaponTemplates::TemplateName;
using engine::Quaternion;
using engine::Vector3;

// Objects with this tag stop neither a flying shot nor a laser's ray.
constexpr const char* kDebrisTag = "BrknParts";

engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

float RandomWithin(float limit) { return engine::Random::Range(-limit, limit); }

// ShakeAt passes the impact point as the fallback, so without a hero the distance comes out as 0
// and the shake is at full strength.
Vector3 HeroPosition(Vector3 fallback) {
    const Hero* hero = Hero::Instance();
    return hero != nullptr ? hero->transform()->position() : fallback;
}

// A missing parent or child gives null, so a projectile template with fewer children only loses
// the part that was looked up.
engine::GameObject* ChildAt(const engine::GameObject* parent, std::size_t index) {
    if (parent == nullptr || index >= parent->children().size()) return nullptr;
    return parent->children()[index].get();
}

// Water is told by the exact name of the collider, not by its layer or tag, so renaming such a
// collider changes which impact effect is shown.
bool IsWater(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    return collider != nullptr && (collider->name() == "waterLayer" || collider->name() == "Water");
}

// A hit without a transform counts as something other than a soldier, which makes a projectile
// explode there instead of flying on.
bool HasSoldierAbove(const engine::RaycastHit& hit) {
    const engine::Transform* touched = hit.transform();
    return touched != nullptr && touched->gameObject()->GetComponentInParent<ISoldier>() != nullptr;
}

} // namespace

// The group decides how a shot lives: a laser fires its ray at start, a trail flies with a beam
// behind it, and a projectile flies without one. A kind not listed here is a projectile and so
// gets neither SetUpBeam nor LaserFire.
HeroBullet::Group HeroBullet::GroupOf(Kind kind) {
    switch (kind) {
    case Kind::Laser:
    case Kind::Laser2:
    case Kind::Laser3:
    case Kind::Laser4:
    case Kind::ChainLaser:
    case Kind::ChainLaser2:
    case Kind::LaserHomingRockets:
        return Group::Laser;
    case Kind::Standart_fast:
    case Kind::HeroHelicopter:
    case Kind::HeroHelicopterFast:
        return Group::Trail;
    default:
        return Group::Projectile;
    }
}

// Gives null when there is no template, when it cannot be built or when it holds no HeroBullet, so
// callers have to check. The fields must be filled in before Start runs, because Start refuses to
// fly a shot without a record.
HeroBullet* HeroBullet::Launch(const WeaponTemplates::Weapon& weapon, const LaunchSettings& settings) {
    const engine::Template* prefab = weapon.bulletPrefab.prefab.Get();
    const std::string kind(WeaponTemplates::TemplateNameText(weapon.templateName));
    if (prefab == nullptr) {
        engine::Debug::LogError("HeroBullet: the weapon " + kind + " has no projectile template; nothing is fired");
        return nullptr;
    }
    engine::GameObject* root = engine::Instantiate(*prefab, settings.position, settings.rotation, LevelRoot());
    if (root == nullptr) return nullptr;
    root->transform()->SetLocalScale(weapon.bulletPrefab.scale);
    auto* shot = root->GetComponentInChildren<HeroBullet>(true);
    if (shot == nullptr) {
        engine::Debug::LogError("HeroBullet: the projectile template of " + kind + " holds no HeroBullet; nothing is fired");
        // The object already exists in the scene at this point, so it has to be removed before
        // giving up.
        Destroy(root);
        return nullptr;
    }
    shot->weaponTemplate = weapon;
    shot->direction = settings.direction;
    shot->raycastHit = settings.raycastHit;
    shot->hitOffset = settings.hitOffset;
    shot->fanPower = settings.fanPower;
    shot->isStandart = settings.isStandart;
    return shot;
}

// Lifecycle

void HeroBullet::Awake() {
    RegisterOperation("ShowTrail", [this] { ShowTrail(); });
    // A trail shot that never touches anything would fly on for the rest of the level.
    RegisterOperation("ExpireUntouched", [this] {
        // A set isStart means that nothing was hit. After a hit, Impact has already timed the
        // removal so that the beam can fade first.
        if (isStart) Destroy(Root());
    });
}

void HeroBullet::Start() {
    // isStart stays false on this path, so neither Update nor FixedUpdate moves the shot while it
    // waits to be removed.
    if (!weaponTemplate) {
        engine::Debug::LogError("HeroBullet: '" + Root()->name() + "' was made without a weapon record; it does not fly");
        Destroy(Root(), projectileLifeSeconds);
        return;
    }
    StartShot();
}

void HeroBullet::OnDestroy() {
    // The fan swing is bound to the shot's own object, the glow and width tweens to the beam node,
    // so both targets have to be cleared.
    engine::Tweens::Kill(gameObject());
    if (engine::GameObject* beam = BeamNode()) engine::Tweens::Kill(beam);
}

// The launch, in the order its steps depend on each other.
void HeroBullet::StartShot() {
    const WeaponTemplates::Weapon& record = *weaponTemplate;
    const CameraController* rig = CameraController::Instance();
    // The camera is used only for the screen test of a homing search at launch; without a rig it
    // stays null.
    mainCamera = rig != nullptr ? rig->mainCamera.Get() : nullptr;
    // Each shot draws its own wobble, with every value between minus and plus the record's limit,
    // so shots of one weapon do not swing in step.
    if (record.yaw) {
        p1 = RandomWithin(record.yawParams.freq.x);
        p2 = RandomWithin(record.yawParams.freq.y);
        p3 = RandomWithin(record.yawParams.freq.z);
        amplitude = Vector3(RandomWithin(record.yawParams.ampl.x), RandomWithin(record.yawParams.ampl.y),
                            RandomWithin(record.yawParams.ampl.z));
    }
    // For a laser this is the length of its ray in units; for the other groups it is the distance
    // flown per second.
    Speed = record.speed;
    gravity = record.gravity;
    layerMask = GameLayers::ShotLayers();
    switch (ShotGroup()) {
    case Group::Laser:
        // A laser hits during this same call, so its lifetime can be counted from here: hideTime
        // is how long the beam takes to fade.
        Destroy(Root(), record.hideTime + fadeExtraSeconds);
        SetUpBeam();
        break;
    case Group::Trail:
        Invoke("ExpireUntouched", projectileLifeSeconds);
        SetUpBeam();
        break;
    case Group::Projectile:
        Destroy(Root(), projectileLifeSeconds);
        break;
    }
    // This comes before LaserFire, which clears the flag again; set afterwards, it would send a
    // spent laser flying.
    isStart = true;
    const Hero* hero = Hero::Instance();
    // The product is truncated: 25 times 1.5 is 37.5 and gives 37. Without a hero the damage is 0.
    damage = Damage::Scale(hero != nullptr ? hero->damage : 0.0f, record.damageCoefficient);
    explosionRadius = record.explosionRadius;
    homingType = record.homingParams.homingType;
    // The launch search runs before the shot is turned to its aim, so its cone is measured from
    // the heading the shot was created with.
    if (homingType == WeaponTemplates::HomingType::homingOnShoot && record.homing) Homing(engine::Time::deltaTime());
    if (record.fanTime != 0.0f) {
        StartFan();
    } else {
        // HomingRocket3 keeps the heading its launch search gave it; the other kinds turn to their
        // aim, which replaces any steering done just above.
        if (!IsKind(Kind::HomingRocket3)) transform()->SetRotation(Quaternion::LookRotation(direction));
        // Wobble builds its rotation on fanDirection, so it is set on this path too, even for a
        // shot that has no fan.
        fanDirection = Quaternion::LookRotation(direction);
    }
    // The ray follows the shot's forward axis and deals its damage at once, so rotation, damage
    // and radius must all be final by now.
    if (ShotGroup() == Group::Laser) LaserFire();
    // This child is the trailing start point that Fly drags along; its index depends on how the
    // kind's template is laid out.
    if (IsKind(Kind::Standart_fast)) startObj = ChildAt(BeamNode(), 1);
    if (IsKind(Kind::HeroHelicopter) || IsKind(Kind::HeroHelicopterFast)) startObj = ChildAt(BeamNode(), 0);
}

// The beam's own glowing material, shown from the next frame; a beam aimed at a point goes
// exactly there rather than along the camera's ray.
void HeroBullet::SetUpBeam() {
    const auto* beam = GetComponentInParent<Custom_Laser>(true);
    auto* line = beam != nullptr ? beam->GetComponent<engine::LineRenderer>() : nullptr;
    if (line != nullptr) {
        lineRenderer = line;
        lineMat = line->material();
        lineMat->SetFloat("_Emission", beamEmission);
        Invoke("ShowTrail", 0.0f);
    }
    // A zero point stands for no aimed point, and the direction given to Launch then stays in
    // force.
    if (raycastHit.point == Vector3::zero) return;
    laserHitPoint = raycastHit.point + hitOffset;
    // The vector runs from the shot to the offset point and keeps its full length, since it is
    // only used to build rotations.
    direction = laserHitPoint - transform()->position();
}

void HeroBullet::ShowTrail() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    line->SetEnabled(true);
    // The tween can still tick after the shot is gone, so it holds a reference to the material
    // that is checked on each tick, not the shot itself.
    const engine::Ref<engine::Material> material = lineMat;
    engine::Tweens::Virtual::Float(0.0f, beamEmission, beamRiseSeconds, [material](float value) {
        if (engine::Material* m = material.Get()) m->SetFloat("_Emission", value);
    }).SetTarget(BeamNode());
}

// The shot starts turned by the fire point's fan and swings back toward its aim once the
// record's fanTime is over; the wobble turns from wherever the swing has got to.
void HeroBullet::StartFan() {
    // The fan is multiplied on the right, so its angles turn the shot about the axes of its aim
    // and not those of the world.
    fanDirection = Quaternion::LookRotation(direction) * Quaternion::Euler(fanPower);
    transform()->SetRotation(fanDirection);
    // The tween waits for fanTime, and the shot may hit something and be removed before then, so
    // the callback looks it up again each time.
    const engine::Ref<HeroBullet> self(this);
    engine::Tweens::Virtual::Float(1.0f, 0.0f, fanSwingSeconds, [self](float value) {
        if (HeroBullet* shot = self.Get()) shot->fanDirection = Quaternion::Slerp(shot->fanDirection, Quaternion::LookRotation(shot->direction), value);
    }).SetDelay(weaponTemplate->fanTime).SetTarget(gameObject());
}

void HeroBullet::Update() {
    if (!isStart || !weaponTemplate) return;
    // Wobble overwrites the whole rotation, so it has to run before Homing; in the other order it
    // would wipe out this frame's steering.
    if (weaponTemplate->yaw) Wobble();
    if (weaponTemplate->homing) Homing(engine::Time::deltaTime());
}

void HeroBullet::Wobble() {
    lifeTime += engine::Time::deltaTime();
    // The angles are worked out afresh from the total time and applied to fanDirection, so no
    // drift builds up. With amplitude.x 2 and p1 3, half a second gives 2 * sin(1.5), about 1.99.
    // The z part uses a cosine and so starts at its full amplitude.
    const Vector3 swing(amplitude.x * std::sin(lifeTime * p1), amplitude.y * std::sin(lifeTime * p2), amplitude.z * std::cos(lifeTime * p3));
    transform()->SetRotation(fanDirection * Quaternion::Euler(swing));
}

// Looks for a target while the shot has none, then steers at it while it lies in the cone.
void HeroBullet::Homing(float deltaTime) {
    const WeaponTemplates::HomingParams& params = weaponTemplate->homingParams;
    if (homingObject.IsNull() && engine::Time::time() > homingTimeout) SearchTarget(params);
    const engine::GameObject* target = homingObject.Get();
    if (target == nullptr) return;
    const Vector3 toTarget = target->transform()->position() + homingOffset - transform()->position();
    // The angle is measured from the forward axis, so a limit of 30 allows a cone 60 wide. The
    // test is negated so that a NaN angle also stops here. A target outside the cone is kept, and
    // steering resumes if it comes back in.
    if (!(Vector3::Angle(transform()->forward(), toTarget) < params.angle)) return;
    // The product is the share of the remaining turn made in this call: 0.02 seconds at a speed of
    // 5 closes a tenth of it.
    transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(toTarget), deltaTime * params.directionChangeSpeed));
}

void HeroBullet::SearchTarget(const WeaponTemplates::HomingParams& params) {
    // Set before the search, so a failed one also waits homingSearchSeconds and does not run again
    // every frame.
    homingTimeout = engine::Time::time() + homingSearchSeconds;
    Hero* hero = Hero::Instance();
    HomingSearch::TargetList withoutHero; // a shot in a scene without a hero keeps no volley list
    // This is a reference to the hero's own list, so a target noted by one shot is seen by the
    // launch searches of the next ones. The empty list lives in this function so that the
    // reference stays valid without a hero.
    HomingSearch::TargetList& taken = hero != nullptr ? hero->homingList : withoutHero;
    const bool free = IsKind(Kind::HomingRocket3);
    const bool atLaunch = homingType == WeaponTemplates::HomingType::homingOnShoot;
    HomingSearch::Tests tests{transform()->position(), transform()->forward(), params.distance, params.angle, nullptr, nullptr};
    // Only a launch search gets the taken list, and the screen test is added for kinds other than
    // HomingRocket3. Searches on the way get neither.
    if (atLaunch) {
        tests.taken = &taken;
        if (free) tests.angle = -1.0f;
        else tests.screen = mainCamera.Get();
    }
    engine::GameObject* chosen = HomingSearch::Choose(params, homingType, tests);
    if (chosen == nullptr && atLaunch) {
        // A rocket without a target heads off at random; every shot hunts on its way from now on.
        if (free) {
            const Vector3 heading = engine::Random::insideUnitSphere();
            // A zero vector has no direction to look along, so in that case the rocket keeps its
            // heading.
            if (heading != Vector3::zero) transform()->SetRotation(Quaternion::LookRotation(heading));
        }
        homingType = WeaponTemplates::HomingType::homingOnWay;
    }
    if (chosen == nullptr) return;
    // AimAt gets the list as it stood before this shot's own target is added below.
    const HomingSearch::Aim aim = HomingSearch::AimAt(*chosen, taken);
    homingObject = aim.target;
    if (aim.offset) homingOffset = *aim.offset;
    taken.emplace_back(aim.target);
    if (free && atLaunch) transform()->LookAt(aim.target->transform()->position());
}

// Flight

void HeroBullet::FixedUpdate() {
    // An impact clears isStart, so no further step can move the shot or make it hit again.
    if (!isStart || !weaponTemplate) return;
    Fly(engine::Time::fixedDeltaTime());
}

// One step: forward, the trail start kept within reach, the gravity drop, and a sweep over the
// next step's length from the new position, so successive sweeps cover the whole path however
// fast the shot is.
void HeroBullet::Fly(float stepSeconds) {
    engine::Transform* self = transform();
    const Vector3 step = self->forward() * Speed * stepSeconds;
    self->SetPosition(self->position() + step);
    if (engine::GameObject* trail = startObj.Get()) {
        // The distance is compared squared: a distanceEndPoint of 9 lets the trail start fall 3
        // units behind. Beyond that it moves by the same step as the shot.
        if ((trail->transform()->position() - self->position()).sqrMagnitude() > weaponTemplate->distanceEndPoint)
            trail->transform()->SetPosition(trail->transform()->position() + step);
    }
    if (gravity != 0.0f) {
        // The drop per step grows by gravity * stepSeconds. From zero, with gravity 10 and steps
        // of 0.02 seconds, the shot sinks 0.2 units in the first step and 0.4 in the second.
        gravityDelta = gravityDelta + Vector3::up * gravity * stepSeconds;
        self->SetPosition(self->position() - gravityDelta);
    }
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::SphereCast(self->position(), sweepRadius, self->forward().normalized(), Speed * stepSeconds, layerMask);
    if (!hit) return;
    const engine::Transform* touched = hit->transform();
    if (touched != nullptr && touched->gameObject()->CompareTag(kDebrisTag)) return;
    Impact(*hit);
}

// Impact

void HeroBullet::Impact(const engine::RaycastHit& touched) {
    const WeaponTemplates::Weapon& record = *weaponTemplate;
    const bool gun = IsKind(Kind::HeroHelicopter) || IsKind(Kind::HeroHelicopterFast);
    if (IsKind(Kind::Standart_fast)) {
        if (engine::GameObject* body = Body()) Destroy(body);
    }
    // Timed from the hit, so the beam has its hideTime to fade before the whole object goes.
    if (ShotGroup() == Group::Trail) Destroy(Root(), record.hideTime + fadeExtraSeconds);
    const std::optional<engine::RaycastHit> at = ShotGroup() == Group::Projectile ? ImpactPastSoldier(touched) : touched;
    // An empty result leaves isStart set, so the projectile flies on with its damage unchanged.
    if (!at) return;
    const engine::RaycastHit& hit = *at;
    isStart = false;
    if (!gun) ShakeAt(hit.point);
    PlayImpactSound();
    // lineMat is set only when SetUpBeam found a line renderer, so shots without a beam skip the
    // fade.
    if (lineMat) FadeBeam(lineRenderer, weaponTemplate->hideTime, BeamNode());
    if (ShotGroup() == Group::Projectile) {
        // Only child 0 is hidden. The shot's own object stays active until its timed removal,
        // because BuckExplosion still has to run on it.
        if (engine::GameObject* body = Body()) body->SetActive(false);
    }
    ShowImpactEffect(hit);
    if (IsKind(Kind::BuckShot)) StartCoroutine(BuckExplosion());
    const Hero* hero = Hero::Instance();
    // Only a hero in a helicopter makes a flying shot ask for wall health; without a hero the
    // answer is false.
    DealDamage(hit, hero != nullptr && hero->gameType == Hero::GameTypes::Helicopter);
}

// From the next frame on, when the impact has halved the shot's damage: each pellet gets the
// halved damage and a fuse one step longer than the one before, and is thrown in the physics
// step after it was made. Pellets not thrown when the shot's root goes are never thrown.
engine::Routine HeroBullet::BuckExplosion() {
    co_await engine::NextFrame{};
    const WeaponTemplates::Weapon& record = *weaponTemplate;
    const engine::Template* prefab = record.bucksPrefab.prefab.Get();
    // The count check also guards the division below.
    if (prefab == nullptr || record.bucksNumber <= 0) co_return;
    const float first = record.bucksMinTime;
    // Dividing by the full count means bucksMaxTime itself is never reached: 4 pellets between 1
    // and 3 seconds get fuses of 1, 1.5, 2 and 2.5.
    const float step = (record.bucksMaxTime - first) / static_cast<float>(record.bucksNumber);
    for (int i = 0; i < record.bucksNumber; ++i) {
        engine::GameObject* pellet = engine::Instantiate(*prefab, transform()->position(), Quaternion::identity, LevelRoot());
        if (pellet == nullptr) co_return;
        if (auto* buck = pellet->GetComponentInChildren<Buck>(true)) {
            // These are set with no wait after the pellet is made, because Buck reads destroyTime
            // in its Start.
            buck->destroyTime = first + step * static_cast<float>(i);
            buck->damage = damage;
            buck->explosionRadius = explosionRadius;
        }
        // The pellet can be destroyed during the wait, so its body is held by a reference and
        // checked again afterwards.
        const engine::Ref<engine::Rigidbody> body(pellet->GetComponent<engine::Rigidbody>());
        co_await engine::WaitForFixedUpdate{};
        if (engine::Rigidbody* thrown = body.Get()) {
            const Vector3 side = engine::Random::onUnitSphere();
            const float lift = engine::Random::Range(pelletLiftMin, pelletLiftMax);
            // Only x and z of the random direction are used. The upward push is drawn separately,
            // so a pellet's lift does not depend on its sideways throw.
            thrown->AddForce(Vector3(pelletSideImpulse * side.x, lift, pelletSideImpulse * side.z), engine::ForceMode::Impulse);
        }
    }
}

// A projectile hurts a soldier on foot and flies on, unless something other than soldiers lies
// within this step: then it explodes at the nearest thing there. Empty: it flies on.
std::optional<engine::RaycastHit> HeroBullet::ImpactPastSoldier(const engine::RaycastHit& hit) {
    const engine::Transform* touched = hit.transform();
    const ISoldier* soldier = touched != nullptr ? touched->gameObject()->GetComponentInParent<ISoldier>() : nullptr;
    // A soldier on a jeep is treated like any other obstacle, and the shot explodes on the hit it
    // was given.
    if (soldier == nullptr || soldier->IsOnJeep()) return hit;
    if (auto* target = touched->gameObject()->GetComponentInParent<IExplosion>()) target->HitByBullet(hit, damage);
    // Repeats the sweep from Fly with the same start, radius and length, but collects everything
    // along it and not just the first contact.
    std::vector<engine::RaycastHit> ahead = engine::Physics::SphereCastAll(
        transform()->position(), sweepRadius, transform()->forward().normalized(), Speed * engine::Time::fixedDeltaTime(), layerMask);
    // This is also true for an empty list, so front() below is reached only with at least one hit.
    if (std::all_of(ahead.begin(), ahead.end(), HasSoldierAbove)) return std::nullopt;
    std::sort(ahead.begin(), ahead.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    return ahead.front();
}

void HeroBullet::ShakeAt(Vector3 point) {
    CamShake* shake = CamShake::Instance();
    if (shake == nullptr) return;
    const float distance = Vector3::Distance(point, HeroPosition(point));
    // Strength falls from 4 at the hero to 0.5 at 100 units and beyond; at 40 units it is 4 - 3.5
    // * 0.4 = 2.6.
    const float power = 4.0f - 3.5f * std::min(0.01f * distance, 1.0f);
    shake->ShakeShoot(Vector3::zero, Vector3::zero, Vector3::zero, Vector3(0.0f, 0.0f, power), Vector3(0.0f, 0.0f, 15.0f),
                      Vector3(0.0f, 0.0f, 0.3f), true);
}

void HeroBullet::PlayImpactSound() {
    AudioManager* sounds = AudioManager::Instance();
    if (sounds == nullptr) return;
    if (engine::AudioSource* source = sounds->GetAudioSourceByType(AudioManager::SoundTypes::HeroBulletExplosionImpact, gameObject(), true))
        source->Play();
}

void HeroBullet::ShowImpactEffect(const engine::RaycastHit& hit) const {
    const WeaponTemplates::PrefabContainer& effect = IsWater(hit) ? weaponTemplate->hitWaterPrefab : weaponTemplate->hitPrefab;
    const engine::Template* prefab = effect.prefab.Get();
    if (prefab == nullptr) return;
    const bool gun = IsKind(Kind::HeroHelicopter) || IsKind(Kind::HeroHelicopterFast);
    // Gun hits face back along the line of flight whatever the surface; other effects are tilted
    // so that their up axis follows the surface normal.
    const Quaternion facing = gun ? Quaternion::LookRotation(-transform()->forward()) : Quaternion::FromToRotation(Vector3::up, hit.normal);
    engine::GameObject* flash = engine::Instantiate(*prefab, hit.point, facing, LevelRoot());
    if (flash == nullptr) return;
    flash->transform()->SetLocalScale(effect.scale);
    Destroy(flash, impactEffectSeconds);
}

void HeroBullet::FadeBeam(engine::Ref<engine::LineRenderer> line, float seconds, engine::GameObject* beam) {
    engine::Tweens::Virtual::Float(1.0f, 0.0f, seconds, [line](float value) {
        engine::LineRenderer* renderer = line.Get();
        if (renderer == nullptr) return;
        std::vector<engine::Keyframe> keys;
        // Each tick scales the widths left by the tick before, so the shrinking compounds: values
        // of 0.9 and then 0.8 leave 0.72 of the width. Key times are renumbered 0, 1, 2 and so on,
        // with flat tangents.
        for (const engine::Keyframe& key : renderer->widthCurve.keys()) {
            keys.push_back(engine::Keyframe{static_cast<float>(keys.size()), key.value * value, 0.0f, 0.0f});
        }
        renderer->widthCurve.SetKeys(std::move(keys));
    }).SetEase(engine::Ease::InCubic).SetTarget(beam);
}

// The direct hit at full damage, then the area at half, which the shot keeps from then on.
void HeroBullet::DealDamage(const engine::RaycastHit& hit, bool askWallHealth) {
    ShotImpact impact(hit, {askWallHealth, transform()->forward()});
    // The direct hit has to read the damage before it is halved: a shot of 421 deals 421 here and
    // 210 to the area.
    impact.Direct(damage);
    damage = Damage::Half(damage);
    impact.Area(hit.point, explosionRadius, damage);
}

// Lasers

// The shot never flies: the ray runs the laser's range from the shot, and the shot goes where
// it ends. Loose debris does not stop it: the ray starts again 1 unit past each piece with its
// full range, up to a bound so a heap of debris cannot stretch it without end.
void HeroBullet::LaserFire() {
    isStart = false;
    engine::Transform* self = transform();
    for (int passed = 0;; ++passed) {
        const Vector3 forward = self->forward().normalized();
        const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(self->position(), forward, Speed, layerMask);
        if (!hit) {
            // With nothing in range the shot just moves to the end of its ray, without effect,
            // sound or damage.
            self->SetPosition(self->position() + forward * Speed);
            return;
        }
        const engine::Transform* touched = hit->transform();
        if (touched != nullptr && touched->gameObject()->CompareTag(kDebrisTag)) {
            self->SetPosition(hit->point + forward * debrisStepUnits);
            // The count includes the piece just met, so with a bound of 3 the laser ends a step
            // past the third piece without an impact.
            if (passed + 1 >= maxDebrisPasses) return;
            continue;
        }
        // The shot is moved before the impact is handled, because AddChainLaser starts the chain
        // from the shot's position.
        self->SetPosition(hit->point);
        LaserImpact(*hit);
        return;
    }
}

// A laser's impact: the chain's first hop before the area stage halves the damage, the shake,
// sound, beam fade and effect, the rocket flower, then the damage, with no soldier
// pass-through and no wall-health test.
void HeroBullet::LaserImpact(const engine::RaycastHit& hit) {
    if (IsKind(Kind::ChainLaser) || IsKind(Kind::ChainLaser2)) AddChainLaser();
    ShakeAt(hit.point);
    PlayImpactSound();
    if (lineMat) FadeBeam(lineRenderer, weaponTemplate->hideTime, BeamNode());
    ShowImpactEffect(hit);
    if (IsKind(Kind::LaserHomingRockets)) StartCoroutine(RocketsFlower(hit));
    DealDamage(hit, false);
}

// Runs before DealDamage, so the chain is created with the full damage.
void HeroBullet::AddChainLaser() { (void)LaserChain::Create(*weaponTemplate, transform()->position(), damage, 1); }

// The hit is taken by value because the coroutine goes on after LaserImpact has returned, when a
// reference to the caller's hit could dangle.
engine::Routine HeroBullet::RocketsFlower(engine::RaycastHit hit) {
    const WeaponTemplates* catalogue = WeaponTemplates::Instance();
    const WeaponTemplates::Weapon* found = catalogue != nullptr ? catalogue->GetWeaponeTemplate(weaponTemplate->homingRocketTemplate) : nullptr;
    if (found == nullptr) {
        engine::Debug::LogError("HeroBullet: the rocket flower's weapon " +
                                std::string(WeaponTemplates::TemplateNameText(weaponTemplate->homingRocketTemplate)) + " is not in the catalogue");
        co_return;
    }
    // Copied before the wait, so the rockets do not depend on the catalogue entry staying in
    // place.
    const WeaponTemplates::Weapon rocket = *found;
    co_await engine::NextFrame{};
    LaunchSettings settings;
    settings.position = hit.point;
    settings.rotation = Quaternion::FromToRotation(Vector3::up, hit.normal);
    // The rockets set out along the surface normal. All of them share these settings, and
    // raycastHit is left at its default.
    settings.direction = hit.normal;
    for (int i = 0; i < weaponTemplate->rocketsNumber; ++i) {
        // Every rocket uses the same record and settings, so the first failed launch ends the loop
        // and its error is not logged once per rocket.
        if (Launch(rocket, settings) == nullptr) co_return;
    }
}

void HeroBullet::ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit, Vector3 point, Vector3 /*direction*/) {
    // The cut follows the shot's own forward axis, and the direction passed in is ignored.
    WallDemolition::ImpactHit(rigid, hit, {point, transform()->forward(), true});
}

void HeroBullet::UpdateFragmentCrushMaterial(engine::ExploderOption& option) { WallDemolition::UpdateFragmentCrushMaterial(option); }

// Layout

engine::GameObject* HeroBullet::BeamNode() const { return gameObject()->parent(); }

engine::GameObject* HeroBullet::Root() const { return TemplateRoot(*gameObject()); }

// Climbs at most two parents, enough for a shot under a beam node under a template root. It stops
// below the level container, so destroying the result cannot take the level with it; a shot
// without parents is its own root.
engine::GameObject* HeroBullet::TemplateRoot(engine::GameObject& shot) {
    engine::GameObject* root = &shot;
    for (int level = 0; level < 2; ++level) {
        engine::GameObject* parent = root->parent();
        if (parent == nullptr || parent->GetComponent<LevelContainer>() != nullptr) break;
        root = parent;
    }
    return root;
}

engine::GameObject* HeroBullet::Body() const { return ChildAt(gameObject(), 0); }

// A shot without a record counts as a projectile, which keeps the record from being read when
// there is none.
HeroBullet::Group HeroBullet::ShotGroup() const { return weaponTemplate ? GroupOf(weaponTemplate->templateName) : Group::Projectile; }

bool HeroBullet::IsKind(Kind kind) const { return weaponTemplate && weaponTemplate->templateName == kind; }
