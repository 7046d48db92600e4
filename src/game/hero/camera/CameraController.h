#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/level/IAimingCamera.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// The aiming camera of a tank level: the camera rig the player fights through with one finger.
// Pressing the shoot button peeks the tank out of cover while the camera slides forward and
// zooms in; dragging aims; lifting the finger fires the current weapon's volley; holding the
// finger down again shortly after keeps the tank out for the next shot, otherwise it ducks back.
// An empty magazine sends it into cover to reload, and the shot that will destroy the level's
// last enemy tank goes to the kill camera (BulletCamera) instead. In the drone mode the rig only
// turns under the finger; in the helicopter and plane modes it does nothing.
//
// Scene structure: the component's object is the rig; its first child is the operator, the node
// that aiming turns; `cameraTransform` slides along its local z between the aim position (0) and
// the cover position (-6); `mainCamera` zooms. It is the level's singleton (and the game core's
// IAimingCamera) and ends with the level scene.
class CameraController : public engine::Behaviour, public IAimingCamera {
public:
    enum class CameraStates {
        idle = 0,           // in cover, ready
        aiming = 1,         // out of cover, finger down
        shoot = 2,          // a volley is under way
        reloading = 3,
        runningToAim = 4,   // peeking out
        runningToCover = 5, // ducking back
    };

    static constexpr float coverZ = -6.0f;           // local z of cameraTransform in cover
    static constexpr float slideSeconds = 0.3f;       // the slide and the zoom between cover and aim
    static constexpr float peekDragSpeed = 80.0f;     // degrees per screen, peeking out or aiming
    static constexpr float coverDragSpeed = 120.0f;   // degrees per screen, after going back to cover
    static constexpr float killShotCastRadius = 0.2f; // the kill-shot test's sphere
    static constexpr float killShotCastReach = 200.0f;
    static constexpr float aimReach = 700.0f;          // the aim ray
    static constexpr float stayOutFromSeconds = 0.3f;  // a finger down after this keeps the tank out...
    static constexpr float backToCoverSeconds = 0.4f;  // ...until this, when it goes back to cover
    static constexpr float shootFovSeconds = 0.25f;
    static constexpr float recoilPauseSeconds = 0.1f;

    // The level's camera rig; null outside a level and once its scene has ended.
    [[nodiscard]] static CameraController* Instance();

    // Scene data
    engine::Ref<engine::Camera> mainCamera; // the level's main camera; read by enemies, projectiles and UI
    float cameraSpeed = 5.0f;               // drag sensitivity, degrees per full screen width or height
    float _limitAngleXPlus = 32.0f;         // degrees: limits of the operator's yaw
    float _limitAngleXMinus = -32.0f;
    float _limitAngleYPlus = 65.0f;         // degrees: limits of the operator's pitch (positive looks down)
    float _limitAngleYMinus = -10.0f;
    float adjustSpeed = 15.0f;              // speed of the operator's smoothing towards the aim
    engine::Ref<engine::Transform> cameraTransform; // slides along local z: 0 out of cover, -6 in cover
    engine::AnimationCurve animCurveFov;    // shape of the per-shot zoom kick (0 at both ends)
    engine::AnimationCurve animCurveShoot;  // shape of the per-shot recoil (0 at both ends)
    float fovIn = 30.0f;                    // degrees: field of view when aiming
    float fovOut = 60.0f;                   // degrees: field of view in cover (the camera's own at start)
    float fovCorrector = 2.27f;             // factor of the aiming field of view taken from "FovHelper"
    // Scale factors of the camera shakes: the hero's shots, broken buildings, hits on the hero.
    float mainShakePower = 1.0f;
    float houseShakePower = 1.0f;
    float hitHeroShakePower = 1.0f;
    ENGINE_COMPONENT(CameraController, mainCamera, cameraSpeed, _limitAngleXPlus, _limitAngleXMinus, _limitAngleYPlus,
                     _limitAngleYMinus, adjustSpeed, cameraTransform, animCurveFov, animCurveShoot, fovIn, fovOut,
                     fovCorrector, mainShakePower, houseShakePower, hitHeroShakePower)

    // State
    bool isReloading = false;      // a reload is under way
    bool isFirstShootPress = false; // the shoot button was pressed before in this level
    int fingerId = 0;              // the finger that started the drag
    bool isInCover = false;        // the tank is in (or going into) cover: enemies then aim at the miss points
    CameraStates cameraState = CameraStates::idle;
    bool isSlowMo = false;         // the kill camera has the shot: touches are ignored
    engine::Tween cameraMoveSequence; // the running slide
    engine::Tween fovSequence;        // the running zoom between cover and aim
    engine::Tween shootFovSequence;   // the running per-shot zoom kick
    engine::Ref<engine::AudioSource> startAimSound;
    engine::Ref<engine::AudioSource> endAimSound;
    engine::Ref<engine::GameObject> fovHelper; // the object named "FovHelper", when the scene has one
    engine::Vector2 touchStartPosition;        // viewport units (0..1 across the screen)
    engine::Vector2 touchEndPosition;
    bool touch = false;                        // a drag is being tracked
    engine::Vector3 cameraStartRot;            // degrees: the operator's local Euler angles when the drag began
    engine::Ref<engine::GameObject> operatorObj;
    engine::Quaternion lerpOperator;           // the aimed rotation the operator is smoothed towards
    engine::Ref<engine::GameObject> hitTank;   // the last tank, once the kill camera has it
    engine::Ref<engine::GameObject> bulletCamera; // the kill camera, made on first use
    int firePointId = 0;                       // next entry of the weapon's firePoints
    int hitPointId = 0;                        // next entry of the weapon's hitPoints
    bool isFirstAim = false;                   // the first aim of the level has completed

    // Properties
    [[nodiscard]] bool IsInCover() const { return isInCover; }
    [[nodiscard]] bool IsReloading() const { return isReloading; }
    void SetIsReloading(bool value) { isReloading = value; }
    [[nodiscard]] CameraStates CameraState() const { return cameraState; }
    void SetCameraState(CameraStates value) { cameraState = value; }

    // The shot sequence
    // The shoot button's press: peek out. Refused while the level is won (PreWin), unless the
    // camera is idle, and while reloading.
    void MoveToShootPos();
    // Back into cover (the scope's exit button, the hero's death, a volley with no follow-up).
    // Refused while the level is won and while already going back.
    void MoveToCover();
    // Back into cover for a reload; refused only while the level is won.
    void MoveToCoverReload();
    // The last enemy died in tank mode: the tank goes back into cover, without sound, state,
    // zoom or HUD change (the game core zooms the camera itself).
    void MoveToCoverSlowMo();
    // The HUD's reload bar is full: the magazine is refilled and the tank may peek again.
    void ReloadEnd();
    // The defeat: ready for a continue.
    void ResetSettings();
    // The finger was lifted while aiming: fire, or hand the shot to the kill camera.
    void Shoot();
    // The kill camera struck and the level goes on (its tank survived): touches count again and
    // the tank goes back into cover; the next kill shot gets a new kill camera.
    void ResumeAfterKillShot();

    // Aiming
    // Clamps lerpOperator's pitch and yaw to the limits.
    void CameraLimits();
    // `angle` modulo 360, minus 360 above 180: degrees in (-180, 180].
    [[nodiscard]] static float WrapAngle(float angle);
    // The blend factor of one frame's smoothing towards an aim `angleDegrees` away.
    [[nodiscard]] static float SmoothingFactor(float deltaTime, float adjustSpeed, float angleDegrees);
    // A finger is on the screen (pressed or held, not lifted this frame).
    [[nodiscard]] static bool IsFingerDown();

    // The game core's view
    [[nodiscard]] engine::Camera* MainCamera() const override { return mainCamera.Get(); }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Returns false when the frame's work ends early (the finger changed).
    bool TrackFinger();
    void SmoothOperator();
    void Triggers();
    void SlideTo(float z);
    void ZoomTo(float fieldOfView, bool becomeAiming);
    void BackIntoCover();
    static void SetExitButton(bool state);
    // True when the shot went to the kill camera.
    bool TryKillShot(const WeaponTemplates::Weapon& weapon, engine::Vector3 origin, engine::Vector3 direction, int layerMask);

    friend class ShotSequence; // the volley works the rig's shot state
    engine::ScopedSubscription winPause; // back into cover when the level's last enemy is gone
    engine::Tween recoilSequence;        // the running recoil kick
    engine::Vector3 recoilRest;          // degrees: the camera's local Euler angles before the running kick
};
