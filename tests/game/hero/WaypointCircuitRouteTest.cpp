/*
 * Checks how a waypoint circuit turns a list of scene nodes into a closed route, and how distances
 * along it become positions, directions and point indexes. Most tests build a small square through
 * a shared helper that fills the list before the object joins the scene, then query the circuit
 * the helper returns. Lists that give no usable route are covered too, as are the per-waypoint
 * parameters and the order in which related components list their points. Each test creates its
 * World before any scene object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "game/hero/level/SpawnPoint.h"
#include "game/hero/level/Waypoint.h"
#include "game/hero/level/WaypointCircuit.h"
#include "game/hero/level/WaypointParams.h"
#include "game/hero/level/Waypoints.h"

namespace {

using engine::Vector3;

// Compares axis by axis within 1e-4, since the interpolated values carry float rounding. The
// checks are non-fatal, so one failing axis still lets the others report.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A circuit through scene nodes at `corners` (an empty optional-like entry is an empty slot),
// woken with its list already set, as a scene file gives it.
WaypointCircuit* MakeCircuit(const std::vector<const Vector3*>& corners, bool smooth) {
    auto detached = engine::GameObject::CreateDetached("Route");
    auto* circuit = detached->AddComponent<WaypointCircuit>();
    circuit->smoothRoute = smooth;
    int index = 0;
    for (const Vector3* corner : corners) {
        // An empty slot still takes its place in the list: {&A, nullptr, &C} gives three entries,
        // while only two points are created, numbered 0 and 1.
        if (corner == nullptr) {
            circuit->waypointList.items.emplace_back();
            continue;
        }
        engine::GameObject* point = engine::GameObject::Create("Point " + std::to_string(index++));
        point->transform()->SetPosition(*corner);
        circuit->waypointList.items.emplace_back(point->transform());
    }
    // The list and the smoothing flag have to be set before this call, because attaching wakes the
    // circuit. Ownership passes to the scene here; the raw pointer taken earlier is what the
    // caller gets, and it owns nothing.
    engine::GameObject::AttachToScene(std::move(detached));
    return circuit;
}

// A square of side 10 in the plane y = 0, so a full lap is 40 and each corner lies at a multiple
// of 10.
const Vector3 A{0.0f, 0.0f, 0.0f}, B{10.0f, 0.0f, 0.0f}, C{10.0f, 0.0f, 10.0f}, D{0.0f, 0.0f, 10.0f};

TEST(WaypointCircuitRoute, SquareWithoutSmoothingRunsStraightLegsAndWrapsEveryDistance) {
    engine::World world;
    WaypointCircuit* square = MakeCircuit({&A, &B, &C, &D}, false);

    // Four corners give five running sums: the last one, 40, includes the closing leg from D back
    // to A.
    EXPECT_EQ(square->Distances(), (std::vector<float>{0.0f, 10.0f, 20.0f, 30.0f, 40.0f}));
    struct Case {
        float dist;
        Vector3 position;
    };
    // Distances wrap by the lap of 40: 45 becomes 5, on the leg from A to B, and -5 becomes 35,
    // halfway from D to A. A full lap of 40 lands on A again.
    for (const Case& c : {Case{5.0f, {5.0f, 0.0f, 0.0f}}, Case{35.0f, {0.0f, 0.0f, 5.0f}}, Case{45.0f, {5.0f, 0.0f, 0.0f}},
                          Case{-5.0f, {0.0f, 0.0f, 5.0f}}, Case{40.0f, A}}) {
        ExpectNear(square->GetRoutePosition(c.dist), c.position, "at " + std::to_string(c.dist));
    }
    EXPECT_FLOAT_EQ(square->Length(), 40.0f) << "filled by the first query";
    EXPECT_FLOAT_EQ(square->GetDistance(45.0f), 5.0f);
    EXPECT_FLOAT_EQ(square->GetDistance(-1.0f), 39.0f);

    const WaypointCircuit::RoutePoint onFirstLeg = square->GetRoutePoint(5.0f);
    ExpectNear(onFirstLeg.direction, {1.0f, 0.0f, 0.0f}, "direction along A to B");
    const WaypointCircuit::RoutePoint onClosingLeg = square->GetRoutePoint(35.0f);
    ExpectNear(onClosingLeg.direction, {0.0f, 0.0f, -1.0f}, "direction along D back to A");

    // Only the scene node moves; the constant B keeps the old corner, which is still the expected
    // answer at distance 10.
    square->Waypoints()[1]->SetPosition({50.0f, 0.0f, 0.0f});
    ExpectNear(square->GetRoutePosition(10.0f), B, "the route was fixed when the circuit woke");
}

TEST(WaypointCircuitRoute, NextPointIsTheEndOfTheLegHoldingTheDistance) {
    engine::World world;
    WaypointCircuit* square = MakeCircuit({&A, &B, &C, &D}, false);
    struct Case {
        float dist;
        int next;
    };
    // The answer is the first entry of the running sums that is not below the wrapped distance. So
    // 10 gives 1 but 10.5 gives 2, and -1 wraps to 39 and gives 4, the closing entry, not 0.
    for (const Case& c : {Case{0.0f, 0}, Case{10.0f, 1}, Case{10.5f, 2}, Case{35.0f, 4}, Case{41.0f, 1}, Case{-1.0f, 4}}) {
        EXPECT_EQ(square->GetNextPoint(c.dist), c.next) << "at " << c.dist;
    }
}

TEST(WaypointCircuitRoute, SmoothedRoutePassesThroughTheWaypointsAndBendsBetweenThem) {
    engine::World world;
    WaypointCircuit* square = MakeCircuit({&A, &B, &C, &D}, true);
    EXPECT_EQ(square->GetRoutePosition(10.0f), B);
    EXPECT_EQ(square->GetRoutePosition(0.0f), A);
    // At the middle of a leg a Catmull-Rom spline gives (-P0 + 9·P1 + 9·P2 - P3) / 16. With D, A,
    // B, C that is x = (90 - 10) / 16 = 5 and z = (-10 - 10) / 16 = -1.25, a bulge outside the
    // square.
    ExpectNear(square->GetRoutePosition(5.0f), {5.0f, 0.0f, -1.25f}, "the spline through D, A, B, C");
    ExpectNear(square->GetRoutePosition(35.0f), {-1.25f, 0.0f, 5.0f}, "the closing leg bends the same way");
}

TEST(WaypointCircuitRoute, CircuitWithoutARouteAnswersItsFirstPointAndSaysSoOnce) {
    const Vector3 lone{3.0f, 1.0f, 2.0f};
    struct Case {
        const char* what;
        std::vector<const Vector3*> corners;
        Vector3 answer;
        const char* log;
    };
    const std::vector<Case> cases{
        {"no waypoints", {}, Vector3::zero, "needs at least two waypoints"},
        {"one waypoint", {&lone}, lone, "needs at least two waypoints"},
        {"all waypoints on one spot", {&lone, &lone, &lone}, lone, "has no length"},
        {"an empty slot", {&A, nullptr, &C}, A, "has an empty waypoint slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        // Capturing starts before the circuit is built, so a message logged while it wakes is
        // counted along with those from the queries.
        coretest::LogCapture log;
        WaypointCircuit* circuit = MakeCircuit(c.corners, true);
        for (const float dist : {0.0f, 7.0f, -3.0f}) {
            ExpectNear(circuit->GetRoutePosition(dist), c.answer, "position");
            const WaypointCircuit::RoutePoint point = circuit->GetRoutePoint(dist);
            ExpectNear(point.position, c.answer, "route point");
            EXPECT_EQ(point.direction, Vector3::zero);
            EXPECT_EQ(circuit->GetNextPoint(dist), 0);
            EXPECT_EQ(circuit->GetDistance(dist), 0.0f);
        }
        // Twelve queries, four at each of three distances, may leave one message in total. The
        // fatal check also protects the index into the lines below.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].message.find(c.log), std::string::npos) << log.lines[0].message;
    }
}

TEST(WaypointCircuitRoute, EachWaypointKeepsItsRouteParametersOrAnEmptyEntry) {
    engine::World world;
    auto detached = engine::GameObject::CreateDetached("Route");
    auto* circuit = detached->AddComponent<WaypointCircuit>();
    for (const Vector3& corner : {A, B, C}) {
        engine::GameObject* point = engine::GameObject::Create("Point");
        point->transform()->SetPosition(corner);
        circuit->waypointList.items.emplace_back(point->transform());
    }
    // Only the middle waypoint gets parameters, and it gets them while the route is still
    // detached, so they are in place when the circuit wakes.
    auto* transitIn = circuit->waypointList.items[1]->gameObject()->AddComponent<WaypointParams>();
    transitIn->moveType = WaypointParams::MoveTypes::TransitIn;
    engine::GameObject::AttachToScene(std::move(detached));

    ASSERT_EQ(circuit->WaypointsParams().size(), 3u);
    EXPECT_EQ(circuit->numPoints, 3);
    EXPECT_TRUE(circuit->WaypointsParams()[0].IsNull());
    EXPECT_EQ(circuit->WaypointsParams()[1], transitIn);
    EXPECT_TRUE(circuit->WaypointsParams()[2].IsNull());
}

TEST(WaypointCircuitRoute, PointListsFollowChildOrder) {
    engine::World world;
    engine::GameObject* route = engine::GameObject::Create("Route");
    std::vector<engine::Transform*> children;
    // These names are not in alphabetical order, so a list sorted by name would come out as J3,
    // S2, W1 and fail.
    for (const char* name : {"W1", "S2", "J3"}) children.push_back(engine::GameObject::Create(name, route->transform())->transform());
    const auto names = [](const std::vector<engine::Ref<engine::Transform>>& list) {
        std::vector<std::string> result;
        for (const auto& item : list) result.push_back(item->name());
        return result;
    };
    const std::vector<std::string> expected{"W1", "S2", "J3"};

    EXPECT_EQ(names(route->AddComponent<Waypoints>()->GetPoints()), expected);
    EXPECT_EQ(names(route->AddComponent<SpawnPoint>()->GetWayPoints()), expected);
    EXPECT_EQ(names(children[1]->gameObject()->AddComponent<Waypoint>()->GetPoints()), expected) << "the point and its siblings";
    // The route has three children but no parent, and the expected list holds just the route
    // itself, not those children.
    EXPECT_EQ(names(route->AddComponent<Waypoint>()->GetPoints()), std::vector<std::string>{"Route"}) << "a point at the root";
}

} // namespace
