#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "fight/assault/Fight.h"
#include "fight/kit/IBulletTopView.h"

namespace BaseCamp {

// The ballistic top-view rocket: it flies a gravity arc from its launch point to its target one
// unit up (or to its aim point), on its own clock, and bursts on the first thing it touches other
// than its own shooter. It carries no side: it hurts friends too. Child 0 is its body; `trail`
// stays behind for a second when it ends.
class RocketTV : public engine::Behaviour, public IBulletTopView {
public:
    engine::Ref<engine::GameObject> trail;
    float damageValue = 1.0f;
    float speed = 1.0f; // taken from the record; the arc does not use it
    ENGINE_COMPONENT(RocketTV, trail, damageValue, speed)

    static constexpr float sweepRadius = 0.1f;
    static constexpr float lifeSeconds = 3.0f;
    static constexpr float burstSeconds = 4.0f;  // the burst facing out of the struck surface
    static constexpr float trailSeconds = 1.0f;  // the trail outlives the rocket by this

    // Flight state
    bool isFire = false;
    float startTime = 0.0f;           // the rocket's flight clock, 1.7 × game time
    engine::Vector3 startShootPoint;  // launch position
    engine::Vector3 rocketDirection;  // launch velocity
    engine::Vector3 shootDirection;   // this step's move
    engine::Vector3 shootPoint;       // the aim point when there is no target; zero: none
    engine::Ref<engine::GameObject> target;
    engine::Ref<BaseCamp::Fight> fightData; // the shooter, which the rocket never hits
    engine::Ref<engine::GameObject> cameraObj;
    // With no ground between it and its aim (the aim straight above or below) there is no arc:
    // the first step goes straight to the aim point and the rocket ends there.
    bool landsAtOnce = false;
    engine::Vector3 aimPoint; // where the arc ends

    // IBulletTopView
    void SetData(const BulletData& bulletData) override;

    // The launch velocity; with neither target nor aim point the rocket goes at once.
    void CalcRocket();
    // Reports a hit to the hit checks.
    void BulletHit(const engine::RaycastHit& hit);
    // The rocket ends at `point`: a burst, the trail left behind, the rocket gone.
    void DestroyRocket(engine::Vector3 point);

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] bool Counts(const engine::RaycastHit& hit) const;
    void Burst(const engine::RaycastHit& hit);
};

} // namespace BaseCamp
