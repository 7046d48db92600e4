#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

// The flight paths of a plane level's enemy planes. It sits under the hero plane and moves with
// it, so a path given in its space travels with the hero: in it +z is the way the hero flies, a
// spawn zone lies far ahead and the follow zone ahead of the hero's camera, where an enemy plane
// stays once its path is flown.
class AirContainer : public engine::Behaviour {
public:
    enum class Route : int { Main = 0, Right = 1, Left = 2, LeftTop = 3 };
    static constexpr int routeCount = 4;
    static constexpr int pathPoints = 5;

    // Scene data, in this object's space
    engine::Vector3 spawnCenter{0.0f, 12.0f, 160.0f};
    engine::Vector3 spawnSize{80.0f, 16.0f, 20.0f};
    engine::Vector3 followCenter{0.0f, 4.0f, 45.0f};
    engine::Vector3 followSize{24.0f, 8.0f, 6.0f};
    float swing = 30.0f; // units the side routes swing out from the straight line
    ENGINE_COMPONENT(AirContainer, spawnCenter, spawnSize, followCenter, followSize, swing)

    // The level's container; null outside a plane level.
    [[nodiscard]] static AirContainer* Instance();

    // A new path of five points in this object's space for one enemy plane: a point of the
    // spawn zone, three of a route drawn at random (main, right, left or left-top) and a point
    // of the follow zone.
    [[nodiscard]] std::vector<engine::Vector3> GetSpline() const;
    // The same path along a given route from given zone points.
    [[nodiscard]] std::vector<engine::Vector3> PathAlong(Route route, engine::Vector3 start, engine::Vector3 end) const;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
};
