#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "fight/arena/EnemyBot.h"
#include "fight/arena/GameZone.h"
#include "fight/assault/Fight.h"
#include "fight/kit/IBulletTopView.h"

// A homing bolt or missile: it flies its record's direction and steers onto a red unit that lies
// within its search cone, looking for one at start and every tenth of a second while it follows
// none. A target that leaves the cone is kept but no longer followed; one that is destroyed is
// looked for again. Child 0 is its body; `rotateObj` is turned along the flight.
class HomingBulletTV : public engine::Behaviour, public IBulletTopView {
public:
    float speed = 2.0f;
    float searchAngle = 20.0f; // degrees; the record's replaces it
    engine::Ref<engine::GameObject> rotateObj; // the visual, modelled along +y; may be empty
    engine::Ref<engine::GameObject> toDestroy; // removed 3 s after the start (this object when not set)
    engine::Vector3 _vec; // flight direction; the template's stays when the record gives none
    ENGINE_COMPONENT(HomingBulletTV, speed, searchAngle, rotateObj, toDestroy, _vec)

    static constexpr float lifeSeconds = 3.0f;
    static constexpr float searchEverySeconds = 0.1f;
    static constexpr float steerRate = 10.0f; // slerp factor per second of physics step

    // Flight state
    bool isStart = false;
    bool isHit = false;
    float damageValue = 0.0f;
    float homingTimeout = 0.2f; // game time before which no new search runs
    float waitTime = 0.0f;      // game time before which it neither steers nor searches
    engine::Ref<engine::GameObject> homingObject;
    std::vector<engine::Ref<engine::GameObject>> skipTankList; // the volley's claimed units; not read
    EnemyBot::TankType tankType = EnemyBot::TankType::Ranger;  // Tesla bolts burst with the laser hit
    std::optional<GameZone::TankData> tankData;                // not set by the record; not read
    engine::Vector3 shootPoint;
    BaseCamp::Fight::Types botSide = BaseCamp::Fight::Types::Green;
    engine::Ref<engine::GameObject> cameraObj;

    // IBulletTopView
    void SetData(const BulletData& bulletData) override;

    // The target search: the red unit whose flat bearing lies closest to the flight's, inside
    // the cone; runs only once the wait is over and while no target is followed.
    void Homing();
    // Reports the hit unless the hit object itself is a unit of this bolt's side.
    void BulletHit(const engine::RaycastHit& hit);

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    void Strike(const engine::RaycastHit& hit);
    void Steer(float step);
};
