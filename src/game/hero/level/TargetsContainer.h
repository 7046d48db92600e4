#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"

// The points enemies aim at. They never aim at the hero itself but at points placed around it
// in the scene: on the hero's vehicle for shots meant to hit, beside it for shots while the hero
// is in cover.
class TargetsContainer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetPoints; // children: hit points on and around the hero
    engine::Ref<engine::GameObject> missPoints;   // children: miss points beside the hero
    engine::Ref<engine::GameObject> robotPoints;  // children: the path of the robot's aim point
    engine::Ref<engine::Transform> targetForRobot;      // the robot's moving aim point
    engine::Ref<engine::Transform> targetForHelicopter; // children: aim points of enemy missiles and rockets
    engine::Ref<engine::Transform> hitLaserPoint;       // where the robot's laser lands when it hits
    engine::Ref<engine::Transform> blockContainer;      // scenery the helicopter mode hides while the hero is down
    ENGINE_COMPONENT(TargetsContainer, targetPoints, missPoints, robotPoints, targetForRobot, targetForHelicopter, hitLaserPoint,
                     blockContainer)

    // The current level's aim points; null outside a level.
    [[nodiscard]] static TargetsContainer* Instance() { return instance.Get(); }

    // Properties
    [[nodiscard]] engine::GameObject* TargetPoints() const { return targetPoints.Get(); }
    [[nodiscard]] engine::GameObject* MissPoints() const { return missPoints.Get(); }
    [[nodiscard]] engine::GameObject* RobotPoints() const { return robotPoints.Get(); }
    [[nodiscard]] engine::Transform* TargetForRobot() const { return targetForRobot.Get(); }
    [[nodiscard]] engine::Transform* TargetForHelicopter() const { return targetForHelicopter.Get(); }
    [[nodiscard]] engine::Transform* HitLaserPoint() const { return hitLaserPoint.Get(); }
    [[nodiscard]] engine::Transform* BlockContainer() const { return blockContainer.Get(); }

    // Queries
    // One aim point of enemy missiles and rockets: a random child of targetForHelicopter, or the
    // node itself when it has none; null when the scene sets none.
    [[nodiscard]] engine::Transform* HelicopterAimPoint() const;

    // Lifecycle
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

private:
    static inline engine::Ref<TargetsContainer> instance;
};
