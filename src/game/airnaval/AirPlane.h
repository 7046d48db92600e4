#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "game/hero/contracts/IExplosion.h"

class AirContainer;

// An enemy plane of the plane levels, made by the wave generator. It starts unseen at scale 0,
// takes a flight path from the level's AirContainer, grows in at the path's start, flies the
// path and then keeps pace with the hero plane in the follow zone, firing now and then at one
// of the hero's target points. When its health first reaches 0 it breaks apart and falls, counts
// as a kill, leaves the generator's count and asks the level-end check. It joins no enemy
// registry and does not hear the alarm.
class AirPlane : public engine::Behaviour, public IExplosion {
public:
    // Scene data
    int health = 60;
    float flySpeed = 28.0f;          // units per second along the path, over the hero's own pace
    float appearSeconds = 0.6f;      // growing in from scale 0
    float fireTimeOut = 2.5f;        // seconds between shots, once the follow zone is reached
    float fireRandomTimeOut = 1.5f;  // random extra part of that pause
    float damage = 0.0f;             // per shot that hits; 0: the standard enemy damage
    float fallSeconds = 4.0f;        // the wreck falls so long before it goes
    float weave = 3.0f;              // units it drifts about its follow point
    engine::Ref<engine::GameObject> muzzleFlash; // shown for a moment at each shot
    std::vector<engine::Ref<engine::Transform>> parts; // torn off and falling on their own at the death
    ENGINE_COMPONENT(AirPlane, health, flySpeed, appearSeconds, fireTimeOut, fireRandomTimeOut, damage, fallSeconds,
                     weave, muzzleFlash, parts)

    static constexpr float flashSeconds = 0.08f;

    // Flight state
    std::vector<engine::Vector3> path; // five points in the container's space
    int segment = 0;                   // the path segment being flown, 0 to 3; 4 once at its end
    float segmentShare = 0.0f;         // 0 to 1 along that segment
    engine::Vector3 localPosition;     // in the container's space
    engine::Vector3 scale = engine::Vector3::one; // the template's scale, grown to
    float startTime = 0.0f;            // game time the path was taken
    float nextFire = 0.0f;             // game time of the next shot
    engine::Ref<engine::Transform> target; // the hero's target point of the next shot
    bool isDead = false;
    float lastHitTime = -1.0f;

    // IExplosion: damage from a hero shot; the first hit of a game time counts, none once dead.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;

    // True once its path is flown and it keeps pace in the follow zone.
    [[nodiscard]] bool IsFollowing() const { return segment >= static_cast<int>(path.size()) - 1; }

    // Lifecycle
    void Start() override;
    void Update() override;

private:
    void TakePath();
    void Fly(float deltaTime);
    void Fire();
    void Die();
    void BreakApart(engine::Vector3 velocity);
    [[nodiscard]] engine::Vector3 PathPoint(int segment, float share) const;

    engine::Ref<AirContainer> container_;
    engine::Vector3 worldVelocity_;
};
