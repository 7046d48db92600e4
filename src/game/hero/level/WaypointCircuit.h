#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/hero/level/WaypointParams.h"

// A closed route through an ordered list of waypoints: after the last one it runs straight back
// to the first. Movers ask it for the point at a distance along the route, the direction of
// travel there and the index of the waypoint that comes next. The route is fixed when the
// circuit wakes (waypoints moved later change nothing); the circuit never moves anything.
//
// Distances are world units along the route and may be any number: every query wraps its
// argument into the loop. A circuit with fewer than two waypoints, an empty slot or no length
// has no route: it answers every query with its first waypoint (or the origin), a zero
// direction, waypoint 0 and distance 0, and says so in the log once.
class WaypointCircuit : public engine::Behaviour {
public:
    struct WaypointList {
        engine::Ref<WaypointCircuit> circuit;              // set by a scene view only; nothing reads it
        std::vector<engine::Ref<engine::Transform>> items; // waypoints in route order
        ENGINE_FIELDS(WaypointList, items)
    };

    struct RoutePoint {
        engine::Vector3 position;  // world space
        engine::Vector3 direction; // unit length, or zero where the route does not move on
    };

    WaypointList waypointList;
    bool smoothRoute = true; // Catmull-Rom through the waypoints, else straight legs
    engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f}; // the route in a scene view
    float editorVisualisationSubsteps = 100.0f;                // line pieces of a drawn smoothed route
    ENGINE_COMPONENT(WaypointCircuit, waypointList, smoothRoute, color, editorVisualisationSubsteps)

    // Taken when the circuit wakes.
    int numPoints = 0;
    std::vector<engine::Vector3> points; // numPoints + 1 world positions; the last repeats the first
    std::vector<float> distances;        // numPoints + 1 cumulative distances; the last is the loop's length
    std::vector<engine::Ref<WaypointParams>> waypointsParam; // per waypoint; null where it has none

    // Working storage of the last position query.
    int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0.0f;
    engine::Vector3 P0, P1, P2, P3;

    // Properties
    // The loop's length; 0 until the first query fills it from the last distance.
    [[nodiscard]] float Length() const { return length_; }
    void SetLength(float length) { length_ = length; }
    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& Waypoints() const { return waypointList.items; }
    [[nodiscard]] const std::vector<engine::Ref<WaypointParams>>& WaypointsParams() const { return waypointsParam; }
    [[nodiscard]] const std::vector<float>& Distances() const { return distances; }
    void SetDistances(std::vector<float> values) { distances = std::move(values); }

    // Queries (they keep their working values in the circuit: one query at a time)
    [[nodiscard]] RoutePoint GetRoutePoint(float dist);
    [[nodiscard]] engine::Vector3 GetRoutePosition(float dist);
    // The waypoint at the end of the leg holding `dist`; numPoints on the closing leg (the
    // caller maps that to waypoint 0).
    [[nodiscard]] int GetNextPoint(float dist);
    // `dist` wrapped into [0, Length].
    [[nodiscard]] float GetDistance(float dist);
    // The uniform Catmull-Rom point between p1 (i = 0) and p2 (i = 1).
    [[nodiscard]] static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                                    float i);

    // Commands
    // Takes the waypoints' positions and the cumulative distances, closing leg included.
    void CachePositionsAndDistances();

    // Lifecycle
    void Awake() override;

private:
    // Whether the circuit has a route; the first time it has none, says so in the log.
    [[nodiscard]] bool HasRoute();
    [[nodiscard]] float Wrap(float dist) const;
    // The first waypoint index whose cumulative distance is at least `d`.
    [[nodiscard]] int FirstPointFrom(float d) const;
    [[nodiscard]] engine::Vector3 FirstPoint() const;

    float length_ = 0.0f;
    bool hasEmptySlot_ = false;
    bool faultLogged_ = false;
};
