#pragma once
#include <memory>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/hero/vehicles/CrosshairDrag.h"
#include "game/hero/level/WaypointsMove.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// The hero helicopter of helicopter levels, the level's singleton. It flies its route by itself
// (WaypointsMove on the same object) while the player rides as its door gunner: the helicopter
// and its camera turn towards the route's look point, a drag steers the crosshair, a held finger
// fires the door gun, every hit gives a short invulnerability, and at the loss it crashes: the
// crash model spins down, explodes when it touches something and breaks into debris, watched
// from a chase camera. A continue builds a fresh crash model for the next crash.
//
// Layout of its object (child indices from 0): child 0 is the body that wobbles; its child 0 holds
// the intact model (0) and the crash model (1), its child 1 the camera rig (a CameraController
// object: operator > follower > shake > seat > camera), its child 3 → 0 the crash view (0 the
// chase rig, 3 the point it travels to). In the crash model, 0/0/0/0 is the fuselage, whose
// parent's child 7 is the rotor, and 0/0/1 a part set aside while the materials change.
class HelicopterController : public engine::Behaviour {
public:
    struct PartsHelicopter {
        float speed = 0.0f; // not read
        engine::Ref<engine::Transform> gun;       // the door gun's pivot
        engine::Ref<engine::Transform> shootPoint; // the muzzle; its first child flashes
        engine::Ref<engine::BoxCollider> hitBox;  // where enemy fire hits the helicopter
        float shootDelta = 2.5f;                  // units: the shots lead the sideways motion by this
        engine::AssetRef<engine::Material> crashMaterial; // the burnt look ("_CrashTex")
        engine::AssetRef<engine::Template> helicopterPrefab; // a fresh crash model for the next crash
        ENGINE_FIELDS(PartsHelicopter, speed, gun, shootPoint, hitBox, shootDelta, crashMaterial, helicopterPrefab)
    };

    static constexpr float crossDistance = 100.0f;  // units beyond the near plane of the aimed point
    static constexpr float gunSpinShot = 20.0f;     // barrel degrees per frame while firing
    static constexpr float gunSpinDown = 10.0f;     // per second after the finger lifts
    static constexpr float crashCameraSpeed = 3.0f; // units/s of the chase rig
    static constexpr float firstBlastSeconds = 0.1f;
    static constexpr float boomSeconds = 7.0f;
    static constexpr const char* boomEffect = "Vfx/Boom_effect";

    // Scene data
    PartsHelicopter partsHelicopter;
    float hitTimeOut = 0.15f;       // seconds: fixed part of the invulnerability after a hit
    float hitRandomTimeOut = 0.15f; // seconds: random extra part, 0 up to this
    float lookPointLerpSpeed = 3.0f; // units/s of the smoothed look point
    float limitXMax = 20.0f;    // the camera rig's pitch limits, degrees
    float limitXMin = 0.0f;
    float limitXMaxGun = 20.0f; // the gun's
    float limitXMinGun = 0.0f;
    float crossLimitY = 550.0f; // reference pixels around the screen centre
    float crossLimitX = 330.0f;
    ENGINE_COMPONENT(HelicopterController, partsHelicopter, hitTimeOut, hitRandomTimeOut, lookPointLerpSpeed, limitXMax, limitXMin,
                     limitXMaxGun, limitXMinGun, crossLimitY, crossLimitX)

    // Runtime
    engine::Ref<WaypointsMove> waypointsMove;
    engine::Ref<engine::AudioSource> engineSound; // the engine loop; during the crash, the fall
    int fallStage = 0;         // 0 while the crashing helicopter falls, 1 once it has hit something
    float mainTimeOut = 0.15f; // game time at which the current invulnerability ends
    engine::Ref<engine::Transform> leftHand, rightHand, leftIK, rightIK;
    engine::Ref<engine::GameObject> aim; // the HUD's crosshair
    engine::Ref<engine::Transform> gunRot;
    engine::Ref<engine::ParticleSystem> shootVfx;
    engine::Ref<engine::ParticleSystem> bulletCaseVfx;
    float gunRotSpeed = 0.0f; // barrel degrees per frame
    CrosshairDrag drag;       // the crosshair (touchPositionLerp), the drag and the fire cadence
    engine::Quaternion rotationToCenter;
    engine::Ref<engine::Transform> helicopterMain;
    engine::Ref<engine::Transform> helicopterOperator;
    engine::Ref<engine::Transform> helicopterOperatorSecond;
    engine::Ref<engine::Transform> helicopterOperatorTh; // the camera's seat in flight
    engine::Vector3 lookPointLerp;
    bool lookPointInit = false;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> mainCamera;
    std::optional<WeaponTemplates::Weapon> weaponTemplate;
    engine::Ref<engine::Transform> shakeContainer;
    engine::Vector2 midPoint;
    engine::Vector3 refScreen{CrosshairDrag::referenceWidth, CrosshairDrag::referenceHeight, 0.0f};

    // The level's helicopter; null outside a helicopter level.
    [[nodiscard]] static HelicopterController* Instance();

    // The player's taps
    // The shoot button: the crosshair shows and the attack begins; the first tap also starts the
    // level (the level start, the alarm, the fight state), later ones only show the crosshair.
    void AimPressed();

    // The hero's hits and the end
    // Every hit on the hero while it is the helicopter: the hit box rests for a moment.
    void HeroHit();
    // The loss: the crash.
    void DestroyHeroHelicopter();
    // The crash model's trigger touched something.
    void HeroExplosionHelicopter() { fallStage = 1; }
    // The continue: the helicopter is whole again, with a fresh crash model for the next crash.
    void RestartHelicopter();

    // Firing
    void HeroShootTypes(engine::Vector3 cameraDirection, const WeaponTemplates::Weapon& weapon, const engine::RaycastHit* raycastHit);
    static void ShootShake(const WeaponTemplates::Weapon& weapon);

    // Layout
    [[nodiscard]] engine::Transform* ModelHolder() const;
    [[nodiscard]] engine::Transform* CrashModel() const;
    // The first blast of the current crash has gone off.
    [[nodiscard]] bool IsExploded() const { return exploded_; }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine SetUpRoutine();
    void SetUp();
    void HelicopterMove();
    void Face();
    void AimGun();
    void ReadFinger();
    [[nodiscard]] engine::Vector3 AimDirection() const;
    void PlaceCrosshair();
    engine::Routine DestroyHeroHelicopterCor();
    void FirstBlast(engine::Transform* crash);
    void Impact(engine::Transform* crash);
    engine::Routine LateExplosion(engine::Vector3 centre);
    void Blast(engine::Vector3 at);
    [[nodiscard]] engine::Transform* CrashView(int child) const;

    bool levelStarted_ = false; // the first tap started the level
    bool exploded_ = false;
    engine::RoutineHandle crashRoutine_;
    engine::Tween seatMove_;
    engine::Tween zoom_;
    engine::Tween cameraShake_;
};
