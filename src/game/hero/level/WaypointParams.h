#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"

// What the hero's route follower does at one waypoint of its circuit.
class WaypointParams : public engine::Behaviour {
public:
    // Stored as integers in scene files.
    enum class MoveTypes {
        Skip = 0,
        Wait = 1,
        TransitOut = 2,
        TransitIn = 3, // also where a follower switching onto this circuit starts
        Stop = 4,
    };

    MoveTypes moveType = MoveTypes::Skip;
    engine::Ref<engine::Transform> lookPoint;      // looked at from here on; empty keeps the current one
    engine::Ref<engine::Transform> enemyContainer; // the follower waits here while this has children
    float waitOnPointTime = 0.0f;                  // seconds, at a Wait point
    ENGINE_COMPONENT(WaypointParams, moveType, lookPoint, enemyContainer, waitOnPointTime)

    // Properties
    [[nodiscard]] MoveTypes MoveType() const { return moveType; }
    [[nodiscard]] engine::Transform* LookPoint() const { return lookPoint.Get(); }
    [[nodiscard]] engine::Transform* EnemyContainer() const { return enemyContainer.Get(); }
    [[nodiscard]] float WaitOnPointTime() const { return waitOnPointTime; }
};
