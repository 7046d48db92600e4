#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/spline/Spline.h"

using namespace engine;

namespace {

std::vector<SplinePoint> PointsAt(const std::vector<Vector3>& positions) {
    std::vector<SplinePoint> points;
    for (const Vector3 position : positions) points.push_back(SplinePoint{position});
    return points;
}

// A bent route of five points, as a flight path is: out, sideways, up and back in.
const std::vector<Vector3> bent{{0, 0, 0}, {0, 0, 20}, {30, 10, 40}, {10, 5, 70}, {10, 5, 75}};

Spline* MakeRoute(const std::vector<Vector3>& positions, Transform* parent = nullptr) {
    GameObject* route = GameObject::Create("Route", parent);
    auto* spline = route->AddComponent<Spline>();
    spline->sampleRate = 50;
    spline->SetPoints(PointsAt(positions));
    return spline;
}

// The length of the route between two percents, walked in small steps.
float LengthBetween(const Spline& spline, double from, double to) {
    constexpr int steps = 200;
    float length = 0.0f;
    Vector3 last = spline.EvaluatePosition(from);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 next = spline.EvaluatePosition(from + (to - from) * i / steps);
        length += Vector3::Distance(last, next);
        last = next;
    }
    return length;
}

} // namespace

// The points are kept in the route object's space: read back in world space where they were set,
// and once the parent has moved and turned, both the points and the curve have gone with it.
TEST(SplinePath, PointsAndCurveMoveWithTheParent) {
    World world;
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition({5, 30, -10});
    Spline* spline = MakeRoute(bent, carrier->transform());
    ASSERT_EQ(spline->PointCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(spline->GetPoint(i).position, bent[static_cast<std::size_t>(i)]) << i;
    const Vector3 middleBefore = spline->EvaluatePosition(0.5);

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    const Vector3 shift(0, 0, 100);
    const Vector3 pivot = carrier->transform()->position();
    carrier->transform()->SetPositionAndRotation(pivot + shift, turn);
    const auto moved = [&](Vector3 p) { return pivot + shift + turn * (p - pivot); };
    const std::vector<SplinePoint> read = spline->GetPoints();
    ASSERT_EQ(read.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Vector3 expected = moved(bent[static_cast<std::size_t>(i)]);
        EXPECT_LT(Vector3::Distance(read[static_cast<std::size_t>(i)].position, expected), 1e-3f) << i;
    }
    EXPECT_LT(Vector3::Distance(read[0].normal, Vector3::up), 1e-4f) << "a turn about up keeps the normals up";
    EXPECT_LT(Vector3::Distance(spline->EvaluatePosition(0.5), moved(middleBefore)), 1e-3f);
    EXPECT_EQ(spline->GetPoint(5).position, Vector3::zero) << "out of range reads as a default point";

    // Points written as scene data does (in its own space) count from the next query on.
    spline->points.back().position = spline->points.back().position + Vector3(0, 0, 10);
    EXPECT_LT(Vector3::Distance(spline->EvaluatePosition(1.0), moved(bent.back() + Vector3(0, 0, 10))), 1e-3f);
}

// A clamped B-spline starts at its first point and ends at its last whatever the count; the
// percent runs by length, so equal steps of percent cover equal stretches of a bent route.
TEST(SplinePath, RunsFromTheFirstPointToTheLastByLength) {
    World world;
    const std::vector<std::vector<Vector3>> routes{
        {{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 30}}, bent};
    for (const std::vector<Vector3>& points : routes) {
        SCOPED_TRACE(points.size());
        const Spline* spline = MakeRoute(points);
        EXPECT_LT(Vector3::Distance(spline->EvaluatePosition(0.0), points.front()), 1e-4f);
        EXPECT_LT(Vector3::Distance(spline->EvaluatePosition(1.0), points.back()), 1e-4f);
        EXPECT_LT(Vector3::Distance(spline->EvaluatePosition(-2.0), points.front()), 1e-4f) << "percents are held to 0..1";
    }

    const Spline* spline = MakeRoute(bent);
    const float total = LengthBetween(*spline, 0.0, 1.0);
    EXPECT_NEAR(spline->Length(), total, total * 0.002f);
    for (int step = 0; step < 10; ++step) {
        EXPECT_NEAR(LengthBetween(*spline, step / 10.0, (step + 1) / 10.0), total / 10.0f, total * 0.002f) << step;
    }
    const Spline* line = MakeRoute({{0, 0, 0}, {10, 0, 0}});
    EXPECT_LT(Vector3::Distance(line->EvaluatePosition(0.25), {2.5f, 0, 0}), 1e-3f);
}

// A point on the route projects to itself and its own percent; a point beside the route to the
// nearest place on it, facing along the route; the projection stays within the percents asked.
TEST(SplinePath, ProjectsAPointOntoTheNearestPlace) {
    World world;
    const Spline* spline = MakeRoute(bent);
    for (const double percent : {0.0, 0.12, 0.37, 0.5, 0.81, 1.0}) {
        SCOPED_TRACE(percent);
        const SplineSample on = spline->Evaluate(percent);
        const SplineSample back = spline->Project(on.position);
        EXPECT_LT(Vector3::Distance(back.position, on.position), 0.03f) << "within the refinement's last step";
        EXPECT_NEAR(back.percent, percent, 1e-3);
        const Vector3 side = Vector3::Cross(on.forward, on.up).normalized();
        const Vector3 along = percent < 1.0 ? spline->EvaluatePosition(percent + 0.002) - on.position
                                            : on.position - spline->EvaluatePosition(percent - 0.002);
        EXPECT_LT(Vector3::Angle(on.forward, along), 2.0f) << "forward points along the route, toward its end";
        if (percent > 0.0 && percent < 1.0) {
            const SplineSample beside = spline->Project(on.position + side * 2.0f);
            EXPECT_LT(Vector3::Distance(beside.position, on.position), 0.05f);
            EXPECT_NEAR(beside.percent, percent, 1e-3);
            EXPECT_LT(Vector3::Angle(beside.forward, on.forward), 1.0f);
            EXPECT_LT(Quaternion::Angle(beside.rotation, Quaternion::LookRotation(on.forward, on.up)), 1.0f);
        }
    }
    EXPECT_NEAR(spline->Project(bent.front(), 0.5, 1.0).percent, 0.5, 1e-3) << "held to the percents asked";
    EXPECT_NEAR(spline->Project(bent.back() + Vector3(0, 0, 50)).percent, 1.0, 1e-6);
}
