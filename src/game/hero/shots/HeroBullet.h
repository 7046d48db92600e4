#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/hero/catalogue/WeaponTemplates.h"

namespace engine {
class DemolitionRigid;
class ExploderOption;
} // namespace engine

// Every shot of the hero, in every vehicle mode: one component whose behaviour follows the
// weapon record it carries. The weapon's object template is three levels deep: a root (removed
// when the shot's time is up), under it the beam node (the line renderer and its beam
// component, for the laser and trail kinds; child 0 or 1 of it is a trail shot's trail start),
// and under that the node with this component, whose child 0 is the visible body.
//
// A launcher makes the shot with Launch (or sets the fields below on an instance it made
// itself) before the shot's first frame; the shot then launches once, wobbles and homes every
// frame and flies every physics step until it touches something.
class HeroBullet : public engine::Behaviour {
public:
    ENGINE_COMPONENT(HeroBullet)

    // The behaviour groups of the weapon kinds; every other difference lies in the numbers.
    enum class Group {
        Laser,      // Laser, Laser2..4, ChainLaser, ChainLaser2, LaserHomingRockets: an instant ray
        Trail,      // Standart_fast and the helicopter and plane guns: a flying shot with a trail
        Projectile, // every other kind (and any value past the last): a flying shot, removed after 3 s
    };
    [[nodiscard]] static Group GroupOf(WeaponTemplates::TemplateName kind);

    // What a launcher hands a new shot.
    struct LaunchSettings {
        engine::Vector3 position;      // the spawn point
        engine::Quaternion rotation;   // the shot's rotation there (the camera's)
        engine::Vector3 direction;     // the aimed direction (the camera's forward, spread by rndAngle)
        engine::RaycastHit raycastHit; // the launcher's aiming hit; a zero point when its ray hit nothing
        engine::Vector3 hitOffset;     // added to the aimed point (the record's next hitPoints entry)
        engine::Vector3 fanPower;      // degrees: the fire point's fan deflection, for records with a fanTime
        bool isStandart = true;        // an ordinary shot, not the charged special one
    };

    // Makes the weapon's projectile template at the spawn point under the level container, with
    // the template's scale, and sets its HeroBullet from `settings`. Null (logged) when the
    // record has no projectile template or the template holds no HeroBullet.
    static HeroBullet* Launch(const WeaponTemplates::Weapon& weapon, const LaunchSettings& settings);

    // Flight state, in the order the flight uses it
    bool isStart = false;        // flying; the physics step does nothing while false
    float Speed = 100.0f;        // units per second, from the record at launch; the laser kinds' range
    engine::Vector3 direction;   // aimed direction; the laser and trail kinds recompute it at launch
    int layerMask = 0;           // every layer but "ForNotBULLET", set at launch
    engine::Ref<engine::Material> lineMat;          // the beam's own material (laser and trail kinds)
    engine::Ref<engine::LineRenderer> lineRenderer; // the beam node's line
    engine::Vector3 amplitude;   // degrees per axis: the wobble drawn at launch
    float p1 = 0.0f;             // wobble frequencies (radians per second of flight), drawn at launch
    float p2 = 0.0f;
    float p3 = 0.0f;
    float lifeTime = 0.0f;       // seconds flown, for the wobble
    float explosionRadius = 2.0f; // units of area damage, from the record at launch
    int damage = 0;              // this shot's damage; halved for good by its area stage
    float gravity = 0.0f;        // from the record; 0 flies straight
    engine::Vector3 gravityDelta; // accumulated drop per step (units)
    engine::Ref<engine::GameObject> homingObject; // the target (an enemy or one of its parts)
    float homingTimeout = 0.0f;  // game time before which no new target search runs
    engine::Vector3 homingOffset; // steered at the target's position plus this
    WeaponTemplates::HomingType homingType = WeaponTemplates::HomingType::homingOnWay; // a failed search at launch turns it to homingOnWay
    std::optional<WeaponTemplates::Weapon> weaponTemplate; // the record, set by the launcher
    engine::Vector3 fanPower;    // degrees: the fan deflection, set by the launcher
    engine::Quaternion fanDirection; // the base orientation the wobble turns from
    engine::RaycastHit raycastHit;   // the launcher's aiming hit
    engine::Vector3 hitOffset;       // added to the aiming hit point
    engine::Vector3 laserHitPoint;   // the offset aiming point of the laser and trail kinds
    engine::Ref<engine::GameObject> startObj; // a trail shot's trail start
    engine::Ref<engine::Camera> mainCamera;   // for the homing search's screen test
    bool isStandart = false;     // set by the launchers (true for an ordinary shot); not read by the shot

    static constexpr float projectileLifeSeconds = 3.0f; // a projectile's root goes this long after launch
    static constexpr float fadeExtraSeconds = 0.1f;      // a beam's root outlives its fade by this
    static constexpr float sweepRadius = 0.2f;
    static constexpr float homingSearchSeconds = 0.1f;   // at most one target search per this much game time
    static constexpr float impactEffectSeconds = 2.0f;
    static constexpr float fanSwingSeconds = 0.7f;
    static constexpr float beamEmission = 2.0f;
    static constexpr float beamRiseSeconds = 0.1f;
    static constexpr int maxDebrisPasses = 32;          // a laser goes past at most this many pieces of debris
    static constexpr float debrisStepUnits = 1.0f;      // and restarts this far beyond each
    static constexpr float pelletSideImpulse = 7.0f; // a pellet's throw: up to this sideways,
    static constexpr float pelletLiftMin = 1.0f;     // and between these two upwards
    static constexpr float pelletLiftMax = 7.0f;

    // Run one frame after the launch for the laser and trail kinds: the beam's line shows and
    // its glow rises from 0 to full in 0.1 s.
    void ShowTrail();
    // Where the shot touched something (the sweep's hit): effects, damage, area damage. A
    // projectile passing through a soldier on foot hurts it and may fly on.
    void Impact(const engine::RaycastHit& hit);
    // The laser kinds' instant ray (run by the launch): the shot jumps to the first thing the
    // ray meets within the laser's range, past loose debris, and makes its impact there.
    void LaserFire();
    // A chain laser's first hop, where the shot struck, with the shot's full damage.
    void AddChainLaser();
    // The rocket flower: one frame after the strike, the record's rockets rise out of the
    // struck surface along its normal.
    engine::Routine RocketsFlower(engine::RaycastHit hit);
    void HideLaser() {}
    // The camera shake of a strike at `point`: 4 next to the hero, falling to 0.5 from 100
    // units on.
    static void ShakeAt(engine::Vector3 point);
    // A buckshot impact's pellets, thrown one physics step apart from where the shell burst.
    engine::Routine BuckExplosion();
    // Wall demolition at an impact point: the wall pieces around `point` give way and are cut
    // along the shot's heading (`direction` is not used).
    void ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit, engine::Vector3 point, engine::Vector3 direction);
    // Prepares an exploder object's burnt fragment material before it is cut.
    static void UpdateFragmentCrushMaterial(engine::ExploderOption& option);
    // A laser beam thins out over `seconds`: every update scales the line's width keys again.
    // The tween runs on `beam`, so killing the beam's tweens stops it.
    static void FadeBeam(engine::Ref<engine::LineRenderer> line, float seconds, engine::GameObject* beam);
    // A shot template's root, two levels above `shot`, but never the level container it stands under.
    [[nodiscard]] static engine::GameObject* TemplateRoot(engine::GameObject& shot);

    // Properties
    [[nodiscard]] engine::Vector3 CameraDirection() const { return direction; }
    void SetCameraDirection(engine::Vector3 value) { direction = value; }
    // The record, for this call only; null before a launcher set one.
    [[nodiscard]] const WeaponTemplates::Weapon* WeaponTemplate() const { return weaponTemplate ? &*weaponTemplate : nullptr; }
    void SetWeaponTemplate(const WeaponTemplates::Weapon& value) { weaponTemplate = value; }
    [[nodiscard]] engine::Vector3 FanPower() const { return fanPower; }
    void SetFanPower(engine::Vector3 value) { fanPower = value; }
    [[nodiscard]] const engine::RaycastHit& RaycastHit() const { return raycastHit; }
    void SetRaycastHit(const engine::RaycastHit& value) { raycastHit = value; }
    [[nodiscard]] engine::Vector3 HitOffset() const { return hitOffset; }
    void SetHitOffset(engine::Vector3 value) { hitOffset = value; }
    [[nodiscard]] bool IsStandart() const { return isStandart; }
    void SetIsStandart(bool value) { isStandart = value; }

    // Lifecycle
    void Awake() override;
    void Start() override;   // the launch
    void Update() override;  // wobble and homing
    void FixedUpdate() override; // the flight
    void OnDestroy() override;

private:
    void StartShot();
    void SetUpBeam();
    void StartFan();
    void Wobble();
    void Homing(float deltaTime);
    void SearchTarget(const WeaponTemplates::HomingParams& params);
    void Fly(float stepSeconds);
    [[nodiscard]] std::optional<engine::RaycastHit> ImpactPastSoldier(const engine::RaycastHit& hit);
    void LaserImpact(const engine::RaycastHit& hit);
    void PlayImpactSound();
    void ShowImpactEffect(const engine::RaycastHit& hit) const;
    void DealDamage(const engine::RaycastHit& hit, bool askWallHealth);
    [[nodiscard]] engine::GameObject* Root() const;
    [[nodiscard]] engine::GameObject* BeamNode() const;
    [[nodiscard]] engine::GameObject* Body() const;
    [[nodiscard]] Group ShotGroup() const;
    [[nodiscard]] bool IsKind(WeaponTemplates::TemplateName kind) const;
};
