/*
 * Flies one drone from its hover to its explosion, driven by a state that Update switches on. Init
 * starts the launch: LaunchCovered moves the view into the drone and sets it Moving, while the
 * LaunchSteps routine unlocks the steering on its own clock. In flight, Move runs before
 * CollisionCheck, which sweeps from oldPos to the new position, and CheckPosInZone may then start
 * the noise countdown. A contact and the countdown's end both set Dead and finish in
 * DroneExplosion, which gives the view back and destroys the object.
 */
#include "game/hero/vehicles/FPVDrone.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/tween/Tweens.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/Fade.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/DroneZone.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/camera/FishEyeImage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/camera/PostprocessingBehSingleCamera.h"
#include "game/hero/shots/ShotImpact.h"
#include "game/hero/shots/WallDemolition.h"

namespace {

using engine::Vector3;
using GameState = GameManager::GameState;

constexpr const char* kDebrisTag = "BrknParts";
constexpr float bladeDegreesPerFrame = 40.0f;
constexpr float turnToViewRate = 2.0f;      // of the frame time, towards the player's view
constexpr float hoverReachedDistance = 0.05f;
constexpr float hoverRadius = 0.3f;
constexpr float hoverSpeed = 0.5f;          // units/s
constexpr float canvasScale = 0.6f;         // the drone's own canvas, and on PowerVR GPUs:
constexpr float canvasScalePowerVR = 0.3f;

// Prefers the rig's camera and falls back to the engine's main one. The result is null when
// neither exists, so callers have to check it.
engine::Camera* MainCamera() {
    const CameraController* rig = CameraController::Instance();
    engine::Camera* camera = rig != nullptr ? rig->mainCamera.Get() : nullptr;
    return camera != nullptr ? camera : engine::Camera::main();
}

bool IsPowerVR() {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->IsPowerVRGpu();
}

// A touch can still be listed in the frame it ends, so a list with entries does not by itself mean
// that a finger is held.
bool IsFingerDown() {
    const auto& touches = engine::Input::touches();
    return std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    });
}

// The tag may sit on the collider's own object or on the one the hit's transform names, so either
// match counts.
bool IsDebris(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    if (collider != nullptr && collider->gameObject()->CompareTag(kDebrisTag)) return true;
    const engine::Transform* touched = hit.transform();
    return touched != nullptr && touched->gameObject()->CompareTag(kDebrisTag);
}

// Where the HUD's crosshair is on the screen; the screen's centre without one.
engine::Vector2 CrosshairOnScreen() {
    const ILevelHud* hud = ILevelHud::Current();
    const engine::GameObject* cross = hud != nullptr ? hud->Cross() : nullptr;
    if (cross == nullptr) return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, cross->transform()->position());
}

void SetCameraShown(engine::Camera* camera, bool shown) {
    if (camera != nullptr) camera->SetEnabled(shown);
}

} // namespace

void FPVDrone::SetPostprocessingBeh(PostprocessingBehSingleCamera* pass) { postprocessingBeh = pass; }

PostprocessingBehSingleCamera* FPVDrone::PostprocessingBeh() const { return postprocessingBeh.Get(); }

// Lifecycle

void FPVDrone::Start() {
    const engine::GameObject* holder = camContainer.Get();
    if (holder != nullptr && !holder->children().empty())
        droneCamera = holder->children().front()->GetComponent<engine::Camera>();
    // Gives the first sweep a valid start; LaunchCovered sets it again when the flight begins.
    oldPos = transform()->position();
    layerMask = GameLayers::ShotLayers();
    const Hero* hero = Hero::Instance();
    // Rounds to the nearest whole number with halves going to the even one under the default
    // rounding mode, so 12.5 becomes 12 and 13.5 becomes 14.
    damage = hero != nullptr ? static_cast<int>(std::nearbyint(hero->damage)) : 0;
    speed = hero != nullptr ? static_cast<float>(hero->DroneSpeed()) : speed;
    if (AudioManager* audio = AudioManager::Instance()) {
        engineSound = audio->GetAudioSourceByType(AudioManager::SoundTypes::DroneEngine, gameObject(), false);
        if (engine::AudioSource* sound = engineSound.Get()) {
            const engine::AudioClip* clip = sound->clip.Get();
            // A random starting point in the loop keeps several drones' engines from sounding in
            // unison.
            if (clip != nullptr) sound->SetTime(engine::Random::Range(0.0f, clip->length()));
            sound->loop = true;
            sound->Play();
        }
    }
    if (auto* scaler = gameObject()->GetComponentInChildren<engine::CanvasScaler>(true))
        scaler->referenceResolution = scaler->referenceResolution * (IsPowerVR() ? canvasScalePowerVR : canvasScale);
}

void FPVDrone::OnDestroy() {
    // Both tweens act on this drone, so they end with it.
    launchMove.Kill();
    noiseCountdown.Kill();
}

void FPVDrone::Update() {
    switch (droneState) {
    // A dead drone neither moves nor sweeps, so it cannot explode a second time.
    case State::Dead:
    case State::Prepear:
        return;
    case State::Idle:
        RoteteToCameraDir();
        IdleMovement();
        RotateBlades();
        return;
    case State::Moving:
    case State::MovingOutOfZone:
        Move();
        CollisionCheck();
        // The state is read again because CollisionCheck may just have blown the drone up. A drone
        // already out of the zone is skipped too, which keeps its countdown from starting twice.
        if (droneState == State::Moving) CheckPosInZone();
        return;
    }
}

// On the stand

void FPVDrone::RoteteToCameraDir() {
    const engine::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    const engine::Quaternion view = engine::Quaternion::LookRotation(camera->transform()->forward(), Vector3::up);
    // The step is a share of the angle left, not a fixed speed: at 0.02 s a frame it covers 4
    // percent, so the turn slows as it nears the view.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), view, turnToViewRate * engine::Time::deltaTime()));
    const Vector3 local = transform()->localEulerAngles();
    // Dropping the local pitch keeps the drone level on its stand even when the player looks up or
    // down.
    transform()->SetLocalEulerAngles(Vector3(0.0f, local.y, local.z));
}

// randomDirection trails the offset to the goal, which bends the path smoothly. Its length also
// serves as the arrival test: below 0.05 a new goal is drawn within 0.3 units of the parent's
// origin, and that frame moves nothing.
void FPVDrone::IdleMovement() {
    const Vector3 toGoal = randomPoint - transform()->localPosition();
    randomDirection = Vector3::Slerp(randomDirection, toGoal, engine::Time::deltaTime());
    if (randomDirection.magnitude() < hoverReachedDistance) {
        randomPoint = engine::Random::insideUnitSphere() * hoverRadius;
        return;
    }
    transform()->SetLocalPosition(transform()->localPosition() + randomDirection.normalized() * hoverSpeed * engine::Time::deltaTime());
}

void FPVDrone::RotateBlades() {
    for (const auto& blade : blades) {
        if (engine::GameObject* rotor = blade.Get()) rotor->transform()->Rotate(Vector3(0.0f, bladeDegreesPerFrame, 0.0f), engine::Space::Self);
    }
}

// The launch

void FPVDrone::Init() {
    engine::Camera* camera = MainCamera();
    // Leaves the stand before the target is worked out, so the stand no longer carries the drone
    // during its flight.
    if (LevelContainer* container = LevelContainer::Instance()) transform()->SetParent(container->transform(), true);
    // With no camera there is nothing to glide towards, so the drone takes over at once.
    // LaunchSteps must still run, since it sets isInit and without that the finger would not
    // steer.
    if (camera == nullptr) {
        LaunchCovered(Vector3::zero);
        StartCoroutine(LaunchSteps());
        return;
    }
    engine::Transform* view = camera->transform();
    const Vector3 home = view->position();
    const Vector3 offset = transform()->position() - home;
    // Projects the drone onto the camera's line of sight: with the camera at the origin looking
    // along z, a drone at (1, -1, 3) heads for (0, 0, 3). The camera glides to the same point, so
    // the two meet.
    const Vector3 target = home + view->forward() * Vector3::Dot(offset, view->forward());
    launchMove.Kill();
    launchMove = engine::DOMove(transform(), target, launchMoveSeconds).SetLink(gameObject());
    (void)engine::DOMove(view, target, launchMoveSeconds).SetEase(engine::Ease::Linear);
    // The fade may call back after the drone is gone, so the callback holds a reference it can
    // test instead of a bare pointer.
    const engine::Ref<FPVDrone> self(this);
    auto covered = [self, home] {
        if (FPVDrone* drone = self.Get()) drone->LaunchCovered(home);
    };
    if (Fade* fade = Fade::Instance()) fade->CameraFadeIn(covered);
    else covered();
    // The routine's waits count from here, not from the moment the screen is covered.
    StartCoroutine(LaunchSteps());
}

// The screen is covered: the player's eyes move into the drone.
void FPVDrone::LaunchCovered(Vector3 mainCameraHome) {
    engine::Camera* camera = MainCamera();
    if (camera != nullptr) {
        // The aim must be taken before the player's camera is sent home below, because the ray
        // starts from where that camera is now.
        const engine::Ray ray = camera->ScreenPointToRay(CrosshairOnScreen());
        transform()->LookAt(ray.GetPoint(aimDistance));
    }
    if (engine::Camera* own = droneCamera.Get()) {
        // The copy comes first so that the drone's own field of view is not overwritten by the
        // player's.
        if (camera != nullptr) own->CopyFrom(*camera);
        own->fieldOfView = fov;
    }
    if (FPVDroneController* controller = FPVDroneController::Instance()) controller->SetAudioListnerState(false);
    SetCameraShown(camera, false);
    SetCameraShown(droneCamera.Get(), true);
    // Undoes the launch glide while this camera is switched off, so DroneExplosion can show it
    // again from its old place.
    if (camera != nullptr) camera->transform()->SetPosition(mainCameraHome);
    droneState = State::Prepear;
    touch = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeSnapShot(AudioManager::AudioSnapShots::Drone);
    if (Fade* fade = Fade::Instance()) fade->CameraFadeOut();
    droneState = State::Moving;
    // The flight's first sweep starts where the flight starts: from where the drone was made, the
    // stand carried it up from below the ground and the launch moved it onto the player's line,
    // and a sweep along that way would blow it up on the ground it rose through.
    oldPos = transform()->position();
    // Lines the camera up with the drone's forward, whatever rotation it had before.
    if (engine::Camera* own = droneCamera.Get()) own->transform()->SetLocalRotation(engine::Quaternion::identity);
}

engine::Routine FPVDrone::LaunchSteps() {
    co_await engine::WaitForSeconds{hideBodySeconds};
    const auto& children = gameObject()->children();
    if (!children.empty()) children.front()->SetActive(false);
    co_await engine::WaitForSeconds{steerAfterSeconds};
    // The two waits add up, so the finger steers about 0.33 s after Init.
    isInit = true;
    // Leaving zero also switches on the heading limit in CheckPosInZone.
    startDirection = transform()->forward();
}

// Flight

void FPVDrone::Move() {
    const float dt = engine::Time::deltaTime();
    // The position uses the speed reached in the previous frame; the new speed counts from the
    // next one.
    transform()->SetPosition(transform()->position() + transform()->forward() * currentSpeed * dt);
    // Stops exactly at the cruising speed without overshooting, and also slows a drone that is
    // faster: from 5 to 8 units/s at an acceleration of 6 takes half a second.
    currentSpeed = engine::Mathf::MoveTowards(currentSpeed, speed, acceleration * dt);
    const ILevelHud* hud = ILevelHud::Current();
    const bool optionsOpen = hud != nullptr && hud->IsOptionsOn();
    const GameState state = GameManager::gameState();
    const bool fighting = state == GameState::InGame || state == GameState::Lobby || state == GameState::PreWin;
    if (IsFingerDown() && isInit && !optionsOpen && fighting) {
        const auto& touches = engine::Input::touches();
        // At least 1, so a zero or negative setting cannot divide by zero or reverse the drag. A
        // divider of 2 halves the effect of the finger's travel.
        const float divider = static_cast<float>(std::max(resolutionDivider, 1));
        auto viewport = [divider](engine::Vector2 screen) {
            return engine::Vector2(screen.x / static_cast<float>(engine::Screen::width()),
                                   screen.y / static_cast<float>(engine::Screen::height())) / divider;
        };
        bool steer = true;
        if (!touch) {
            if (!touches.empty()) {
                touchStartPosition = viewport(touches.front().position);
                fingerId = touches.front().fingerId;
                touch = true;
            }
            // The drag's first frame starts and ends at the same point, so touching the screen
            // does not turn the drone.
            touchLastEndPos = touchStartPosition;
            steer = !touches.empty();
        }
        if (steer) {
            touchEndPosition = viewport(touches.front().position);
            // Another finger came first: this frame steers nothing and the roll holds.
            if (touches.front().fingerId != fingerId) return;
            Steer();
        }
    } else {
        // Lifting the finger, opening the options or leaving the fight ends the drag, so the next
        // touch starts afresh instead of turning the drone by the gap between the two.
        touch = false;
    }
    // Runs with or without a finger, which is what brings the camera back to level after the drag.
    Roll();
}

void FPVDrone::Steer() {
    const engine::Vector2 delta = touchEndPosition - touchLastEndPos;
    touchLastEndPos = touchEndPosition;
    // Travel is a fraction of the viewport: 0.1 of its width at a sensitivity of 40 yaws by 4
    // degrees, before any divider. The turn is about the drone's own axes.
    transform()->Rotate(Vector3(-delta.y * rotationSensY, delta.x * rotationSensX, 0.0f), engine::Space::Self);
    const Vector3 euler = transform()->eulerAngles();
    // Pitching and yawing about its own axes would gradually build up roll in the drone, so roll
    // is cleared here and the horizon stays level.
    transform()->SetEulerAngles(Vector3(euler.x, euler.y, 0.0f));
    droneTiltZ -= delta.x * tiltPower;
}

void FPVDrone::Roll() {
    // The clamp matters on long frames: with a return power of 4, 0.02 s removes 8 percent of the
    // tilt, while 0.5 s would give 2 and swing past level if it were not held at 1.
    droneTiltZ = engine::Mathf::Lerp(droneTiltZ, 0.0f, engine::Mathf::Clamp01(engine::Time::deltaTime() * tiltReturnPower));
    droneTiltZ = engine::Mathf::Clamp(droneTiltZ, -maxTiltAngle, maxTiltAngle);
    // Only the camera's holder rolls. The drone itself stays upright, so the tilt changes neither
    // its flight nor the axes it steers by.
    if (engine::GameObject* holder = camContainer.Get()) holder->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, droneTiltZ));
}

// Contact

void FPVDrone::CollisionCheck() {
    const Vector3 position = transform()->position();
    const Vector3 moved = position - oldPos;
    const float distance = moved.magnitude();
    if (distance <= 0.0f) return;
    // Sweeping the whole stretch since oldPos keeps a fast drone from passing through a thin wall
    // between two frames. The early return above protects the division when the drone has not
    // moved.
    std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(oldPos, sweepRadius, moved / distance, distance, layerMask);
    if (hits.empty()) {
        oldPos = position;
        return;
    }
    // The hits are not relied on to arrive in order, and the search below needs the nearest first.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // Debris is flown through, but it must not hide a wall or an enemy behind it: the first hit
    // that is not debris counts. The next sweep starts again from before the debris.
    const auto solid = std::find_if(hits.begin(), hits.end(), [](const engine::RaycastHit& hit) { return !IsDebris(hit); });
    if (solid == hits.end()) return;
    Blast(*solid);
}

void FPVDrone::Blast(const engine::RaycastHit& hit) {
    // Set before anything else, so a noise countdown still running finds the drone dead and does
    // not explode it again.
    droneState = State::Dead;
    const Hero* hero = Hero::Instance();
    Shake(hero != nullptr ? Vector3::Distance(hit.point, hero->transform()->position()) : 0.0f);
    SpawnBoom();
    ShotImpact impact(hit, {false, transform()->forward()});
    impact.Direct(damage);
    // The direct hit has already used the full value; halving the field earlier would weaken it
    // too.
    damage = Damage::Half(damage);
    impact.Area(hit.point, blastRadius, damage);
    DroneExplosion();
}

void FPVDrone::ImpactHit(const engine::RaycastHit& hit) {
    engine::Collider* collider = hit.collider.Get();
    // A hit without a collider, or on something that is no demolition piece, breaks nothing. The
    // blow names no radius, so the default of 1 unit applies.
    engine::DemolitionRigid* piece = collider != nullptr ? WallDemolition::PieceOf(*collider) : nullptr;
    if (piece != nullptr) WallDemolition::ImpactHit(*piece, hit, {hit.point, transform()->forward(), true});
}

void FPVDrone::Shake(float distanceToHero) const {
    CamShake* shake = CamShake::Instance();
    if (shake == nullptr) return;
    // The roll weakens with distance: 4 at the hero, 2.25 at 50 units and 0.5 from 100 units on.
    // Callers pass 0 when there is no hero, which gives the strongest shake.
    const float roll = 4.0f - 3.5f * std::min(0.01f * distanceToHero, 1.0f);
    shake->ShakeShoot(Vector3::zero, Vector3::zero, Vector3::zero, Vector3(0.0f, 0.0f, roll), Vector3(0.0f, 0.0f, 15.0f),
                      Vector3(0.0f, 0.0f, 0.3f), true);
}

void FPVDrone::SpawnBoom() const {
    const engine::Template* boom = engine::Resources::Load<engine::Template>(boomEffect);
    if (boom == nullptr) return;
    const LevelContainer* container = LevelContainer::Instance();
    engine::Transform* parent = container != nullptr ? container->transform() : nullptr;
    engine::GameObject* effect = engine::Instantiate(*boom, transform()->position(), engine::Quaternion::identity, parent);
    // Multiplies the effect's own scale, so a template scaled to 2 ends up at 1.44.
    effect->transform()->SetLocalScale(effect->transform()->localScale() * boomScale);
    // The effect is not a child of the drone, so it plays on after the drone is destroyed and
    // needs its own timed removal.
    Destroy(effect, boomSeconds);
}

// The zone

void FPVDrone::CheckPosInZone() {
    // A zero start direction means the launch steps are not over, so the heading is not judged
    // yet. In a level without a zone the heading is the only limit.
    const bool turnedAway = startDirection != Vector3::zero && Vector3::Angle(transform()->forward(), startDirection) > maxHeadingDegrees;
    const DroneZone* zone = DroneZone::Instance();
    const bool outside = zone != nullptr && !zone->Contains(transform()->position());
    if (!turnedAway && !outside) return;
    // There is no way back to Moving: a drone that returns to the zone still blows up when the
    // countdown ends, unless it hits something first.
    droneState = State::MovingOutOfZone;
    noiseLevel = 0.0f;
    // The tween's functions may outlive the drone, so each of them tests this reference before
    // using it.
    const engine::Ref<FPVDrone> self(this);
    noiseCountdown = engine::Tweens::To([self] { return self.Get() != nullptr ? self.Get()->noiseLevel : 0.0f; },
                                        [self](float value) {
                                            FPVDrone* drone = self.Get();
                                            if (drone == nullptr) return;
                                            drone->noiseLevel = value;
                                            PostprocessingBehSingleCamera* pass = drone->PostprocessingBeh();
                                            if (pass != nullptr && !IsPowerVR()) pass->SetInterferencePower(value);
                                            // The factors pile up with every step: noise values of
                                            // 0.1 and then 0.2 leave 0.9 × 0.8 = 0.72 of the
                                            // sensitivity, so steering fades faster than the noise
                                            // rises.
                                            drone->rotationSensX *= 1.0f - value;
                                            drone->rotationSensY *= 1.0f - value;
                                        },
                                        noiseMaxLevel, noiseTimer)
                         .SetLink(gameObject())
                         .OnComplete([self] {
                             if (FPVDrone* drone = self.Get()) drone->NoiseCountdownEnded();
                         });
}

void FPVDrone::NoiseCountdownEnded() {
    // A contact during the countdown has already set off the explosion.
    if (droneState == State::Dead) return;
    droneState = State::Dead;
    const Hero* hero = Hero::Instance();
    Shake(hero != nullptr ? Vector3::Distance(transform()->position(), hero->transform()->position()) : 0.0f);
    SpawnBoom();
    DroneExplosion();
}

void FPVDrone::DroneExplosion() {
    // Reverses the camera switch made in LaunchCovered.
    SetCameraShown(MainCamera(), true);
    SetCameraShown(droneCamera.Get(), false);
    if (FishEyeImage* overlay = FishEyeImage::Instance()) overlay->SetStateRawImage(false);
    FPVDroneController* controller = FPVDroneController::Instance();
    if (controller != nullptr) controller->AddDrone();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ChangeSnapShot(AudioManager::AudioSnapShots::Standart);
        // The sound belongs to the controller's object because the drone, destroyed below, would
        // cut it short. Without a controller no explosion sound is played.
        engine::GameObject* owner = controller != nullptr ? controller->gameObject() : nullptr;
        if (owner != nullptr) {
            if (engine::AudioSource* sound = audio->GetAudioSourceByType(AudioManager::SoundTypes::TankExplosion, owner, true))
                sound->Play();
        }
    }
    Destroy(gameObject());
}
