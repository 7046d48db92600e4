/*
 * Turns one finger's touches into aiming, peeking out of cover and firing. In each frame that
 * Update does not leave early, TrackFinger turns the drag into a target rotation, SmoothOperator
 * eases the operator node towards it, and in tank mode Triggers acts on a finger that is no longer
 * down. The steps share cameraState and touch: MoveToShootPos starts from idle, the end of its
 * zoom sets aiming, and a lift then leads to Shoot, or back into cover if the zoom was still
 * running. Shoot first offers the shot to the kill camera through TryKillShot, then starts the
 * volley coroutine. Slides and zooms are tweens, and each new one kills its predecessor.
 */
#include "game/hero/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Singleton.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/level/IRobotHealth.h"
#include "game/core/level/LevelFlow.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/camera/BulletCamera.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/ShotSequence.h"

namespace {

using State = GameManager::GameState;
using States = CameraController::CameraStates;

// Screen pixels become fractions of the screen, so a drag turns the view equally far at any
// resolution: x = 540 on a 1080 wide screen gives 0.5.
engine::Vector2 ViewportOf(engine::Vector2 screen) {
    return {screen.x / static_cast<float>(engine::Screen::width()), screen.y / static_cast<float>(engine::Screen::height())};
}

// Degrees in [0, 360).
float Wrap360(float angle) {
    // fmod keeps the sign of its input, so a negative angle needs one more turn: -30 stays -30
    // here and becomes 330 below.
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.Get()) s->Play();
}

void StopIfPlaying(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.Get();
    if (s != nullptr && s->isPlaying()) s->Stop();
}

// Gives null when there is no audio manager or owner; Play and StopIfPlaying accept such an empty
// source and do nothing.
engine::AudioSource* KeptSound(AudioManager::SoundTypes type, engine::GameObject* owner) {
    AudioManager* audio = AudioManager::Instance();
    return audio != nullptr && owner != nullptr ? audio->GetAudioSourceByType(type, owner, false) : nullptr;
}

// The kill camera only takes the shot at the level's last enemy, which must be a tank.
bool IsLastTankStanding() {
    if (GameManager::tanks().size() != 1 || !GameManager::soldiers().empty() || !GameManager::airEnemies().empty() ||
        !GameManager::jeeps().empty())
        return false;
    // With no robot listed the tank is the last enemy. Otherwise only the first robot in the list
    // is looked at, and one that is gone, has no health component or has no health left does not
    // count as standing.
    if (GameManager::robot().empty()) return true;
    const engine::GameObject* robot = GameManager::robot().front().Get();
    const IRobotHealth* health = robot != nullptr ? robot->GetComponent<IRobotHealth>() : nullptr;
    return health == nullptr || health->Health() <= 0.0f;
}

} // namespace

CameraController* CameraController::Instance() {
    // The singleton is registered under the interface IAimingCamera, so the cast gives null both
    // when nothing is registered and when another kind of camera is.
    return dynamic_cast<CameraController*>(engine::Singleton<IAimingCamera>::Get());
}

// A touch is still listed in the frame it ends or is cancelled, so a non-empty list alone does not
// mean that a finger is down.
bool CameraController::IsFingerDown() {
    const auto& touches = engine::Input::touches();
    return std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    });
}

void CameraController::SetExitButton(bool state) {
    if (ILevelHud* hud = ILevelHud::Current()) hud->SetExitButtonState(state);
}

// Lifecycle

void CameraController::Awake() { engine::Singleton<IAimingCamera>::ClaimForScene(*this); }

void CameraController::Start() {
    cameraState = States::idle;
    if (Hero* hero = Hero::Instance()) {
        startAimSound = KeptSound(AudioManager::SoundTypes::HeroStartAim, hero->gameObject());
        endAimSound = KeptSound(AudioManager::SoundTypes::HeroEndAim, hero->gameObject());
    }
    const auto& children = gameObject()->children();
    operatorObj = children.empty() ? nullptr : children.front().get();
    // The target starts at the operator's present rotation; otherwise SmoothOperator would turn
    // the view before the first drag.
    if (const engine::GameObject* op = operatorObj.Get()) lerpOperator = op->transform()->localRotation();
    const engine::Camera* camera = mainCamera.Get();
    // The camera's own field of view replaces the scene value. This must come before fovIn is
    // derived from fovOut below.
    if (camera != nullptr) fovOut = camera->fieldOfView;
    fovHelper = engine::GameObject::Find("FovHelper");
    if (const engine::GameObject* helper = fovHelper.Get(); helper != nullptr && camera != nullptr) {
        const float distance = engine::Vector3::Distance(camera->transform()->position(), helper->transform()->position());
        // The nearer the helper, the wider the aiming view: with fovOut 60, fovCorrector 2.27 and
        // a distance of 20 this gives 60 / 20 * 5 * 2.27 = 34.05 degrees. At distance 0 the
        // scene's fovIn is kept, which avoids a division by zero.
        if (distance > 0.0f) fovIn = fovOut / distance * 5.0f * fovCorrector;
    }
    const Hero* hero = Hero::Instance();
    if (hero != nullptr && hero->GameType() == Hero::GameTypes::FPVDrone) isInCover = true;
}

void CameraController::OnEnable() {
    // The handler holds a Ref instead of the bare pointer, so it can tell when the rig is gone.
    winPause = engine::ScopedSubscription(LevelFlow::WinPauseStarted(), [self = engine::Ref<CameraController>(this)] {
        // Only the tank, seen through a rig that has its camera, goes back into cover at the win.
        CameraController* rig = self.Get();
        if (rig != nullptr && rig->mainCamera && ILevelHero::IsTankLevel()) rig->MoveToCoverSlowMo();
    });
}

void CameraController::OnDisable() { winPause.Reset(); }

void CameraController::OnDestroy() { engine::Singleton<IAimingCamera>::Release(*this); }

// Every frame

void CameraController::Update() {
    const Hero* hero = Hero::Instance();
    // Without a hero the rig behaves as in tank mode.
    const Hero::GameTypes mode = hero != nullptr ? hero->GameType() : Hero::GameTypes::Tank;
    if (mode == Hero::GameTypes::Helicopter || mode == Hero::GameTypes::Plane) return;
    // While a drone arrives or flies, the player looks through it, not around the stand.
    if (const FPVDroneController* drones = FPVDroneController::Instance();
        mode == Hero::GameTypes::FPVDrone && drones != nullptr && drones->ControllerStates() == FPVDroneController::DroneControllerStates::Wait)
        return;
    // TrackFinger runs first because Triggers reads the touch flag it sets for this frame.
    if (!TrackFinger()) return;
    SmoothOperator();
    if (mode == Hero::GameTypes::Tank) Triggers();
}

// Returns true even when no finger is down, so that smoothing goes on and Triggers can react to
// the lift. Only a change of finger returns false.
bool CameraController::TrackFinger() {
    const ILevelHud* hud = ILevelHud::Current();
    const bool optionsOpen = hud != nullptr && hud->IsOptionsOn();
    const State state = GameManager::gameState();
    // All these cases end the drag in the same way: touch becomes false, which is what Triggers
    // takes for a lifted finger.
    if (!IsFingerDown() || optionsOpen || isSlowMo || (state != State::InGame && state != State::Lobby && state != State::PreWin)) {
        touch = false;
        return true;
    }
    const auto& touches = engine::Input::touches();
    if (!touch) {
        const Hero* hero = Hero::Instance();
        // The drone mode has no peek whose zoom would set aiming, so the touch itself does.
        if (hero != nullptr && hero->GameType() == Hero::GameTypes::FPVDrone) cameraState = States::aiming;
        // The drag is measured from where the operator stands now, not from the old target, so a
        // touch during smoothing continues from the view on screen.
        if (const engine::GameObject* op = operatorObj.Get()) cameraStartRot = op->transform()->localEulerAngles();
        if (touches.empty()) return true;
        touchStartPosition = ViewportOf(touches.front().position);
        fingerId = touches.front().fingerId;
        touch = true;
    }
    if (touches.empty()) return true;
    touchEndPosition = ViewportOf(touches.front().position);
    if (touches.front().fingerId != fingerId) {
        // Another finger took the first one's place: the drag it started no longer holds.
        MoveToCover();
        // The next frame then starts a fresh drag with the new finger and its own start position.
        touch = false;
        return false;
    }
    // Offsets count from the start of the drag, not from the last frame. At cameraSpeed 80, a
    // quarter of the screen's width turns 20 degrees, and a rise of 0.1 in y gives a pitch of -8,
    // which looks up.
    const float yaw = (touchEndPosition.x - touchStartPosition.x) * cameraSpeed;
    const float pitch = -(touchEndPosition.y - touchStartPosition.y) * cameraSpeed;
    lerpOperator = engine::Quaternion::Euler(cameraStartRot.x + pitch, cameraStartRot.y + yaw, 0.0f);
    // Only the target is clamped, not the finger's offset. From yaw 0 at speed 80, a drag of 0.5
    // asks for 40 degrees and stops at the limit of 32; the view turns back only once the offset
    // falls below 0.4.
    CameraLimits();
    return true;
}

// Measured in the operator's own frame, so a rig that stands turned in the level aims alike.
void CameraController::SmoothOperator() {
    engine::GameObject* op = operatorObj.Get();
    if (op == nullptr) return;
    engine::Transform* node = op->transform();
    const engine::Vector3 current = node->localRotation() * engine::Vector3::forward;
    const engine::Vector3 aimed = lerpOperator * engine::Vector3::forward;
    // A vector of almost no length has no direction to measure an angle from, so the angle counts
    // as 0 and the plain smoothing speed applies.
    const bool degenerate = current.sqrMagnitude() < 1e-10f || aimed.sqrMagnitude() < 1e-10f;
    const float angle = degenerate ? 0.0f : engine::Vector3::Angle(current, aimed);
    const float t = SmoothingFactor(engine::Time::deltaTime(), adjustSpeed, angle);
    node->SetLocalRotation(engine::Quaternion::Lerp(node->localRotation(), lerpOperator, t));
}

// Up to 5 degrees away the factor depends on time alone; beyond that it grows with the angle, so
// large turns catch up faster. With deltaTime 0.02 and adjustSpeed 15, 5 degrees give 0.3, 10
// degrees 0.6, and 20 degrees 1.2, clamped to 1, which reaches the aim in one frame.
float CameraController::SmoothingFactor(float deltaTime, float adjustSpeed, float angleDegrees) {
    return engine::Mathf::Clamp01(deltaTime * adjustSpeed * std::max(angleDegrees / 5.0f, 1.0f));
}

void CameraController::Triggers() {
    const State state = GameManager::gameState();
    if (state != State::InGame && state != State::Lobby) return;
    if (touch) return;
    if (cameraState == States::aiming) Shoot();
    else if (cameraState == States::runningToAim) MoveToCover(); // lifted before the peek was done
}

void CameraController::CameraLimits() {
    const engine::Vector3 euler = lerpOperator.eulerAngles();
    // Angles must be signed before clamping: 350 becomes -10 and stays within the limits, while
    // unfolded it would be clamped to 65. Wrap360 comes first because WrapAngle only folds values
    // above 180.
    const float pitch = engine::Mathf::Clamp(WrapAngle(Wrap360(euler.x)), _limitAngleYMinus, _limitAngleYPlus);
    const float yaw = engine::Mathf::Clamp(WrapAngle(Wrap360(euler.y)), _limitAngleXMinus, _limitAngleXPlus);
    lerpOperator = engine::Quaternion::Euler(pitch, yaw, 0.0f);
}

float CameraController::WrapAngle(float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

// Peeking out and going back

void CameraController::MoveToShootPos() {
    // Requiring idle keeps a second press from restarting the peek while the tank is out or on its
    // way.
    if (GameManager::gameState() == State::PreWin || cameraState != States::idle || isReloading) return;
    cameraSpeed = peekDragSpeed;
    Play(startAimSound);
    StopIfPlaying(endAimSound);
    ILevelHud* hud = ILevelHud::Current();
    // Runs on the level's first press only: the lobby closes and the start event is sent once.
    // Without a HUD the game state is set here directly.
    if (!isFirstShootPress) {
        if (hud != nullptr) hud->UpdateHealthBar();
        isFirstShootPress = true;
        if (hud != nullptr) hud->HideLobby();
        else GameManager::SetGameState(State::InGame);
        if (GameManager* manager = GameManager::Instance()) manager->SendLevelStartEvent();
    }
    if (hud != nullptr) hud->MoveToShootPosUI();
    isInCover = false;
    // From here until the zoom ends, a lifted finger makes Triggers call MoveToCover instead of
    // Shoot.
    cameraState = States::runningToAim;
    SlideTo(0.0f);
    ZoomTo(fovIn, true);
    if (Hero* hero = Hero::Instance()) hero->MoveToShootPos();
}

void CameraController::MoveToCover() {
    if (GameManager::gameState() == State::PreWin || cameraState == States::runningToCover) return;
    BackIntoCover();
    cameraState = States::runningToCover;
    SlideTo(coverZ);
    ZoomTo(fovOut, false);
}

void CameraController::MoveToCoverReload() {
    if (GameManager::gameState() == State::PreWin) return;
    // Unlike MoveToCover, a call while the tank is already going back still repeats the sounds and
    // the hero and HUD commands, but leaves the running slide and zoom alone.
    const bool alreadyGoing = cameraState == States::runningToCover;
    BackIntoCover();
    if (alreadyGoing) return;
    cameraState = States::runningToCover;
    // The per-shot zoom kick is ended before the zoom out starts, so the two do not pull at the
    // view together.
    shootFovSequence.Kill();
    SlideTo(coverZ);
    ZoomTo(fovOut, false);
}

// The part shared by both ways back into cover. It leaves cameraState alone, so each caller makes
// its own check and sets the state itself.
void CameraController::BackIntoCover() {
    Play(endAimSound);
    StopIfPlaying(startAimSound);
    cameraSpeed = coverDragSpeed;
    if (Hero* hero = Hero::Instance()) hero->MoveToCover();
    isInCover = true;
    SetExitButton(false);
    if (ILevelHud* hud = ILevelHud::Current()) hud->MoveToCoverUI();
}

void CameraController::MoveToCoverSlowMo() {
    if (Hero* hero = Hero::Instance()) hero->MoveToCover();
    isInCover = true;
    SlideTo(coverZ);
}

// The old slide is killed first, or two tweens would move the same coordinate. The duration is
// fixed, so a peek cut off at -3 also takes 0.3 seconds to return to -6.
void CameraController::SlideTo(float z) {
    cameraMoveSequence.Kill();
    cameraMoveSequence = engine::DOLocalMoveZ(cameraTransform.Get(), z, slideSeconds).SetEase(engine::Ease::Linear);
}

void CameraController::ZoomTo(float fieldOfView, bool becomeAiming) {
    fovSequence.Kill();
    fovSequence = engine::Tweens::To(mainCamera.Get(), &engine::Camera::fieldOfView, fieldOfView, slideSeconds, "CameraController zoom")
                      .SetEase(engine::Ease::Linear);
    if (!becomeAiming) return;
    // Aiming begins when the zoom completes, not when the button is pressed; only then does a lift
    // fire and the exit button show. The hatch closes on the first completion only.
    fovSequence.OnComplete([self = engine::Ref<CameraController>(this)] {
        CameraController* rig = self.Get();
        if (rig == nullptr) return;
        if (!rig->isFirstAim) {
            rig->isFirstAim = true;
            if (Hero* hero = Hero::Instance()) hero->CloseHatch();
        }
        rig->cameraState = States::aiming;
        SetExitButton(true);
    });
}

void CameraController::ReloadEnd() {
    // MoveToShootPos refuses any state but idle and any running reload, so both must be cleared
    // before the tank can peek again.
    cameraState = States::idle;
    isReloading = false;
    if (const ILevelHud* hud = ILevelHud::Current()) {
        if (engine::GameObject* hints = hud->HelperLayer()) hints->SetActive(true);
    }
    if (Hero* hero = Hero::Instance()) hero->Reload();
}

void CameraController::ResetSettings() {
    cameraState = States::idle;
    isReloading = false;
}

// Firing

void CameraController::Shoot() {
    if (GameManager::RegisteredEnemyCount() == 0 || cameraState == States::shoot) return;
    // Set before anything is fired, so that Triggers, which runs again next frame with the finger
    // still up, does not start a second volley.
    cameraState = States::shoot;
    SetExitButton(false);
    if (GameManager* manager = GameManager::Instance()) manager->FirstPlayerShoot();
    Hero* hero = Hero::Instance();
    const WeaponTemplates::Weapon* weapon = nullptr;
    if (hero != nullptr) weapon = hero->CheckSpecialShoot() ? hero->HeroSecondWeapon() : hero->HeroWeapon();
    const engine::GameObject* op = operatorObj.Get();
    const engine::Camera* camera = mainCamera.Get();
    if (weapon == nullptr || op == nullptr || camera == nullptr) {
        engine::Debug::LogError("CameraController: no weapon, operator or main camera; nothing is fired and the tank goes back into cover");
        MoveToCover();
        return;
    }
    // The inverted mask covers every layer except these two, so the casts pass through objects on
    // them.
    const int layerMask = ~((1 << GameLayers::ForNotBULLET) | (1 << GameLayers::BrknParts));
    const engine::Vector3 origin = op->transform()->position();
    const engine::Vector3 forward = camera->transform()->forward();
    // A forward vector of almost no length gives a zero direction instead of a division by nearly
    // zero.
    const engine::Vector3 direction = forward.magnitude() > 0.00001f ? forward.normalized() : engine::Vector3::zero;
    (void)TryKillShot(*weapon, origin, direction, layerMask);
    const std::optional<engine::RaycastHit> aimHit = engine::Physics::Raycast(origin, direction, aimReach, layerMask);
    // After a kill shot the state is SlowMo and the volley ends at once: the kill camera fires.
    StartCoroutine(ShotSequence::HeroShootTypes(engine::Ref<CameraController>(this), *weapon, aimHit.value_or(engine::RaycastHit{})));
}

// Every refusal comes before the HUD, the game state or isSlowMo is touched, so after false the
// volley goes on as an ordinary shot. The caller must have checked that the main camera exists, as
// it is used here unchecked.
bool CameraController::TryKillShot(const WeaponTemplates::Weapon& weapon, engine::Vector3 origin, engine::Vector3 direction,
                                   int layerMask) {
    if (!IsLastTankStanding()) return false;
    // The first thing the sphere meets must belong to the tank; anything in front of it, or a tank
    // beyond 200 units, leaves the shot an ordinary one.
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::SphereCast(origin, killShotCastRadius, direction, killShotCastReach, layerMask);
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    IEnemyTank* tank = collider != nullptr ? collider->gameObject()->GetComponentInParent<IEnemyTank>() : nullptr;
    if (tank == nullptr) return false;
    // On a tank that is no boss, a hit on the tower is enough even when CheckIfHit says no.
    const bool towerHit = collider->gameObject()->name() == "Tank tower" && !tank->IsBoss();
    if (!tank->CheckIfHit(weapon) && !towerHit) return false;
    const engine::Template* prefab = weapon.slowMoPrefab.Get();
    if (prefab == nullptr) {
        // Without its rig the kill camera could never strike and the level would stay in slow motion.
        engine::Debug::LogError("CameraController: the weapon " + std::string(WeaponTemplates::TemplateNameText(weapon.templateName)) +
                                " has no kill camera; the shot is fired as any other");
        return false;
    }
    MainValues* profile = MainValues::mv();
    // A negative stored count holds the kill camera back: from -2 the first qualifying shot
    // reaches -1 and is refused, the next reaches 0 and goes on. Without a profile the count is 0,
    // so nothing is held back.
    const int counter = profile != nullptr ? (profile->slowMoBulletNumber = SaturatingAdd(profile->slowMoBulletNumber, 1)) : 0;
    if (counter < 0) return false;
    if (ILevelHud* hud = ILevelHud::Current()) {
        hud->SetRoloadButtonState(false);
        hud->HideForSlowMo();
    }
    GameManager::SetGameState(State::SlowMo);
    isSlowMo = true;
    // The interface gives no access to the game object, so the tank is cast to its component side.
    // If that fails, hitTank stays empty and the hit point serves as the target below.
    auto* tankComponent = dynamic_cast<engine::Component*>(tank);
    hitTank = tankComponent != nullptr ? tankComponent->gameObject() : nullptr;
    if (!bulletCamera) {
        const engine::Camera* camera = mainCamera.Get();
        LevelContainer* container = LevelContainer::Instance();
        bulletCamera = engine::Instantiate(*prefab, camera->transform()->position(), camera->transform()->rotation(),
                                           container != nullptr ? container->transform() : nullptr);
    }
    if (BulletCamera* killCamera = bulletCamera ? bulletCamera->GetComponent<BulletCamera>() : nullptr) {
        const engine::GameObject* tankObject = hitTank.Get();
        killCamera->SetHitTank(tankObject != nullptr ? tankObject->transform()->position() : hit->point);
        killCamera->SetWeaponTemplate(weapon);
        killCamera->SetEnemyTank(hitTank.Get());
    }
    if (profile != nullptr) profile->slowMoBulletNumber = 0;
    return true;
}

// isSlowMo must be cleared, or TrackFinger would go on ignoring touches. Emptying bulletCamera
// makes the next TryKillShot build a new kill camera instead of reusing the destroyed one.
void CameraController::ResumeAfterKillShot() {
    isSlowMo = false;
    hitTank.Reset();
    if (engine::GameObject* used = bulletCamera.Get()) Destroy(used);
    bulletCamera.Reset();
    // Going back into cover also brings back the controls the slow motion hid, once the scope has faded.
    MoveToCover();
}
