#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "fight/arena/GameZone.h"
#include "fight/assault/Fight.h"
#include "fight/kit/IBulletTopView.h"

namespace BaseCamp {

// The straight top-view bullet: it flies in a line at its aim, drags a beam tail behind it,
// passes through units of its own side and may burst into buckshot where it strikes. Its
// template holds it two levels below the root, under the beam (Custom_Laser) whose tail point
// it pulls along; child 0 is its visible body.
class StandartBulletTV : public engine::Behaviour, public IBulletTopView {
public:
    float speed = 2.0f;         // units per second
    engine::Vector3 _vec;       // unit flight direction; the template's stays when the record gives none
    engine::Ref<engine::GameObject> toDestroy; // the template's root (two levels up when not set)
    ENGINE_COMPONENT(StandartBulletTV, speed, _vec, toDestroy)

    static constexpr float lifeSeconds = 3.0f;
    static constexpr float tailFollowFlying = 0.05f; // fraction of step × speed the tail closes per step
    static constexpr float tailFollowStruck = 0.5f;
    static constexpr float tailCaughtSqr = 0.1f;     // the root goes once the tail is this close (squared)
    static constexpr int pellets = 6;
    static constexpr float pelletFirstFuse = 0.5f;   // seconds; each next pellet a third of a second more
    static constexpr float pelletRadius = 1.6f;

    // Flight state
    bool isStart = false; // the record arrived; it flies from then on
    bool isHit = false;   // it struck; only the tail moves now
    float damageValue = 0.0f;
    bool buck = false;
    BaseCamp::Fight::Types botSide = BaseCamp::Fight::Types::Green;
    engine::Vector3 shootPoint;
    std::optional<GameZone::TankData> tankData;
    engine::Ref<engine::GameObject> startPointObj; // the beam's tail point
    engine::Ref<engine::GameObject> cameraObj;

    // IBulletTopView
    void SetData(const BulletData& bulletData) override;

    // True (and nothing reported) when the hit object is a unit of this bullet's side; any
    // other hit is reported to the hit checks and false comes back.
    bool BulletHit(const engine::RaycastHit& hit);
    // The buckshot: one frame on, six pellets thrown from half a step back, one per physics step.
    engine::Routine BuckExplosion();

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] engine::GameObject* Root() const;
    void FollowWithTail(float step);
    void Strike(const engine::RaycastHit& hit);
    void Resize(float size) const;
};

} // namespace BaseCamp
