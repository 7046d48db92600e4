#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

class PostprocessingBehSingleCamera;

// One kamikaze drone of the drone mode. It hovers on the stand facing where the player looks;
// launched, it flies ahead at its speed and turns under the finger, seen through its own
// fish-eye camera, and explodes on its first contact, damaging what it hit and what lies within
// a unit of the blast. A drone that strays from the level's zone (or turns more than 90 degrees
// away from its launch heading) fills with noise, loses its steering and blows up.
class FPVDrone : public engine::Behaviour {
public:
    enum class State { Idle = 0, Prepear = 1, Moving = 2, MovingOutOfZone = 3, Dead = 4 };

    static constexpr const char* templatePath = "prebaf/HeroDrone/Drone";
    static constexpr const char* boomEffect = "Vfx/Boom_effect_air";
    static constexpr float boomScale = 0.72f;
    static constexpr float boomSeconds = 7.0f;
    static constexpr float sweepRadius = 0.2f;
    static constexpr float blastRadius = 1.0f;      // the area the blast damages
    static constexpr float launchMoveSeconds = 0.25f;
    static constexpr float aimDistance = 100.0f;    // the drone turns to the crosshair's point this far out
    static constexpr float hideBodySeconds = 0.1f;  // after the launch began, the drone's own body goes
    static constexpr float steerAfterSeconds = 0.23f; // ...and this much later the finger steers
    static constexpr float maxHeadingDegrees = 90.0f;

    // Scene data (the drone template may override them)
    float rotationSensX = 40.0f;   // yaw degrees per viewport width of drag
    float rotationSensY = 40.0f;   // pitch degrees per viewport height of drag
    float speed = 0.0f;            // cruising speed, units/s; the hero's at start
    float acceleration = 0.0f;     // units/s² towards `speed`
    float tiltPower = 1.0f;        // roll degrees per viewport width of sideways drag
    float tiltReturnPower = 1.0f;  // rate of the roll's return to level
    float maxTiltAngle = 30.0f;    // degrees
    float fov = 50.0f;             // degrees, the drone camera's field of view
    float noiseTimer = 2.0f;       // seconds of the out-of-zone countdown
    float noiseMaxLevel = 0.0f;    // the noise level the countdown ends at
    float currentSpeed = 5.0f;     // units/s
    engine::Ref<engine::GameObject> camContainer;     // holds the drone camera (its first child); the tilt rolls it
    engine::Ref<engine::GameObject> mainCamContainer; // not used by the drone itself
    std::vector<engine::Ref<engine::GameObject>> blades; // rotors, spun while idle
    int resolutionDivider = 1;     // divides the finger's viewport position
    ENGINE_COMPONENT(FPVDrone, rotationSensX, rotationSensY, speed, acceleration, tiltPower, tiltReturnPower, maxTiltAngle,
                  fov, noiseTimer, noiseMaxLevel, currentSpeed, camContainer, mainCamContainer, blades, resolutionDivider)

    // State
    engine::Ref<engine::Camera> droneCamera;
    State droneState = State::Idle;
    engine::Vector3 randomPoint;      // idle hover goal (local)
    engine::Vector3 randomDirection;  // idle drift
    engine::Vector2 touchStartPosition, touchEndPosition, touchLastEndPos; // viewport ÷ resolutionDivider
    bool touch = false;
    engine::Vector3 oldPos;           // where the next collision sweep starts
    int layerMask = 0;                // every layer but "ForNotBULLET"
    int damage = 0;                   // the hero's damage, halves to even; halved by the blast's area stage
    float droneTiltZ = 0.0f;          // degrees of camera roll
    bool isInit = false;              // the launch is over; the finger steers
    engine::Ref<engine::AudioSource> engineSound;
    int fingerId = 0;
    engine::Vector3 startDirection;   // forward at the end of the launch

    void SetPostprocessingBeh(PostprocessingBehSingleCamera* pass);
    [[nodiscard]] PostprocessingBehSingleCamera* PostprocessingBeh() const;

    // Commands
    // The launch: off the stand, to the camera's line, through the fade into the drone's eyes.
    void Init();
    // The wall break-up of the blast, along the drone's forward.
    void ImpactHit(const engine::RaycastHit& hit);

    // Lifecycle
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RoteteToCameraDir();
    void IdleMovement();
    void RotateBlades();
    void Move();
    void Steer();
    void Roll();
    void CollisionCheck();
    void CheckPosInZone();
    void Blast(const engine::RaycastHit& hit);
    void Shake(float distanceToHero) const;
    void SpawnBoom() const;
    void NoiseCountdownEnded();
    void DroneExplosion();
    void LaunchCovered(engine::Vector3 mainCameraHome);
    engine::Routine LaunchSteps();

    engine::Ref<PostprocessingBehSingleCamera> postprocessingBeh;
    engine::Tween launchMove;
    engine::Tween noiseCountdown;
    float noiseLevel = 0.0f; // the countdown's value
};
