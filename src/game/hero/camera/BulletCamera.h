#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// The kill camera: the shot that will destroy the level's last enemy tank, flown in slow motion
// with its own camera chasing it. The aiming camera makes it from the weapon's slowMoPrefab and
// hands it the tank; from its first frame it takes over from the main camera, slows time to a
// fifth, flies at the tank, shows the weapon's slowMoHitPrefab where it strikes and, a moment
// later, deals the tank five times the hero's damage. Then it circles the burning tank while the
// game core's win pause runs.
//
// Layout (object data): child 0 is its camera; `lookPoints` holds the two points that guide the
// chase (children 0 and 1); `bullet` and `rocket` are the models shown in flight; `laserStart`
// the muzzle effect left behind. Any of the last three may be absent.
//
// It can't hold the level: a shot that has flown past the tank's place without striking
// strikes there with an empty hit, and when the tank survives the strike the level goes on at
// normal speed through the main camera (the aiming camera then drops this kill camera).
class BulletCamera : public engine::Behaviour {
public:
    enum class FollowState { one = 0, two = 1, three = 2 }; // chasing the shot, after the strike, not used

    static constexpr float slowTimeScale = 0.2f;
    static constexpr float castRadius = 0.3f;
    static constexpr float nearTankUnits = 3.0f;   // a strike this close to the tank counts as on it
    static constexpr float framingUnits = 15.0f;   // the camera turns from the shot to the tank within this
    static constexpr float chaseSpeed = 30.0f;     // units per second of game time
    static constexpr float turnRate = 10.0f;       // blend per second of game time
    static constexpr float lookPointRate = 20.0f;  // blend per second of game time
    static constexpr float approachTurnDegrees = -0.25f; // per physics step, about the object's up
    static constexpr float circleTurnDegrees = -0.5f;
    static constexpr float hitEffectSeconds = 3.0f;
    static constexpr float firstPauseSeconds = 0.05f; // game time from the strike to the damage...
    static constexpr float secondPauseSeconds = 0.03f; // ...in two steps
    static constexpr int killDamageFactor = 5;

    // Scene data
    float Speed = 100.0f; // units per second of game time
    engine::Ref<engine::GameObject> lookPoints;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::GameObject> rocket;
    engine::Ref<engine::GameObject> laserStart;
    ENGINE_COMPONENT(BulletCamera, Speed, lookPoints, bullet, rocket, laserStart)

    // State
    int layerMask = 0;                          // every layer but "ForNotBULLET", set at start
    bool isHit = false;                         // the shot has struck
    engine::Vector3 direction;                  // the flight's direction: the main camera's forward at start
    engine::Ref<engine::GameObject> cameraMain; // child 0: the kill camera itself
    FollowState followState = FollowState::one;
    engine::Ref<engine::GameObject> enemyTank;  // the object carrying the target's IEnemyTank
    engine::Vector3 hitTank;                    // the target's position when the shot was fired
    std::optional<WeaponTemplates::Weapon> weaponTemplate; // supplies slowMoHitPrefab
    engine::Vector3 startPosition;              // where the flight began

    // Properties
    // The record, for this call only; null before the aiming camera set one.
    [[nodiscard]] const WeaponTemplates::Weapon* WeaponTemplate() const { return weaponTemplate ? &*weaponTemplate : nullptr; }
    void SetWeaponTemplate(const WeaponTemplates::Weapon& value) { weaponTemplate = value; }
    [[nodiscard]] engine::Vector3 HitTank() const { return hitTank; }
    void SetHitTank(engine::Vector3 value) { hitTank = value; }
    void SetEnemyTank(engine::GameObject* tank) { enemyTank = tank; }

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    void Fly(float step);
    void Chase(float step);
    void Circle(float step);
    void Impact(const engine::RaycastHit& hit);
    engine::Routine ExplosionPause(engine::RaycastHit hit);
    void ResumeLevel();
    [[nodiscard]] engine::Transform* LookPoint(int index) const;
};
