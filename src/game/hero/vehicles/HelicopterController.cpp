/*
 * Drives the player's helicopter: it turns towards the route's look point, aims and fires the gun
 * from the finger's position, and plays the crash and the return after a continue. SetUp runs once
 * the route has a look point, and from then on Update calls HelicopterMove, which faces, aims,
 * clamps the gun and reads the finger in that order. drag.touchPositionLerp is the shared aim that
 * places the crosshair, turns the gun and sways the seat. DestroyHeroHelicopter starts a coroutine
 * that lets the wreck fall while fallStage is 0, and RestartHelicopter stops it and puts model,
 * camera and sound back.
 */
#include "game/hero/vehicles/HelicopterController.h"

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/vehicles/HitInvulnerability.h"
#include "game/hero/contracts/IIdleSoldier.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/ShotSequence.h"
#include "game/hero/level/TargetsContainer.h"

namespace {

using State = GameManager::GameState;
using engine::Vector3;

// Vectors no longer than this count as zero, which avoids dividing by a vanishing length.
constexpr float kMinDirectionLength = 1e-5f;
constexpr float kAimFieldOfView = 26.0f;
constexpr float kAimSeconds = 1.0f;
// A squared distance, compared with sqrMagnitude: 0.1 means within about 0.32 units.
constexpr float kArrivedSqr = 0.1f;
constexpr float kRotorDegrees = 40.0f;  // per frame
constexpr float kCrashSpinDegrees = -4.0f; // per frame
constexpr float kFallAcceleration = 4.0f;
constexpr float kDebrisMass = 20.0f;
constexpr float kLateBlastForce = 500.0f;
constexpr float kLateBlastRadius = 2.0f;
constexpr float kLateBlastReach = 4.0f;
constexpr const char* kCrashMaterialPath = "Runtime/HelicopterCrash";

// Callers get an exact zero for a degenerate vector, and Face tests for it before building a
// rotation.
Vector3 UnitOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kMinDirectionLength ? v / length : Vector3::zero;
}

// Euler angles may be read back as 0 to 360 while the pitch limits are signed, so 350 has to
// become -10 before it is compared. fmod keeps the sign, so -190 is handled by the second test and
// becomes 170.
float Wrap180(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped < -180.0f) wrapped += 360.0f;
    return wrapped;
}

// The lower limit is tested first, then the upper one, as the scene's limits are set.
float LimitPitch(float pitch, float lower, float upper) {
    if (pitch < lower) return lower;
    if (pitch > upper) return upper;
    return pitch;
}

// Follows child indices downwards: {0, 0, 1} is the second child of the first child of the first
// child. A null start or an index past the last child gives null, so calls can be nested and
// checked once at the end. The paths depend on the child order in the prefabs; reordering nodes
// there makes them find another node or none.
engine::Transform* ChildPath(engine::Transform* from, std::initializer_list<int> path) {
    for (const int index : path) {
        if (from == nullptr || index >= from->childCount()) return nullptr;
        from = from->GetChild(index);
    }
    return from;
}

engine::ParticleSystem* EffectOn(engine::Transform* node) {
    return node != nullptr ? node->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

engine::AudioSource* Sound(AudioManager::SoundTypes type, engine::GameObject* owner, bool destroy) {
    AudioManager* audio = AudioManager::Instance();
    return audio != nullptr && owner != nullptr ? audio->GetAudioSourceByType(type, owner, destroy) : nullptr;
}

engine::Transform* LevelContainerNode() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

void SetBlockContainer(bool shown) {
    const TargetsContainer* targets = TargetsContainer::Instance();
    engine::Transform* block = targets != nullptr ? targets->blockContainer.Get() : nullptr;
    if (block != nullptr) block->gameObject()->SetActive(shown);
}

} // namespace

HelicopterController* HelicopterController::Instance() { return engine::Singleton<HelicopterController>::Get(); }

void HelicopterController::Awake() {
    engine::Singleton<HelicopterController>::ClaimForScene(*this);
    RegisterOperation("AimPressed", [this] { AimPressed(); }); // the level HUD's shoot button
}

void HelicopterController::OnDestroy() { engine::Singleton<HelicopterController>::Release(*this); }

void HelicopterController::Start() {
    // Viewport coordinates: the aim rests on the middle of the screen until a finger moves it.
    drag.touchPositionLerp = {0.5f, 0.5f};
    // The routine is started before waypointsMove is filled in below, so its wait tests the
    // component as well as its look point.
    if (!target) StartCoroutine(SetUpRoutine());
    waypointsMove = GetComponent<WaypointsMove>();
    mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    // Without a record weaponTemplate is left as it was, and ReadFinger shoots just when it holds
    // a value.
    if (const WeaponTemplates* weapons = WeaponTemplates::Instance()) {
        if (const WeaponTemplates::Weapon* record = weapons->GetWeaponeTemplate(WeaponTemplates::TemplateName::HeroHelicopter))
            weaponTemplate = *record;
    }
    shakeContainer = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

engine::Routine HelicopterController::SetUpRoutine() {
    while (!waypointsMove || waypointsMove->LookPoint() == nullptr) co_await engine::NextFrame{};
    // SetUp reads the look point without a null check, so it may run only after the wait above has
    // ended.
    SetUp();
}

void HelicopterController::SetUp() {
    // Opens Update's gate. SetUp has no suspension point, so the next Update already finds the
    // rest of the fields below filled in.
    lookPointInit = true;
    target = engine::GameObject::Create(gameObject()->name() + " Waypoint Target")->transform();
    helicopterMain = transform();
    // Three nested nodes of the camera rig with separate jobs: Face pitches the first, ReadFinger
    // sways the second, and RestartHelicopter hangs the camera back under the third.
    if (const CameraController* rig = CameraController::Instance(); rig != nullptr && rig->transform()->childCount() > 0) {
        helicopterOperator = rig->transform()->GetChild(0);
        helicopterOperatorSecond = ChildPath(helicopterOperator.Get(), {0});
        helicopterOperatorTh = ChildPath(helicopterOperatorSecond.Get(), {0, 0});
    }
    // The hands, the barrel and the case effect are children of the gun, while the two IK targets
    // are its siblings, reached through its parent.
    if (engine::Transform* gun = partsHelicopter.gun.Get()) {
        leftHand = ChildPath(gun, {1});
        rightHand = ChildPath(gun, {2});
        gunRot = ChildPath(gun, {3});
        bulletCaseVfx = EffectOn(ChildPath(gun, {9}));
        leftIK = ChildPath(gun->parent(), {1});
        rightIK = ChildPath(gun->parent(), {2});
    }
    if (const ILevelHud* hud = ILevelHud::Current()) aim = hud->HelicopterAim();
    if (engine::GameObject* cross = aim.Get()) cross->SetActive(false);
    shootVfx = EffectOn(ChildPath(partsHelicopter.shootPoint.Get(), {0}));
    // Starting on the look point itself keeps the first frames from panning in from some other
    // place.
    lookPointLerp = waypointsMove->LookPoint()->position();
    rotationToCenter = transform()->rotation();
    engineSound = Sound(AudioManager::SoundTypes::HeroHelicopterEngine, gameObject(), false);
    if (engine::AudioSource* sound = engineSound.Get()) {
        // A random start inside the clip, so the engine loop does not begin at the same point each
        // time.
        if (const engine::AudioClip* clip = sound->clip.Get()) sound->SetTime(engine::Random::Range(0.0f, clip->length()));
        sound->Play();
    }
}

// The player's taps

void HelicopterController::AimPressed() {
    if (engine::GameObject* cross = aim.Get()) cross->SetActive(true);
    if (WaypointsMove* route = waypointsMove.Get()) route->StartMove();
    ILevelHud* hud = ILevelHud::Current();
    if (hud != nullptr) hud->UpdateHealthBar();
    // Hiding the lobby is the HUD's part in starting the fight. With no HUD the state is set here,
    // because HeroShootTypes fires in InGame alone.
    if (hud != nullptr) hud->HideLobby();
    else GameManager::SetGameState(State::InGame);
    GameManager* manager = GameManager::Instance();
    // The level starts once: a later tap neither reports nor counts nor saves it again.
    if (manager != nullptr && !levelStarted_) manager->SendLevelStartEvent();
    levelStarted_ = true;
    if (manager != nullptr) manager->FirstPlayerShoot();
    if (engine::Camera* camera = mainCamera.Get()) {
        // Each tap starts both tweens anew, so the earlier pair is stopped first and two tweens do
        // not pull at one camera.
        seatMove_.Kill();
        zoom_.Kill();
        // Local zero is the camera's seat under its parent, the same place RestartHelicopter
        // returns it to.
        seatMove_ = engine::DOLocalMove(camera->transform(), Vector3::zero, kAimSeconds);
        zoom_ = engine::DOFieldOfView(camera, kAimFieldOfView, kAimSeconds);
    }
}

// mainTimeOut is the game time after which HelicopterMove switches a disabled hit box on again.
void HelicopterController::HeroHit() { mainTimeOut = HitInvulnerability::Start(partsHelicopter.hitBox, hitTimeOut, hitRandomTimeOut); }

// Every frame

void HelicopterController::Update() {
    if (lookPointInit) HelicopterMove();
}

void HelicopterController::HelicopterMove() {
    const WaypointsMove* route = waypointsMove.Get();
    // The followed point moves at most lookPointLerpSpeed units per second, so when the route's
    // look point jumps, the view pans there instead of snapping.
    if (route != nullptr && route->LookPoint() != nullptr)
        lookPointLerp = Vector3::MoveTowards(lookPointLerp, route->LookPoint()->position(), lookPointLerpSpeed * engine::Time::deltaTime());
    // Must precede AimGun: it turns the helicopter and with it the camera from which the gun's aim
    // is worked out.
    Face();
    if (engine::Transform* left = leftHand.Get(); left != nullptr && leftIK) left->LookAt(leftIK.Get());
    if (engine::Transform* right = rightHand.Get(); right != nullptr && rightIK) right->LookAt(rightIK.Get());
    if (engine::Transform* barrel = gunRot.Get()) barrel->Rotate(Vector3(0.0f, 0.0f, -gunRotSpeed));
    engine::BoxCollider* box = partsHelicopter.hitBox.Get();
    // The box comes back only during the fight, so a timeout that runs out in another state leaves
    // it disabled until InGame.
    if (box != nullptr && !box->enabled() && mainTimeOut < engine::Time::time() && GameManager::gameState() == State::InGame)
        box->SetEnabled(true);
    AimGun();
    if (const engine::Camera* camera = mainCamera.Get()) {
        midPoint = {static_cast<float>(camera->pixelWidth()) / 2.0f, static_cast<float>(camera->pixelHeight()) / 2.0f};
        drag.LimitToScreenBox(*camera, crossLimitX, crossLimitY);
    }
    // AimGun's LookAt overwrites the gun's rotation every frame, so the limit has to be applied
    // after it.
    if (engine::Transform* gun = partsHelicopter.gun.Get()) {
        const Vector3 euler = gun->localEulerAngles();
        // limitXMaxGun goes in as the lower bound and limitXMinGun as the upper one. A pitch read
        // as 350 is compared as -10.
        gun->SetLocalRotation(engine::Quaternion::Euler(LimitPitch(Wrap180(euler.x), limitXMaxGun, limitXMinGun), euler.y, euler.z));
    }
    // Comes last so that a shot leaves from the gun pose of this frame; a new finger position
    // turns the gun in the next frame's AimGun.
    ReadFinger();
}

// Splits one viewing direction in two: the helicopter takes the yaw and stays level, and the
// camera rig takes the limited pitch.
void HelicopterController::Face() {
    engine::Transform* rig = helicopterOperator.Get();
    const engine::Camera* camera = mainCamera.Get();
    if (rig == nullptr || camera == nullptr) return;
    const Vector3 towards = UnitOrZero(lookPointLerp - camera->transform()->position());
    // With the look point on top of the camera there is no direction to look in, and identity
    // stands in for it.
    const engine::Quaternion q = towards == Vector3::zero ? engine::Quaternion::identity : engine::Quaternion::LookRotation(towards);
    // The rig gets the full world rotation just so that its local pitch can be read; the last line
    // replaces it with the limited pitch and no local yaw or roll.
    rig->SetRotation(q);
    const float pitch = LimitPitch(Wrap180(rig->localEulerAngles().x), limitXMax, limitXMin);
    // Set in full first, then read back to keep the yaw alone.
    transform()->SetRotation(q);
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, transform()->eulerAngles().y, 0.0f));
    rig->SetLocalRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
}

// Projects the aim from the viewport into the world and returns the unit direction from the camera
// to that point. An aim of (0.5, 0.5) gives the middle of the view.
Vector3 HelicopterController::AimDirection() const {
    const engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) return Vector3::forward;
    const Vector3 aimed = camera->ViewportToWorldPoint(
        {drag.touchPositionLerp.x, drag.touchPositionLerp.y, camera->nearClipPlane + crossDistance});
    return UnitOrZero(aimed - camera->transform()->position());
}

void HelicopterController::AimGun() {
    engine::Transform* gun = partsHelicopter.gun.Get();
    const engine::Camera* camera = mainCamera.Get();
    if (gun == nullptr || camera == nullptr) return;
    // The gun looks at a point crossDistance along the camera's aim, not parallel to it, so the
    // barrel and the crosshair converge although they start from different places.
    gun->LookAt(camera->transform()->position() + AimDirection() * crossDistance, transform()->up());
}

void HelicopterController::PlaceCrosshair() {
    engine::GameObject* cross = aim.Get();
    const engine::Camera* camera = mainCamera.Get();
    if (cross == nullptr || camera == nullptr) return;
    // Viewport fractions become pixels: x = 0.25 on a screen 1080 pixels wide lands at 270.
    const Vector3 onScreen = camera->ViewportToScreenPoint({drag.touchPositionLerp.x, drag.touchPositionLerp.y, 0.0f});
    cross->transform()->SetPosition({onScreen.x, onScreen.y, 0.0f});
}

void HelicopterController::ReadFinger() {
    const State state = GameManager::gameState();
    const ILevelHud* hud = ILevelHud::Current();
    // An open options window or another game state counts as a lifted finger, so the drag is
    // released and the barrel slows down. Lobby and PreWin allow aiming, but HeroShootTypes
    // refuses to fire there.
    const bool fingerDown = engine::Input::GetMouseButton(0) && (hud == nullptr || !hud->IsOptionsOn()) &&
                            (state == State::InGame || state == State::Lobby || state == State::PreWin);
    if (fingerDown) {
        const CrosshairDrag::Finger finger = drag.Follow();
        if (finger != CrosshairDrag::Finger::NoTouch) {
            PlaceCrosshair();
            // Leaves the whole method, so in this frame there is no shot, no Drag step and no seat
            // sway.
            if (finger == CrosshairDrag::Finger::OtherFinger) return;
            const engine::Camera* camera = mainCamera.Get();
            if (camera != nullptr && weaponTemplate) {
                const Vector3 direction = AimDirection();
                // The ray begins 3 units in front of the camera, so colliders nearer than that
                // cannot stop it.
                const Vector3 start = camera->transform()->position() + camera->transform()->forward() * 3.0f;
                const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(start, direction);
                // A hit is aimed at from the shoot point. Without one the line runs from the gun
                // to a point crossDistance out along the ray.
                const engine::Transform* origin = hit ? partsHelicopter.shootPoint.Get() : partsHelicopter.gun.Get();
                const Vector3 aimPoint = hit ? hit->point : start + direction * crossDistance;
                const Vector3 from = origin != nullptr ? origin->position() : camera->transform()->position();
                // hit is a local of this block; HeroShootTypes copies it into the launch settings
                // and must not keep the pointer.
                if (drag.FireDue(engine::Time::time(), weaponTemplate->fireRate))
                    HeroShootTypes(aimPoint - from, *weaponTemplate, hit ? &*hit : nullptr);
            }
        }
    } else {
        drag.Release();
        // Slows by a fixed amount per second and stops at 0, so the barrel cannot start turning
        // backwards.
        gunRotSpeed = engine::Mathf::Max(gunRotSpeed - gunSpinDown * engine::Time::deltaTime(), 0.0f);
    }
    drag.Drag();
    if (engine::Transform* follower = helicopterOperatorSecond.Get()) {
        const engine::Vector2 at = drag.touchPositionLerp;
        // Maps the aim to a sway of up to 10 degrees each way, with none at the centre. An aim of
        // (0.75, 0.75) gives 20 * 0.75 - 10 = 5 degrees of yaw and 0.25 * -20 = -5 of pitch.
        follower->SetLocalRotation(engine::Quaternion::Euler(0.0f, 20.0f * at.x - 10.0f, 0.0f) *
                                   engine::Quaternion::Euler((at.y - 0.5f) * -20.0f, 0.0f, 0.0f));
        // Combining yaw and pitch under a tilted parent can leave a roll in world space; it is
        // removed to keep the horizon level.
        const Vector3 euler = follower->eulerAngles();
        follower->SetRotation(engine::Quaternion::Euler(euler.x, euler.y, 0.0f));
    }
}

// Firing

void HelicopterController::HeroShootTypes(Vector3 cameraDirection, const WeaponTemplates::Weapon& weapon,
                                          const engine::RaycastHit* raycastHit) {
    if (GameManager::gameState() != State::InGame) return;
    // Every shot brings the barrel back to full spin; ReadFinger lowers it again once the finger
    // is up.
    gunRotSpeed = gunSpinShot;
    if (engine::ParticleSystem* flash = shootVfx.Get()) flash->Play();
    // One flash and one case per call, however many bullets the loop launches; sound, spread and
    // shake are per bullet.
    if (engine::ParticleSystem* cases = bulletCaseVfx.Get()) cases->Emit(1);
    const engine::Camera* camera = mainCamera.Get();
    const engine::Transform* muzzle = partsHelicopter.shootPoint.Get();
    Hero* hero = Hero::Instance();
    for (int shot = 0; shot < weapon.bulletsNumber; ++shot) {
        const engine::Quaternion rotation = camera != nullptr ? camera->transform()->rotation() : transform()->rotation();
        const Vector3 position = muzzle != nullptr ? muzzle->position() : transform()->position();
        if (engine::AudioSource* sound = Sound(weapon.shootSound, hero != nullptr ? hero->gameObject() : gameObject(), true)) sound->Play();
        // Each bullet draws its own angles, in degrees: rndAngle.y = 2 allows anything from -2 to
        // 2 about the y axis.
        const Vector3 spread{engine::Random::Range(-weapon.rndAngle.x, weapon.rndAngle.x),
                             engine::Random::Range(-weapon.rndAngle.y, weapon.rndAngle.y),
                             engine::Random::Range(-weapon.rndAngle.z, weapon.rndAngle.z)};
        const Vector3 moving = waypointsMove ? UnitOrZero(waypointsMove->MoveDirection()) : Vector3::zero;
        HeroBullet::LaunchSettings settings;
        // Shifts the start sideways with the flight, using just the part of the unit movement that
        // lies along the helicopter's right. Moving at 60 degrees to that axis gives half of
        // shootDelta, and moving straight ahead gives none.
        settings.position = position + Vector3::Project(moving, transform()->right()) * partsHelicopter.shootDelta;
        settings.rotation = rotation;
        // cameraDirection arrives as an unscaled difference of two points, so it is normalized
        // before the spread turns it.
        settings.direction = engine::Quaternion::Euler(spread) * UnitOrZero(cameraDirection);
        if (raycastHit != nullptr) settings.raycastHit = *raycastHit;
        settings.isStandart = true;
        (void)HeroBullet::Launch(weapon, settings);
        ShootShake(weapon);
    }
}

void HelicopterController::ShootShake(const WeaponTemplates::Weapon& weapon) { ShotSequence::ShootShake(weapon); }

// The crash

engine::Transform* HelicopterController::ModelHolder() const { return ChildPath(shakeContainer.Get(), {0}); }

// In the holder, child 0 is the intact model and child 1 the wreck. RestartHelicopter relies on
// this order when it puts in a fresh wreck.
engine::Transform* HelicopterController::CrashModel() const { return ChildPath(ModelHolder(), {1}); }

// Child 0 is the node that carries the crash camera, and child 3 the point it travels to.
engine::Transform* HelicopterController::CrashView(int child) const { return ChildPath(shakeContainer.Get(), {3, 0, child}); }

void HelicopterController::DestroyHeroHelicopter() {
    // A crash already playing is ended first, so two coroutines do not move the same wreck and
    // camera.
    StopCoroutine(crashRoutine_);
    crashRoutine_ = StartCoroutine(DestroyHeroHelicopterCor());
}

engine::Routine HelicopterController::DestroyHeroHelicopterCor() {
    SetBlockContainer(false);
    if (engine::GameObject* cross = aim.Get()) cross->SetActive(false);
    if (engine::Transform* intact = ChildPath(ModelHolder(), {0})) intact->gameObject()->SetActive(false);
    // Held as Refs and looked up again on each pass, because the coroutine spans many frames and
    // these nodes may be destroyed in between.
    const engine::Ref<engine::Transform> crash = CrashModel();
    if (crash) crash->gameObject()->SetActive(true);
    const engine::Ref<engine::Transform> chase = CrashView(0);
    const engine::Ref<engine::Transform> travel = CrashView(3);
    // A seat tween still running would drag the camera to local zero under its new parent, undoing
    // the offset set below.
    seatMove_.Kill();
    if (engine::Camera* camera = mainCamera.Get(); camera != nullptr && chase) {
        camera->transform()->SetParent(chase.Get(), false);
        camera->transform()->SetLocalPosition({0.0f, 0.75f, 0.0f});
        camera->transform()->SetLocalRotation(engine::Quaternion::identity);
    }
    const engine::Ref<engine::Transform> rotor = ChildPath(ChildPath(crash.Get(), {0, 0, 0}), {7});
    // The blast timer runs on the game clock from the defeat.
    const float lostAt = engine::Time::time();
    float fallSpeed = 0.0f;
    bool arrived = false;
    exploded_ = false;
    const Vector3 drift = waypointsMove ? waypointsMove->MoveDirection() : Vector3::zero;
    // Moves the camera node one step and tells whether it has arrived. It also returns true when
    // either node is gone; otherwise the closing wait of this coroutine would not end.
    auto chaseStep = [&] {
        engine::Transform* rig = chase.Get();
        const engine::Transform* point = travel.Get();
        if (rig == nullptr || point == nullptr) return true;
        rig->SetPosition(Vector3::MoveTowards(rig->position(), point->position(), crashCameraSpeed * engine::Time::deltaTime()));
        return (rig->position() - point->position()).sqrMagnitude() < kArrivedSqr;
    };
    // One pass per frame. Nothing in the loop changes fallStage, so the fall lasts until it is set
    // from outside the coroutine.
    while (fallStage == 0) {
        if (!arrived) arrived = chaseStep();
        if (engine::Transform* blades = rotor.Get()) blades->Rotate(Vector3(0.0f, kRotorDegrees, 0.0f));
        const float timer = engine::Time::time() - lostAt;
        if (engine::Transform* rig = chase.Get(); rig != nullptr && crash) rig->LookAt(crash.Get());
        // Until firstBlastSeconds have passed the wreck hangs where it is with its rotor turning;
        // the blast sets exploded_, and that starts the spin and the fall.
        if (!exploded_ && timer >= firstBlastSeconds) FirstBlast(crash.Get());
        if (engine::Transform* model = crash.Get(); model != nullptr && exploded_) {
            model->Rotate(Vector3(0.0f, kCrashSpinDegrees, 0.0f));
            fallSpeed -= kFallAcceleration * engine::Time::deltaTime();
            // The sideways drift grows with the fall. Half a second after the blast fallSpeed is
            // about -2, so the wreck also moves at twice the drift vector's x and z per second.
            const float sideways = engine::Mathf::Abs(fallSpeed);
            model->SetPosition(model->position() + Vector3(drift.x * sideways, fallSpeed, drift.z * sideways) * engine::Time::deltaTime());
        }
        co_await engine::WaitForEndOfFrame{};
    }
    // The impact does not wait for the camera, which finishes its approach afterwards if it is
    // still under way.
    if (crash) Impact(crash.Get());
    while (!chaseStep()) co_await engine::WaitForEndOfFrame{};
}

void HelicopterController::Blast(Vector3 at) {
    if (const engine::Template* boom = engine::Resources::Load<engine::Template>(boomEffect)) {
        // Parented to the level, not to the helicopter, so the effect stays where the blast
        // happened.
        engine::GameObject* effect = engine::Instantiate(*boom, at, engine::Quaternion::identity, LevelContainerNode());
        Destroy(effect, boomSeconds);
    }
    if (engine::AudioSource* sound = Sound(AudioManager::SoundTypes::TankExplosion, gameObject(), true)) sound->Play();
    if (engine::Camera* camera = mainCamera.Get()) {
        // FirstBlast and Impact can follow each other closely, so an earlier shake is ended before
        // the new one starts.
        cameraShake_.Kill();
        cameraShake_ = engine::DOShakeRotation(camera->transform(), 0.5f, 10.0f, 10, 90.0f, true);
    }
}

void HelicopterController::FirstBlast(engine::Transform* crash) {
    // Set first, as the fall loop reads it to run this blast once and to begin the fall.
    exploded_ = true;
    if (crash != nullptr) {
        if (IIdleSoldier* gunner = crash->gameObject()->GetComponentInChildren<IIdleSoldier>(true)) gunner->KillSoldier();
    }
    Blast(transform()->position());
    if (engine::AudioSource* sound = engineSound.Get()) sound->Stop();
    // The falling sound takes over the engineSound slot, which is how Impact's Stop silences it.
    engineSound = Sound(AudioManager::SoundTypes::HelicopterFall, gameObject(), false);
    if (engine::AudioSource* fall = engineSound.Get()) {
        fall->SetTime(0.0f);
        fall->loop = false;
        fall->Play();
    }
}

void HelicopterController::Impact(engine::Transform* crash) {
    engine::GameObject* model = crash->gameObject();
    Blast(crash->position());
    for (engine::BoxCollider* box : model->GetComponentsInChildren<engine::BoxCollider>(true)) {
        // The boxes turn solid before their objects receive rigid bodies, so the debris can
        // collide.
        box->SetIsTrigger(false);
        box->SetEnabled(true);
    }
    // One burnt material serves every renderer of the wreck.
    const engine::Material* look = partsHelicopter.crashMaterial.Get();
    // The first crash builds the burnt material and registers it under this path; later crashes
    // find it there. With neither a registered one nor a crashMaterial to copy, the wreck keeps
    // its own look.
    auto* burnt = static_cast<engine::Material*>(engine::Resources::TryLoad(kCrashMaterialPath));
    if (burnt == nullptr && look != nullptr) {
        auto made = std::make_unique<engine::Material>(*look);
        // The raw pointer is taken before the move, after which Resources owns the material.
        burnt = made.get();
        engine::Resources::Register(kCrashMaterialPath, std::move(made));
    }
    // This node is lifted out while the renderers are gathered, so it keeps its own material. It
    // returns to its parent before the pieces are listed and becomes debris like the others.
    const engine::Ref<engine::Transform> aside = ChildPath(crash, {0, 0, 1});
    engine::Transform* asideParent = aside ? aside->parent() : nullptr;
    if (aside) aside->SetParent(LevelContainerNode());
    const std::vector<engine::MeshRenderer*> renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
    if (burnt != nullptr) {
        for (engine::MeshRenderer* renderer : renderers) {
            const engine::Material* own = renderer->sharedMaterial();
            burnt->SetTexture("_MainTex", own != nullptr ? own->mainTexture() : nullptr);
            burnt->SetTexture("_CrashTex", look != nullptr ? look->GetTexture("_CrashTex") : nullptr);
            renderer->SetSharedMaterial(burnt);
        }
    }
    if (aside) aside->SetParent(asideParent);
    // Looked up before the pieces are moved out, because moving them shifts the child indices that
    // the path depends on.
    const engine::Ref<engine::Transform> fuselage = ChildPath(crash, {0, 0, 0, 0});
    LevelContainer* container = LevelContainer::Instance();
    engine::Transform* parts = container != nullptr && container->PartsContainer() != nullptr ? container->PartsContainer()->transform()
                                                                                               : LevelContainerNode();
    // The whole list is gathered before anything moves, since the loop below takes the hierarchy
    // apart.
    std::vector<engine::Ref<engine::GameObject>> pieces;
    for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true)) pieces.emplace_back(renderer->gameObject());
    for (const engine::Ref<engine::GameObject>& ref : pieces) {
        engine::GameObject* piece = ref.Get();
        if (piece == nullptr) continue;
        if (piece->GetComponent<engine::BoxCollider>() == nullptr) piece->AddComponent<engine::BoxCollider>();
        auto* body = piece->GetComponent<engine::Rigidbody>();
        if (body == nullptr) body = piece->AddComponent<engine::Rigidbody>();
        LevelContainer::partsList.push_back({piece, engine::Time::time()});
        body->SetMass(kDebrisMass);
        // Once under the parts container, the debris is no longer below the wreck and stays when
        // RestartHelicopter destroys that.
        piece->transform()->SetParent(parts);
    }
    if (engine::Transform* body = fuselage.Get()) {
        engine::GameObject* hull = body->gameObject();
        auto* option = hull->GetComponent<engine::ExploderOption>();
        if (option == nullptr) option = hull->AddComponent<engine::ExploderOption>();
        option->noForce = true;
        option->crossSectionUV = {0.98f, 0.98f, 0.981f, 0.981f};
        option->fragmentMass = kDebrisMass;
        if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) (void)exploder->ExplodeObject(hull);
        // The hull disappears even when there is no exploder to break it up.
        hull->SetActive(false);
    }
    // The centre is passed by value, two units below the wreck, so the push comes from underneath.
    StartCoroutine(LateExplosion(crash->position() + Vector3(0.0f, -2.0f, 0.0f)));
    if (engine::AudioSource* sound = engineSound.Get()) sound->Stop();
}

engine::Routine HelicopterController::LateExplosion(Vector3 centre) {
    // The bodies were added in this same frame; waiting for the physics step lets them take part
    // before the sphere is queried.
    co_await engine::WaitForFixedUpdate{};
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, kLateBlastReach)) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (body == nullptr || LevelContainer::IsRecentlyPushed(body)) continue;
        body->AddExplosionForce(kLateBlastForce, centre, kLateBlastRadius, 1.0f);
    }
}

// The continue

void HelicopterController::RestartHelicopter() {
    // Has to come before fallStage goes back to 0, or a fall loop still waiting would read 0 and
    // carry on.
    StopCoroutine(crashRoutine_);
    if (Hero* hero = Hero::Instance()) hero->UpdateCurrentHelicopter();
    SetBlockContainer(true);
    fallStage = 0;
    exploded_ = false;
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateHealthBar();
    if (engine::GameObject* cross = aim.Get()) cross->SetActive(true);
    engine::Transform* holder = ModelHolder();
    if (engine::Transform* intact = ChildPath(holder, {0})) intact->gameObject()->SetActive(true);
    // Taken before the fresh model is added, because CrashModel goes by index and the old wreck
    // must be the one destroyed.
    engine::Transform* wreck = CrashModel();
    if (wreck != nullptr) wreck->gameObject()->SetActive(false);
    // Undoes the crash view: the camera leaves the chase node and sits at the origin of its seat
    // again.
    if (engine::Camera* camera = mainCamera.Get(); camera != nullptr && helicopterOperatorTh) {
        camera->transform()->SetParent(helicopterOperatorTh.Get(), false);
        camera->transform()->SetLocalPosition(Vector3::zero);
        camera->transform()->SetLocalRotation(engine::Quaternion::identity);
    }
    if (wreck != nullptr) Destroy(wreck->gameObject());
    if (const engine::Template* fresh = partsHelicopter.helicopterPrefab.Get(); fresh != nullptr && holder != nullptr) {
        // Added as the holder's last child, so it takes the wreck's index once the old one is
        // gone.
        engine::GameObject* model = engine::Instantiate(*fresh, holder);
        model->transform()->SetLocalPosition(Vector3::zero);
        model->transform()->SetLocalRotation(engine::Quaternion::identity);
        // Kept hidden until the next crash, when DestroyHeroHelicopterCor swaps it for the intact
        // model.
        model->SetActive(false);
    }
    // The falling sound stopped at the impact; the engine runs again.
    engineSound = Sound(AudioManager::SoundTypes::HeroHelicopterEngine, gameObject(), false);
    if (engine::AudioSource* sound = engineSound.Get()) sound->Play();
}
