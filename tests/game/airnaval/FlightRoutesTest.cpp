#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/base/Random.h"
#include "game/airnaval/PlaneTestSupport.h"

using engine::Random;
using engine::Vector3;

namespace {

using FlightRoutes = planetest::PlaneLevel;

std::vector<Vector3> Positions(const engine::Spline& route) {
    std::vector<Vector3> positions;
    for (const engine::SplinePoint& point : route.GetPoints()) positions.push_back(point.position);
    return positions;
}

void ExpectSamePoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(Vector3::Distance(actual[i], expected[i]), 1e-3f) << "point " << i;
}

} // namespace

// Each generated kind, for a seed, holds the points its table gives, drawn in this order: the
// first zone point a; the second (b, or the crossing point with its pull of 20 to 45 along r); the
// midpoint's rise of -10 to 10; the follow-point candidates (a follow-zone point less 3 f); the
// end's lead d of 2 to 5. The routes ride under the routes' parent, one new object each.
TEST_F(FlightRoutes, EachKindHoldsItsPointsDrawnInOrder) {
    const Vector3 f = F();
    const Vector3 r = R();
    const engine::BoxCollider& main = *air->spawnZone.Get();
    const engine::BoxCollider& left = *air->spawnZoneLeft.Get();
    const engine::BoxCollider& right = *air->spawnZoneRight.Get();
    const engine::BoxCollider& follow = *air->followZone.Get();
    const auto followEnd = [&](std::vector<Vector3> points) {
        const Vector3 q = AirContainer::GetRandomPointInsideCollider(follow) - f * 3.0f; // nothing crowds it yet
        const float d = Random::Range(2.0f, 5.0f);
        points.push_back(q);
        points.push_back(q - f * d);
        return points;
    };
    const auto side = [&](const engine::BoxCollider& own, const engine::BoxCollider& other, Vector3 out) {
        const Vector3 a = AirContainer::GetRandomPointInsideCollider(own);
        const Vector3 crossing = AirContainer::GetRandomPointInsideCollider(other);
        const Vector3 c = crossing + out * Random::Range(20.0f, 45.0f);
        const Vector3 middle = (a + c) * 0.5f + Vector3(0.0f, Random::Range(-10.0f, 10.0f), 0.0f);
        return followEnd({a + out * 10.0f, a, middle, c});
    };
    struct Case {
        const char* kind;
        std::function<engine::Spline*()> make;
        std::function<std::vector<Vector3>()> replay;
    };
    const std::vector<Case> cases{
        {"main", [this] { return air->GetMainSpline(); },
         [&] {
             const Vector3 a = AirContainer::GetRandomPointInsideCollider(main);
             const Vector3 b = AirContainer::GetRandomPointInsideCollider(main);
             return followEnd({a + f * 10.0f, a, b - f * 35.0f});
         }},
        {"right", [this] { return air->GetRightSpline(); }, [&] { return side(right, left, r); }},
        {"left", [this] { return air->GetLeftSpline(); }, [&] { return side(left, right, -r); }}};
    int seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Random::InitState(++seed);
        engine::Spline* route = c.make();
        ASSERT_NE(route, nullptr);
        const float after = Random::value();
        Random::InitState(seed);
        ExpectSamePoints(Positions(*route), c.replay());
        EXPECT_EQ(Random::value(), after) << "no draw more or fewer";
        EXPECT_EQ(route->transform()->parent(), air->splineContainer->transform());
        EXPECT_EQ(route->gameObject()->name(), "");
        EXPECT_EQ(route->type, engine::Spline::Type::BSpline);
        EXPECT_EQ(route->sampleRate, 50);
        engine::Object::Destroy(route->gameObject());
        Frame();
    }
}

// The ends keep apart: a follow point within a squared distance of 50 of another route's point
// before last is refused (a route without points counts for nothing); after ten refusals the
// tenth candidate is taken anyway.
TEST_F(FlightRoutes, FollowPointsKeepApartUntilTheTenthTry) {
    const Vector3 end = air->transform()->TransformPoint({0, 5, -41});
    AddHandDrawnRoute("Spline Empty", {});
    EXPECT_TRUE(air->CheckLastPoint(end)) << "a route with no points is ignored";
    AddHandDrawnRoute("Spline Held", {{0, 20, 0}, {0, 5, -41}, {0, 5, -45}});
    EXPECT_FALSE(air->CheckLastPoint(end));
    EXPECT_FALSE(air->CheckLastPoint(end + Vector3(7.0f, 0.0f, 0.0f))) << "49 is within 50";
    EXPECT_TRUE(air->CheckLastPoint(end + Vector3(7.1f, 0.0f, 0.0f)));

    // A follow zone so small that every candidate lies near the held route's follow point.
    air->followZone->SetSize({2, 2, 2});
    air->followZone->transform()->SetLocalPosition({0, 5, -38});
    Random::InitState(77);
    engine::Spline* route = air->GetMainSpline();
    ASSERT_NE(route, nullptr);
    const float after = Random::value();
    Random::InitState(77);
    (void)AirContainer::GetRandomPointInsideCollider(*air->spawnZone.Get());
    (void)AirContainer::GetRandomPointInsideCollider(*air->spawnZone.Get());
    Vector3 tenth;
    for (int i = 0; i < 10; ++i) tenth = AirContainer::GetRandomPointInsideCollider(*air->followZone.Get()) - F() * 3.0f;
    (void)Random::Range(2.0f, 5.0f);
    EXPECT_EQ(Random::value(), after) << "ten candidates were drawn";
    EXPECT_LT(Vector3::Distance(route->GetPoint(3).position, tenth), 1e-3f);
}

// A zone point is placed by the box's own transform, turned and scaled, and not moved by the
// box's centre offset.
TEST_F(FlightRoutes, AZonePointFollowsTheBoxTransformNotItsCentre) {
    engine::GameObject* object = engine::GameObject::Create("Tilted Zone");
    object->transform()->SetPositionAndRotation({100, 0, 0}, engine::Quaternion::Euler(0, 30, 0));
    object->transform()->SetLocalScale({2, 1, 1});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 6, 8});
    box->SetCenter({50, 0, 0});
    Vector3 least(1e9f, 1e9f, 1e9f);
    Vector3 most(-1e9f, -1e9f, -1e9f);
    for (int i = 0; i < 400; ++i) {
        const Vector3 local = object->transform()->InverseTransformPoint(AirContainer::GetRandomPointInsideCollider(*box));
        least = Vector3::Min(least, local);
        most = Vector3::Max(most, local);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box->size()[axis] * 0.5f;
        EXPECT_GE(least[axis], -half - 1e-3f) << axis;
        EXPECT_LE(most[axis], half + 1e-3f) << axis;
        EXPECT_LT(least[axis], -half * 0.8f) << axis << ": the draws fill the box";
        EXPECT_GT(most[axis], half * 0.8f) << axis;
    }
}

// The left-top kind hands out the hand-drawn routes from the first to the last but one (the only
// one when there is one), several planes alike; with none listed, or the one drawn gone, it makes
// a main route. The kinds of GetSpline come up evenly.
TEST_F(FlightRoutes, TheLeftTopKindTakesTheHandDrawnRoutes) {
    EXPECT_EQ(air->GetLeftTopSpline()->PointCount(), 5) << "a main route with nothing drawn";
    engine::Spline* first = AddHandDrawnRoute("Spline A", {{0, 30, 0}, {0, 5, -40}, {0, 5, -44}});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(air->GetLeftTopSpline(), first);
    engine::Spline* second = AddHandDrawnRoute("Spline B", {{5, 30, 0}, {8, 5, -40}, {8, 5, -44}});
    engine::Spline* third = AddHandDrawnRoute("Spline C", {{-5, 30, 0}, {-8, 5, -40}, {-8, 5, -44}});
    std::set<engine::Spline*> given;
    for (int i = 0; i < 60; ++i) given.insert(air->GetLeftTopSpline());
    EXPECT_EQ(given, (std::set<engine::Spline*>{first, second}));
    EXPECT_FALSE(given.contains(third));

    int kinds[4] = {};
    for (int i = 0; i < 200; ++i) {
        engine::Spline* route = air->GetSpline();
        if (route == first || route == second) {
            ++kinds[3];
            continue;
        }
        if (route->PointCount() == 5) ++kinds[0];
        else if (Vector3::Dot(route->GetPoint(0).position - route->GetPoint(1).position, R()) > 0.0f) ++kinds[1];
        else ++kinds[2];
        engine::Object::Destroy(route->gameObject());
        Frame();
    }
    for (int kind = 0; kind < 4; ++kind) EXPECT_GT(kinds[kind], 30) << "kind " << kind;

    engine::Object::Destroy(first->gameObject());
    Frame();
    int mains = 0;
    for (int i = 0; i < 20; ++i) {
        const engine::Spline* route = air->GetLeftTopSpline();
        mains += route != second && route->PointCount() == 5 ? 1 : 0;
    }
    EXPECT_GT(mains, 0) << "the gone first route gives main routes";
    EXPECT_GT(log.Count("is gone; the plane takes a main route"), 0);
}
