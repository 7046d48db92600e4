#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "game/hero/contracts/IExplosion.h"

// An enemy plane of the plane levels, made by the wave generator. It starts unseen at scale 0,
// takes a flight route from the level's AirContainer, and once the route can be evaluated it
// appears at the route's start and grows in over 5 s while flying it. Near the route's end it
// eases to the hero plane's speed and hangs beside the hero, turned toward it and wobbling. Shot
// down it counts at once (a kill, one plane fewer for the generator, the level-end check), dives
// spinning and blows up near the ground. It joins no enemy registry, does not hear the alarm and
// does not fire.
//
// The template's layout: child 0 is the body container (banked, turned toward the hero, moved
// by the wobble) and its child 0 the part the wobble tilts; the meshes below the body container
// break off at the blow-up, and those whose material name holds "Vehicles" burn when it is hit
// down.
class AirPlane : public engine::Behaviour, public IExplosion {
public:
    enum class AircraftStates : int { Idle = 0, IdleMoving = 1, Action = 2, ActionVertical = 3, ActionMoving = 4, Wait = 5, Stop = 6, Dead = 7, Fall = 8 };

    static constexpr float initRetrySeconds = 0.2f;
    static constexpr float growSeconds = 5.0f;
    static constexpr double settlePercent = 0.85;    // past this share of its route it eases to the hero's speed
    static constexpr float topSpeedBelow = 4.0f;     // a plane's top speed is drawn this far below the template's
    static constexpr float topSpeedAbove = 2.0f;     // up to this far above it
    static constexpr float rollPerDegree = -6.0f;    // bank per degree of heading change one unit ahead
    static constexpr float rollLimit = 55.0f;        // degrees
    static constexpr float trailWidthAtLimit = 0.046f; // the trails' start width at the full bank
    static constexpr float turnToHeroShare = 0.6f;   // of the turning rate, near the route's end
    static constexpr float bladeTurnDegrees = 40.0f; // propellers, per frame
    static constexpr float fallAcceleration = 5.0f;  // units per second squared in the dive
    static constexpr float diveDegrees = 35.0f;      // the dive's pitch below the heading at the deadly hit
    static constexpr float fallSpinLimit = 5.0f;     // degrees a frame the hull rolls at most in the dive
    static constexpr float fallSpinGrowth = 0.5f;    // of the full roll, per second
    static constexpr float burstHeight = 2.0f;       // a diving plane blows up below this world height
    static constexpr float wobbleSeconds = 2.0f;     // a new wobble target this often
    static constexpr float wobbleTiltX = -7.0f;      // degrees of tilt per unit off the wobble target, front to back
    static constexpr float wobbleTiltZ = -15.0f;     // and side to side
    static constexpr const char* boomPath = "Vfx/Boom_effect_air";
    static constexpr float boomScale = 0.72f;
    static constexpr float boomSeconds = 7.0f;
    static constexpr float partMass = 20.0f;
    static constexpr float removeSeconds = 3.0f;     // after the blow-up
    static constexpr float latePushPower = 300.0f;
    static constexpr float latePushRadius = 4.0f;
    static constexpr float latePushUpwards = 0.5f;

    // Scene data
    int health = 100;
    float aircraftSpeed = 2.0f;          // units per second now; the template's value is the speed it starts with
    float acceleration = 0.0f;           // units per second squared, up to the top speed
    float aircraftRotationSpeed = 0.25f; // share of the way to the route's heading turned per second
    float aircraftSpeedMax = 0.0f;       // the template's top speed; each plane draws its own around it
    std::vector<engine::Ref<engine::Transform>> blades;           // propellers, spun about their up axis
    std::vector<engine::Ref<engine::GameObject>> fireVFX;         // shown once it is hit down
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers; // wing-tip trails, wide while it banks
    engine::AssetRef<engine::Material> crashMaterial;             // the burnt look's shader and crash texture
    engine::Ref<engine::GameObject> body;                         // the hull, cut to pieces at the blow-up
    ENGINE_COMPONENT(AirPlane, health, aircraftSpeed, acceleration, aircraftRotationSpeed, aircraftSpeedMax, blades, fireVFX,
                     trailRenderers, crashMaterial, body)

    // IExplosion: a hero shot or blast. One hit counts per game time; the first that brings the
    // health to 0 shoots the plane down, and in the dive a blow of twice its start health more
    // blows it up in the air.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;

    // Queries
    [[nodiscard]] AircraftStates AircraftState() const { return aircraftState; }
    // Still flying: not shot down. A plane waiting for its route counts, though it is not seen yet.
    [[nodiscard]] bool IsAlive() const { return aircraftState != AircraftStates::Fall && aircraftState != AircraftStates::Dead; }
    [[nodiscard]] bool IsInit() const { return isInit; }
    [[nodiscard]] int Health() const { return health; }
    [[nodiscard]] float AircraftSpeed() const { return aircraftSpeed; }
    [[nodiscard]] float AircraftSpeedMax() const { return aircraftSpeedMax; }
    [[nodiscard]] float HeroSpeed() const { return heroSpeed; }
    [[nodiscard]] engine::Spline* Route() const { return spline.Get(); }
    [[nodiscard]] double RoutePercent() const { return mainProjectionPercent; }
    [[nodiscard]] engine::Vector3 FallDirection() const { return fallDirection; }
    [[nodiscard]] engine::Transform* BodyContainer() const { return aircraftContainer.Get(); }

    // The bank a plane aims for when its heading, flat, must turn from `forward` to `ahead`:
    // -6 per degree of the turn about the world's up, held to -55..55.
    [[nodiscard]] static float RollTarget(engine::Vector3 forward, engine::Vector3 ahead);
    // The dive after the deadly hit: the heading `forward` pitched 35 degrees further down about
    // its own level side axis.
    [[nodiscard]] static engine::Vector3 DiveDirection(engine::Vector3 forward, engine::Vector3 side);
    // -180..180 for any angle in degrees.
    [[nodiscard]] static float WrapAngle(float angle);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Commands
    // Places the plane at its route's start and starts the grow-in; tried again every 0.2 s
    // while the route has no points yet.
    void Init();
    // The blow-up: pieces fly off, the hull is cut up, the burst and the shake; gone 3 s later.
    void AircraftExplosion();

private:
    void FlyRoute(float deltaTime);
    void FallDown(float deltaTime);
    void Wobble(float deltaTime);
    void ShotDown();
    void Burn();
    void Boom(engine::Vector3 at) const;
    void SetTrailStartWidths(float width, float deltaTime, bool ease);
    [[nodiscard]] engine::Vector3 HeroPosition() const;
    engine::Routine LateExplosion();

    engine::Ref<engine::Spline> spline;
    engine::SplineSample projection;
    bool isInit = false;
    float startHealth = 0.0f;
    AircraftStates aircraftState = AircraftStates::Idle;
    engine::Vector3 moveDirection;
    float heroSpeed = 0.0f;
    engine::Vector3 randomPoint;
    engine::Vector3 randomDirection;
    engine::Ref<engine::Transform> aircraftContainer;       // child 0
    engine::Ref<engine::Transform> aircraftContainerSecond; // child 0 of the body container
    float hitTime = -1.0f; // game time of the last counted hit
    engine::Vector3 fallDirection;
    engine::Vector3 fallRot;
    float fallRotPower = 0.0f;
    double mainProjectionPercent = 0.0;
    engine::Tween randomMoveTween;
    float randomMoveTimeOut = 0.0f;
};
