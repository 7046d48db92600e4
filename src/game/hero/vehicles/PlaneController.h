#pragma once
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/vehicles/CrosshairDrag.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// The hero plane of plane levels, on the plane's root object; the level's singleton. The plane
// flies straight on along its backward axis at a constant speed (until the player loses), the
// first aim starts the level and the stream of enemy planes, a hit rests the hit box for a
// moment, and the player drags the crosshair and holds the finger down to fire the two guns in
// turn.
class PlaneController : public engine::Behaviour {
public:
    struct PartsHelicopter {
        float speed = 10.0f;                              // units per second; the enemy planes keep this pace
        std::vector<engine::Ref<engine::Transform>> gun;  // child 3: barrel, child 9: case ejection effect
        std::vector<engine::Ref<engine::Transform>> shootPoint; // one muzzle per gun; its first child flashes
        engine::Ref<engine::BoxCollider> hitBox;          // the collider enemy fire hits
        float shootDelta = 2.5f;                          // not read by the plane
        engine::AssetRef<engine::Material> crashMaterial; // not read by the plane
        engine::AssetRef<engine::Template> helicopterPrefab; // not read by the plane
        ENGINE_FIELDS(PartsHelicopter, speed, gun, shootPoint, hitBox, shootDelta, crashMaterial, helicopterPrefab)
    };

    static constexpr int barrelChild = 3;
    static constexpr int caseEjectionChild = 9;
    static constexpr float barrelSpin = 20.0f;
    static constexpr float aimReach = 600.0f; // units the crosshair's ray looks for a target

    // Scene data
    PartsHelicopter partsHelicopter;
    float hitTimeOut = 0.15f;       // seconds: fixed part of the invulnerability after a hit
    float hitRandomTimeOut = 0.15f; // seconds: random extra part, 0 up to this
    float fireInterval = 0.12f;     // seconds between volleys while the finger is held down
    ENGINE_COMPONENT(PlaneController, partsHelicopter, hitTimeOut, hitRandomTimeOut, fireInterval)

    // Built at start
    engine::Ref<engine::AudioSource> engineSound;
    float mainTimeOut = 0.15f;  // game time at which the current invulnerability ends
    engine::Ref<engine::GameObject> aim; // the HUD's crosshair
    std::vector<engine::Ref<engine::Transform>> gunRot;
    std::vector<engine::Ref<engine::ParticleSystem>> shootVfx;
    std::vector<engine::Ref<engine::ParticleSystem>> bulletCaseVfx;
    std::vector<float> gunRotSpeed; // set by a volley; the barrels are not turned by it
    CrosshairDrag drag; // the crosshair (touchPositionLerp), the finger's drag and the fire cadence
    engine::Ref<engine::Transform> planeMain;
    engine::Ref<engine::Transform> planeOperator;
    engine::Ref<engine::Transform> planeOperatorSecond;
    engine::Ref<engine::Transform> headTilt;
    engine::Ref<engine::Camera> mainCamera;
    std::optional<WeaponTemplates::Weapon> weaponTemplate; // HeroHelicopterFast
    int layerMask = 0;
    int shootGunID = 0; // the gun of the next volley, 0 or 1
    bool isAimPressed = false; // the level was started by the first aim

    // The level's plane; null outside a plane level.
    [[nodiscard]] static PlaneController* Instance();

    // Properties
    [[nodiscard]] const PartsHelicopter& PartsHelicopter1() const { return partsHelicopter; }
    // World units per second the plane travels, zero while it stands (Lose).
    [[nodiscard]] engine::Vector3 FlightVelocity() const;

    // The level HUD's shoot button: the first press starts the level (crosshair, level start,
    // alarm, enemy stream); later presses change nothing.
    void AimPressed();
    // Every hit on the hero while it is the plane: the hit box rests for a moment.
    void HeroHit();
    // One volley from the current gun toward `cameraDirection`; only while the level is fought.
    void HeroShootTypes(engine::Vector3 cameraDirection, const WeaponTemplates::Weapon& weapon,
                        const engine::RaycastHit& raycastHit);
    // The finger: a drag moves the crosshair, holding it down fires.
    void TouchControls();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CollectGuns();
    void StartEngineSound();
    void MoveAim();
    void FireAtCrosshair();
};
