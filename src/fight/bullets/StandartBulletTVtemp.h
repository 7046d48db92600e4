#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/ground/enemies/EnemyTank.h"

namespace engine {
struct RaycastHit;
}

// The older enemy-style top-view bullet, by kind: a straight shell with a beam tail (Standart,
// TwoShoots), a laser, a fire ball, or a rocket on the enemy rockets' arc. It flies once aimed
// with setVector, which no shooter of the game calls; where it lands it shows its burst and
// shakes the camera, and reports no damage. Its template holds it two levels below the root,
// under the beam (Custom_Laser).
class StandartBulletTVtemp : public engine::Behaviour {
public:
    EnemyTank::EnemyBulletTypes bulletTypes = EnemyTank::EnemyBulletTypes::Standart;
    float Speed = 2.0f; // launch-to-target vectors per second; a laser's is five times this from its start
    // Carried for shooters; the bullet's own flight does not read them.
    int damageValue = 0;
    engine::Ref<engine::GameObject> enemyTank;
    bool isShootInTank = false; // on the hero's tank only the body hides
    bool vibro = true;
    bool minVibro = false;
    ENGINE_COMPONENT(StandartBulletTVtemp, bulletTypes, Speed, damageValue, enemyTank, isShootInTank, vibro, minVibro)

    static constexpr float lifeSeconds = 3.0f;
    static constexpr float laserLifeSeconds = 2.0f;
    static constexpr float laserSpeedFactor = 5.0f;
    static constexpr float hideLaserSeconds = 0.1f;
    static constexpr float laserDarkSeconds = 0.7f;
    static constexpr float laserGlow = 2.0f;
    static constexpr float tailCaughtSqr = 1.0f;
    static constexpr const char* ignoredParent = "Target for helicopter"; // passed while the hero drives a tank
    static constexpr const char* heroTankTag = "Hero tank";

    // Flight state
    bool isStart = false;
    bool isHit = false;
    engine::Ref<engine::GameObject> _target;
    engine::Vector3 _vec; // target position one unit up − own position at launch, not normalised
    engine::Vector3 _targetForEffect;
    engine::Ref<engine::Rigidbody> _rb;
    float startTime = 0.0f;          // the rocket's flight clock
    engine::Vector3 rocketDirection; // the rocket's launch velocity
    engine::Vector3 startPoint;
    engine::Vector3 startpos;
    engine::Ref<engine::GameObject> startPointObj; // the beam's tail point
    engine::Ref<engine::Material> lineMat;
    // With no horizontal distance to its target there is no arc: the rocket's first step goes
    // straight to the target point and its flight ends there.
    bool landsAtOnce = false;

    // Properties
    [[nodiscard]] EnemyTank::EnemyBulletTypes BulletTypes() const { return bulletTypes; }
    void SetBulletTypes(EnemyTank::EnemyBulletTypes value) { bulletTypes = value; }
    [[nodiscard]] int DamageValue() const { return damageValue; }
    void SetDamageValue(int value) { damageValue = value; }
    [[nodiscard]] bool IsShootInTank() const { return isShootInTank; }
    void SetIsShootInTank(bool value) { isShootInTank = value; }
    [[nodiscard]] bool Vibro() const { return vibro; }
    void SetVibro(bool value) { vibro = value; }
    [[nodiscard]] bool MinVibro() const { return minVibro; }
    void SetMinVibro(bool value) { minVibro = value; }

    // Commands
    // Launches the bullet at `target` one unit up; none is ignored (logged).
    void setVector(engine::Transform* target);
    // The rocket's launch velocity at its target point.
    void CalcRocket();
    // The laser's line goes dark, when it still glows (also by name, "HideLaser").
    void HideLaser();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool HasTail() const;
    // False when the step ends there: a hit below an ignored parent stops even the move.
    [[nodiscard]] bool TestHit(float step);
    void Land(const engine::RaycastHit& hit);
    void Fly(float step);

    engine::Tween darkTween;
};
