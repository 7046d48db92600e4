#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "fight/arena/EnemyBot.h"
#include "fight/arena/GameZone.h"
#include "fight/assault/Fight.h"
#include "fight/kit/IBulletTopView.h"

// The laser bolt: it flies at its aim with its beam stretched behind it, and where it strikes
// the beam thins out; a chain laser goes on in hops from unit to unit (LaserChainTV), a flicker
// laser bursts into a volley of homing bolts. Its template holds it two levels below the root,
// with the beam's line renderer on an ancestor.
class LaserTV : public engine::Behaviour, public IBulletTopView {
public:
    float speed = 2.0f;
    engine::Vector3 _vec; // flight direction; the template's stays when the record gives none
    engine::Ref<engine::GameObject> target; // template data: a unit its chain and volley leave out
    ENGINE_COMPONENT(LaserTV, speed, _vec, target)

    static constexpr float lifeSeconds = 2.0f;      // the template's root goes then
    static constexpr float hideSeconds = 0.4f;      // the beam's width fade after the strike
    static constexpr int volleyRounds = 5;
    static constexpr float volleyTilt = 10.0f;      // degrees each way a volley bolt's rise may lean
    static constexpr float volleySpeedShare = 0.25f; // of the laser's speed
    static constexpr float volleyCone = 180.0f;
    static constexpr float volleyWait = 0.1f;       // seconds before a volley bolt homes

    // Flight state
    bool isStart = false;
    bool isHit = false;
    float damageValue = 0.0f;
    bool chain = false;
    bool flickerHoming = false;
    engine::Ref<engine::GameObject> mainTank; // the shooter, left out of its chain and volley
    EnemyBot::TankType tankType = EnemyBot::TankType::Ranger; // Eagleeye lasers burst like shells
    std::optional<GameZone::TankData> tankData;
    BaseCamp::Fight::Types botSide = BaseCamp::Fight::Types::Green;
    engine::Vector3 shootPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Material> lineMat; // the beam's own copy of its material
    engine::Ref<engine::GameObject> cameraObj;

    // IBulletTopView
    void SetData(const BulletData& bulletData) override;

    // The beam thins out over 0.4 s.
    void HideLaser();
    // The chain's first hop where the laser struck, with its full damage.
    void AddChainLaser();
    // One frame on, up to five homing bolts rise out of the strike, one for each red unit not
    // yet claimed (this laser's template target and shooter never are).
    engine::Routine RocketsFlower(engine::RaycastHit hit);
    // Reports the hit unless the hit object itself is a unit of this laser's side.
    void BulletHit(const engine::RaycastHit& hit);

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    void Strike(const engine::RaycastHit& hit);
};
