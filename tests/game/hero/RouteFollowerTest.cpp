#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "game/core/level/GameManager.h"
#include "game/hero/level/WaypointCircuit.h"
#include "game/hero/level/WaypointParams.h"
#include "game/hero/level/WaypointsMove.h"

namespace {

using engine::Vector3;
using MoveTypes = WaypointParams::MoveTypes;
using States = WaypointsMove::MovingStates;

constexpr float frame = 1.0f / 60.0f;

struct Point {
    Vector3 at;
    MoveTypes type = MoveTypes::Skip;
    float wait = 0.0f;
    engine::Transform* group = nullptr;
};

// A straight-legged circuit through `route`, woken with its orders, as a level scene gives it.
WaypointCircuit* MakeCircuit(const std::vector<Point>& route) {
    auto detached = engine::GameObject::CreateDetached("Circuit");
    auto* circuit = detached->AddComponent<WaypointCircuit>();
    circuit->smoothRoute = false;
    for (std::size_t i = 0; i < route.size(); ++i) {
        engine::GameObject* node = engine::GameObject::Create("Point " + std::to_string(i));
        node->transform()->SetPosition(route[i].at);
        auto* params = node->AddComponent<WaypointParams>();
        params->moveType = route[i].type;
        params->waitOnPointTime = route[i].wait;
        params->enemyContainer = route[i].group;
        circuit->waypointList.items.emplace_back(node->transform());
    }
    engine::GameObject::AttachToScene(std::move(detached));
    return circuit;
}

// A vehicle that cruises `route` from its first point on the idle circuit (logic Idle3).
WaypointsMove* MakeVehicle(WaypointCircuit* route) {
    engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
    engine::GameObject::Create("Body", vehicle->transform());
    vehicle->transform()->SetPosition(route->Waypoints()[0]->position());
    auto* mover = vehicle->AddComponent<WaypointsMove>();
    mover->moveLogic = WaypointsMove::MoveLogic::Idle3;
    mover->circuitIdle = route;
    return mover;
}

float DistanceTo(const WaypointsMove& mover, const WaypointCircuit& route, int point) {
    return Vector3::Distance(mover.transform()->position(), route.Waypoints()[static_cast<std::size_t>(point)]->position());
}

class RouteFollower : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(frame);
    }
    engine::World world;
};

// With the defaults (top speed 5, braking factor 1, acceleration 10) the vehicle brakes from 3 units
// before the Wait point, comes to rest about 1 s and 2.5 units later, waits the point's time and
// drives on.
TEST_F(RouteFollower, BrakesBeforeAWaitPointRestsThereAndDrivesOnAfterTheWait) {
    WaypointCircuit* route = MakeCircuit({{{0, 0, 0}}, {{40, 0, 0}, MoveTypes::Wait, 1.5f}, {{40, 0, 40}}, {{0, 0, 40}}});
    WaypointsMove* mover = MakeVehicle(route);

    int frames = 0;
    while (DistanceTo(*mover, *route, 1) >= mover->stopDistance && frames++ < 1200) Frames(1);
    ASSERT_EQ(mover->movingState, States::MoveIdle) << "still on its way at the braking distance";
    EXPECT_FLOAT_EQ(mover->mainSpeed, 5.0f) << "at top speed there";
    const float brakeAt = engine::Time::time();
    float travelled = 0.0f; // along its path, which cuts the corner behind the point
    while (mover->movingState != States::Wait && frames++ < 1200) {
        Frames(1);
        travelled += mover->MoveDirection().magnitude();
    }
    ASSERT_EQ(mover->movingState, States::Wait);
    EXPECT_NEAR(engine::Time::time() - brakeAt, 1.0f, 0.05f);
    EXPECT_NEAR(travelled, 2.5f, 0.15f);
    EXPECT_FLOAT_EQ(mover->mainSpeed, 0.0f);

    const Vector3 restingAt = mover->transform()->position();
    Frames(80); // 1.33 s of the 1.5 s wait
    EXPECT_EQ(mover->movingState, States::Wait);
    EXPECT_EQ(mover->transform()->position(), restingAt);
    Frames(20);
    EXPECT_EQ(mover->movingState, States::MoveIdle) << "before the alarm a wait ends on the idle route";
    EXPECT_GT(mover->mainSpeed, 0.0f);
    Frames(60);
    EXPECT_GT(mover->transform()->position().z, restingAt.z + 1.0f) << "on to the next leg";
}

// A stopping point passed beside it, never within stopDistance, brakes from the first frame in
// which the vehicle draws away from it, and the vehicle stops for good there.
TEST_F(RouteFollower, OvershootingAStopPointBrakesFromTheFirstFrameItDrawsAway) {
    WaypointCircuit* route = MakeCircuit({{{0, 0, 0}}, {{40, 0, 0}, MoveTypes::Stop}, {{40, 0, 40}}, {{0, 0, 40}}});
    WaypointsMove* mover = MakeVehicle(route);
    mover->stopDistance = 0.01f; // the marker runs ahead round the corner: the vehicle cuts it

    float last = WaypointsMove::largest;
    float speedBefore = 0.0f;
    int frames = 0;
    for (; frames < 1200; ++frames) {
        speedBefore = mover->mainSpeed;
        Frames(1);
        const float d = DistanceTo(*mover, *route, 1);
        if (d > last) break;
        last = d;
        ASSERT_GE(mover->mainSpeed, speedBefore) << "no braking while it still closes in, frame " << frames;
    }
    ASSERT_LT(frames, 1200) << "the vehicle never drew away from the point";
    EXPECT_GT(last, mover->stopDistance) << "it never came within the stopping distance";
    // The frame that measured the growing distance braked the next frame's speed.
    speedBefore = mover->mainSpeed;
    Frames(1);
    EXPECT_LT(mover->mainSpeed, speedBefore);
    Frames(120);
    EXPECT_EQ(mover->movingState, States::Stop);
    const Vector3 stoppedAt = mover->transform()->position();
    Frames(120);
    EXPECT_EQ(mover->transform()->position(), stoppedAt) << "a Stop point is final";
}

// A point whose enemy group still has members holds the vehicle in its moving state; the group is
// looked at once a second, and the first look after its last member is gone lets it drive on.
TEST_F(RouteFollower, AnEnemyGroupHoldsTheVehicleUntilTheFirstCheckAfterItIsEmpty) {
    engine::GameObject* group = engine::GameObject::Create("Enemies");
    engine::GameObject* enemy = engine::GameObject::Create("Enemy", group->transform());
    WaypointCircuit* route = MakeCircuit({{{0, 0, 0}}, {{30, 0, 0}, MoveTypes::Skip, 0.0f, group->transform()}, {{30, 0, 30}}, {{0, 0, 30}}});
    WaypointsMove* mover = MakeVehicle(route);

    Frames(600);
    EXPECT_EQ(mover->nextPointType, WaypointsMove::NextPointType::EnemyContainer);
    EXPECT_EQ(mover->movingState, States::MoveIdle) << "held, not stopped";
    EXPECT_FLOAT_EQ(mover->mainSpeed, 0.0f);
    EXPECT_LT(DistanceTo(*mover, *route, 1), mover->stopDistance);

    std::vector<float> checks;
    for (int i = 0; i < 200; ++i) {
        const float before = mover->enemyContainerCheckTime;
        Frames(1);
        if (mover->enemyContainerCheckTime != before) checks.push_back(mover->enemyContainerCheckTime);
    }
    ASSERT_GE(checks.size(), 3u);
    for (std::size_t i = 1; i < checks.size(); ++i) EXPECT_NEAR(checks[i] - checks[i - 1], 1.0f, 1.5f * frame);
    EXPECT_FLOAT_EQ(mover->mainSpeed, 0.0f);

    engine::GameObject::Destroy(enemy);
    const float emptiedAt = engine::Time::time();
    const float nextCheck = mover->enemyContainerCheckTime + 1.0f;
    while (mover->mainSpeed == 0.0f && engine::Time::time() < emptiedAt + 2.0f) Frames(1);
    EXPECT_GT(mover->mainSpeed, 0.0f);
    EXPECT_NEAR(engine::Time::time(), nextCheck, 2.5f * frame) << "it starts at the first check after the group emptied";
    EXPECT_EQ(mover->nextPointType, WaypointsMove::NextPointType::Move);
}

// The alarm: Idle4 takes the attack circuit at the distance reached on the idle one; Idle2,
// stopped at the transit-out point of its mid circuit, crosses to the attack circuit's first
// TransitIn point.
TEST_F(RouteFollower, TheAlarmCrossesToTheAttackCircuit) {
    WaypointCircuit* idle = MakeCircuit({{{0, 0, 0}}, {{40, 0, 0}}, {{40, 0, 40}}, {{0, 0, 40}}});
    WaypointCircuit* attack = MakeCircuit({{{0, 5, 0}}, {{20, 5, 0}}, {{40, 5, 0}, MoveTypes::TransitIn}, {{40, 5, 40}}});
    WaypointsMove* cruiser = MakeVehicle(idle);
    cruiser->moveLogic = WaypointsMove::MoveLogic::Idle4;
    cruiser->circuitAtack = attack;
    cruiser->speedAtack = 8.0f;

    WaypointCircuit* mid = MakeCircuit({{{0, 0, 0}}, {{30, 0, 0}, MoveTypes::TransitOut}, {{30, 0, 30}}, {{0, 0, 30}}});
    WaypointsMove* waiter = MakeVehicle(mid);
    waiter->moveLogic = WaypointsMove::MoveLogic::Idle2;
    waiter->circuitIdle = nullptr;
    waiter->circuitMid = mid;
    waiter->circuitAtack = attack;
    Frames(600);
    ASSERT_EQ(waiter->movingState, States::Stop) << "before the alarm a transit-out point stops Idle2";
    ASSERT_EQ(cruiser->movingState, States::MoveIdle);

    const float reached = cruiser->progressDistance;
    cruiser->LateStart();
    EXPECT_EQ(cruiser->circuit.Get(), attack);
    EXPECT_FLOAT_EQ(cruiser->progressDistance, reached);
    EXPECT_EQ(cruiser->movingState, States::AtackMove);
    EXPECT_FLOAT_EQ(cruiser->maxSpeed, 8.0f);

    waiter->LateStart();
    EXPECT_EQ(waiter->circuit.Get(), attack);
    EXPECT_FLOAT_EQ(waiter->progressDistance, attack->Distances()[2]);
    EXPECT_EQ(waiter->movingState, States::AtackMove);
    const Vector3 stoppedAt = waiter->transform()->position();
    Frames(60);
    EXPECT_GT(Vector3::Distance(waiter->transform()->position(), stoppedAt), 1.0f) << "and drives on";
}

} // namespace
