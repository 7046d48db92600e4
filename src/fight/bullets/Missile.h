#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
struct RaycastHit;
}

namespace BaseCamp {

// A missile that no shooter fires: where a scene places it with a target, it flies a curve over
// a fixed apex height from where it stands to where the target stood, damages the unit it hits
// directly and shows its impact from the "Expl" pool. One that never hits stays at its target
// point.
class Missile : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 15.0f;     // units of the path's length measure per second
    float maxHeight = 30.0f; // the curve's control point stands this high over the midpoint
    float damagePower = 0.0f;
    // A drawn path for editors; this game has none, so they are carried and not read.
    bool showDebugPath = true;
    engine::Color pathColor{1.0f, 0.0f, 0.0f, 1.0f};
    int debugPathSegments = 30;
    ENGINE_COMPONENT(Missile, target, speed, maxHeight, damagePower, showDebugPath, pathColor, debugPathSegments)

    static constexpr float journeyFactor = 1.5f;   // the path's length measure: 1.5 × the straight distance
    static constexpr float lookAhead = 0.05f;      // of the path, while less than lookAheadEnd is flown
    static constexpr float lookAheadEnd = 0.98f;
    static constexpr float armSeconds = 0.2f;      // no hit test before this
    static constexpr float sweepRadius = 0.2f;
    static constexpr float removeSeconds = 3.0f;   // after its hit
    static constexpr const char* impactPool = "Expl";

    engine::Vector3 startPosition;
    engine::Vector3 currentTargetPosition;
    float journeyProgress = 0.0f; // 0 at the start, 1 at the target point
    float journeyLength = 0.0f;
    bool isMoving = false;
    float timeStart = 0.0f; // game time of the launch

    // Aims the missile at `newTarget` from where it is now; none is ignored.
    void SetTarget(engine::Transform* newTarget);
    // The point of the curve at `s` in [0, 1].
    [[nodiscard]] engine::Vector3 PathPoint(float s) const;

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    void Strike(const engine::RaycastHit& hit);
};

} // namespace BaseCamp
