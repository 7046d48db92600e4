#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/airnaval/AirPlane.h"
#include "game/airnaval/PlaneTestSupport.h"
#include "game/hero/level/WaveGenerator.h"

using engine::Vector3;
using State = AirPlane::AircraftStates;

namespace {

// A straight stretch out ahead of the hero, and a route that swings out to the side and back in,
// both ending ahead of the camera as the shipped routes do (container space: -z is ahead).
const std::vector<Vector3> straight{{0, 5, 0}, {0, 5, -500}, {0, 5, -1000}};
const std::vector<Vector3> swinging{{0, 10, 20}, {0, 10, 0}, {30, 8, -10}, {-10, 6, -25}, {0, 5, -40}, {0, 5, -44}};

class EnemyPlane : public planetest::PlaneLevel {
protected:
    void SetUp() override {
        PlaneLevel::SetUp();
        shipped = engine::Resources::Load<engine::Template>("AirNaval/AirPlane");
        ASSERT_NE(shipped, nullptr);
        waves = herotest::Spawn<WaveGenerator>("Waves", [](WaveGenerator& g) { g.enemiesPrefabs.count = 1; });
    }

    // The shipped plane as the wave generator makes it (far below, counted), asking for a route
    // of `kind` (0 main, 1 right, 2 left, 3 left-top), started.
    AirPlane* Spawn(int kind) {
        SeedForKind(kind);
        engine::GameObject* object = waves->SpawnSolo(shipped, Vector3(0.0f, WaveGenerator::spawnHeight, 0.0f));
        ++waves->spawnedCount;
        Frame(); // it asks for its route as it starts
        return object != nullptr ? object->GetComponent<AirPlane>() : nullptr;
    }

    // The same on the hand-drawn route `route`, the only one listed.
    AirPlane* SpawnOn(const std::string& name, const std::vector<Vector3>& route) {
        air->splines.clear();
        AddHandDrawnRoute(name, route);
        return Spawn(3);
    }

    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0f)); ++frame) Frame();
    }

    // Flies until the plane holds at its route's end, and a second more.
    void Settle(const AirPlane& enemy) {
        for (int frame = 0; frame < 60 * 20 && enemy.RoutePercent() < 0.99; ++frame) Frame();
        ASSERT_GT(enemy.RoutePercent(), 0.99);
        Run(1.0f);
    }

    static void Hit(AirPlane& enemy, int damage) { enemy.HitByBullet(engine::RaycastHit{}, damage); }

    const engine::Template* shipped = nullptr;
    WaveGenerator* waves = nullptr;
};

} // namespace

// Created before its route has points, a plane waits unseen where it was made and asks again
// every 0.2 s; the first try after the route is drawn places it at the route's start, facing the
// hero, and it grows to full size over 5 s.
TEST_F(EnemyPlane, WaitsUnseenForItsRouteThenGrowsIn) {
    AirPlane* enemy = SpawnOn("Spline Late", {});
    ASSERT_NE(enemy, nullptr);
    Run(1.0f);
    EXPECT_FALSE(enemy->IsInit());
    EXPECT_EQ(enemy->transform()->localScale(), Vector3::zero);
    EXPECT_EQ(enemy->transform()->position().y, WaveGenerator::spawnHeight);

    engine::Spline* route = air->splines.front().Get();
    for (const Vector3 point : swinging) route->points.push_back(engine::SplinePoint{point});
    const float drawnAt = engine::Time::time();
    while (!enemy->IsInit() && engine::Time::time() < drawnAt + 1.0f) Frame();
    ASSERT_TRUE(enemy->IsInit());
    EXPECT_LE(engine::Time::time() - drawnAt, 0.2f + 1.5f / 60.0f) << "the next try, 0.2 s at most";
    EXPECT_LT(Vector3::Distance(enemy->transform()->position(), route->EvaluatePosition(0.0)), 2.0f) << "at the start, a frame on";
    EXPECT_GT(Vector3::Dot(enemy->transform()->forward(), (hero->transform()->position() - enemy->transform()->position()).normalized()), 0.9f);

    Run(2.5f);
    const float halfway = enemy->transform()->localScale().x;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 1.0f);
    Run(2.6f);
    EXPECT_FLOAT_EQ(enemy->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(enemy->IsAlive());
}

// Each plane draws its top speed from 4 below to 2 above the template's: 10 gives 6 to 12.
TEST_F(EnemyPlane, DrawsItsTopSpeedAroundTheTemplates) {
    float least = 100.0f;
    float most = 0.0f;
    for (int i = 0; i < 200; ++i) {
        AirPlane* enemy = herotest::Spawn<AirPlane>("Plane", [](AirPlane& p) { p.aircraftSpeedMax = 10.0f; });
        Frame();
        least = std::min(least, enemy->AircraftSpeedMax());
        most = std::max(most, enemy->AircraftSpeedMax());
        engine::Object::Destroy(enemy->gameObject());
    }
    EXPECT_GE(least, 6.0f);
    EXPECT_LE(most, 12.0f);
    EXPECT_LT(least, 6.3f);
    EXPECT_GT(most, 11.7f);
}

// Past 0.85 of its route the plane eases from its top speed to the hero's: at 92.5 % it flies at
// the midpoint of the two; at the end it keeps the hero's pace, holding its place by the hero.
TEST_F(EnemyPlane, EasesToTheHerosSpeedNearItsRouteEnd) {
    AirPlane* enemy = SpawnOn("Spline Long", straight);
    Run(0.3f);
    ASSERT_TRUE(enemy->IsInit());
    enemy->transform()->SetPosition(enemy->Route()->EvaluatePosition(0.925));
    Frame();
    EXPECT_NEAR(enemy->RoutePercent(), 0.925, 0.001);
    EXPECT_NEAR(enemy->AircraftSpeed(), (enemy->AircraftSpeedMax() + heroSpeed) / 2.0f, 0.2f);
    EXPECT_EQ(enemy->HeroSpeed(), heroSpeed);

    AirPlane* near = SpawnOn("Spline Near", swinging);
    Settle(*near);
    EXPECT_NEAR(near->AircraftSpeed(), heroSpeed, 0.5f);
    const Vector3 before = air->transform()->InverseTransformPoint(near->transform()->position());
    Run(2.0f);
    const Vector3 after = air->transform()->InverseTransformPoint(near->transform()->position());
    EXPECT_LT(Vector3::Distance(before, after), 0.5f) << "it keeps pace with the hero";
    EXPECT_LT(Vector3::Distance(after, air->transform()->InverseTransformPoint(near->Route()->EvaluatePosition(1.0))), 0.5f);
    const Vector3 toHero = (hero->transform()->position() - near->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(near->BodyContainer()->forward(), toHero), 0.95f) << "its body has turned to the hero";
}

// The bank aims for -6 times the heading's turn one unit ahead, held to 55 either way; the trails'
// start width follows the bank (0.046 at 55 degrees), their end stays at 0, and they thin out
// once the plane settles.
TEST_F(EnemyPlane, BanksIntoItsTurnsWithTrailsAsWideAsTheBank) {
    struct Case {
        float turnDegrees;
        float roll;
    };
    for (const Case c : {Case{5.0f, -30.0f}, {-5.0f, 30.0f}, {20.0f, -55.0f}, {-20.0f, 55.0f}, {0.0f, 0.0f}}) {
        const Vector3 forward(0.0f, 0.0f, 1.0f);
        const Vector3 ahead = engine::Quaternion::Euler(-10.0f, c.turnDegrees, 0.0f) * forward;
        EXPECT_NEAR(AirPlane::RollTarget(forward, ahead), c.roll, 0.01f) << c.turnDegrees;
    }

    AirPlane* enemy = SpawnOn("Spline Swing", swinging);
    const std::vector<engine::TrailRenderer*> trails = enemy->GetComponentsInChildren<engine::TrailRenderer>(true);
    ASSERT_EQ(trails.size(), 2u);
    float mostBank = 0.0f;
    for (int frame = 0; frame < 60 * 10 && enemy->RoutePercent() <= AirPlane::settlePercent; ++frame) {
        Frame();
        if (!enemy->IsInit() || enemy->RoutePercent() > AirPlane::settlePercent) continue;
        const float bank = AirPlane::WrapAngle(enemy->BodyContainer()->localEulerAngles().z);
        mostBank = std::max(mostBank, std::abs(bank));
        for (const engine::TrailRenderer* trail : trails) {
            EXPECT_NEAR(trail->startWidth(), std::abs(bank) * 0.046f / 55.0f, 1e-4f);
            EXPECT_EQ(trail->endWidth(), 0.0f);
        }
    }
    EXPECT_GT(mostBank, 10.0f) << "the swing out banks it";
    EXPECT_LE(mostBank, 55.0f);
    const float settling = trails.front()->startWidth();
    Run(2.0f);
    EXPECT_LT(trails.front()->startWidth(), settling * 0.3f + 1e-5f);
}

// The deadly hit counts once: one kill for the hero, one plane fewer for the generator, and the
// level-end check, which ends this stream of one. The plane falls out of its place with its body's
// turn, dives 35 degrees below that heading, burns, and blows up below height 2, breaking apart;
// it is gone 3 s later. Its generated route goes with it.
TEST_F(EnemyPlane, ShotDownItCountsOnceDivesAndBlowsUpNearTheGround) {
    GameManager::SetGameState(GameManager::GameState::InGame);
    GameManager::Instance()->FirstPlayerShoot();
    const float heroHealth = hero->health;
    AirPlane* enemy = Spawn(0);
    const engine::Ref<engine::Spline> route(enemy->Route());
    ASSERT_TRUE(route);
    EXPECT_EQ(route->PointCount(), 5) << "a main route";
    Settle(*enemy);
    EXPECT_TRUE(GameManager::airEnemies().empty() && GameManager::tanks().empty()) << "it joins no registry";
    EXPECT_EQ(GameManager::Instance()->MaxEnemysOnLevel(), 0);
    EXPECT_EQ(hero->health, heroHealth) << "it does not fire";

    Hit(*enemy, 60);
    Hit(*enemy, 60); // the same game time: not counted
    EXPECT_EQ(enemy->Health(), 40);
    Frame();
    Hit(*enemy, 60);
    ASSERT_EQ(enemy->AircraftState(), State::Fall);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_EQ(hero->KilledEnemys(), 1);
    EXPECT_EQ(waves->EnemysCount(), 0);
    EXPECT_EQ(GameManager::gameState(), GameManager::GameState::PreWin) << "the level-end check ran";
    EXPECT_EQ(enemy->transform()->parent(), levelContainer->transform());
    const Vector3 heading = enemy->transform()->forward();
    EXPECT_NEAR(Vector3::Angle(heading, enemy->FallDirection()), 35.0f, 0.5f);
    EXPECT_LT(enemy->FallDirection().y, heading.y);
    for (int i = 0; i < 3; ++i) {
        Frame();
        Hit(*enemy, 10);
    }
    EXPECT_EQ(hero->KilledEnemys(), 1) << "a wreck counts no more";
    EXPECT_FALSE(route) << "its generated route went with it";
    for (const engine::Ref<engine::GameObject>& fire : enemy->fireVFX) EXPECT_TRUE(fire->activeSelf());
    for (engine::MeshRenderer* renderer : enemy->BodyContainer()->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (const auto& material : renderer->sharedMaterials) EXPECT_EQ(material->name().find("Vehicles"), std::string::npos) << "burnt";
    }

    const engine::Ref<AirPlane> wreck(enemy);
    float lowest = 1000.0f;
    for (int frame = 0; frame < 60 * 30 && wreck->AircraftState() == State::Fall; ++frame) {
        lowest = std::min(lowest, wreck->transform()->position().y);
        Frame();
    }
    ASSERT_EQ(wreck->AircraftState(), State::Dead);
    EXPECT_LT(wreck->transform()->position().y, 2.0f);
    EXPECT_GE(lowest, 2.0f) << "it dived on until it went below 2";
    EXPECT_FALSE(wreck->body->activeSelf()) << "the hull is cut up";
    EXPECT_GT(levelContainer->PartsContainer()->transform()->childCount(), 5) << "its pieces broke off";
    const float deadAt = engine::Time::time();
    for (int frame = 0; frame < 60 * 30 && wreck; ++frame) Frame();
    EXPECT_NEAR(engine::Time::time() - deadAt, 3.0f, 0.05f) << "gone 3 s after the blow-up";
}

// A plane shot down on a hand-drawn route leaves the route to the next plane.
TEST_F(EnemyPlane, AHandDrawnRouteOutlivesItsPlane) {
    AirPlane* enemy = SpawnOn("Spline Near", swinging);
    engine::Spline* route = enemy->Route();
    Settle(*enemy);
    Hit(*enemy, 1000);
    ASSERT_EQ(enemy->AircraftState(), State::Fall);
    Run(0.5f);
    ASSERT_NE(air->splines.front().Get(), nullptr);
    EXPECT_EQ(Spawn(3)->Route(), route);
}

// In the dive, hits of twice its start health more blow it up in the air: from 100, down to
// -200 it falls on, at -201 it bursts.
TEST_F(EnemyPlane, BlowsUpInTheAirWhenHitTwiceItsHealthMoreInTheDive) {
    AirPlane* enemy = SpawnOn("Spline Near", swinging);
    Settle(*enemy);
    Hit(*enemy, 100);
    ASSERT_EQ(enemy->AircraftState(), State::Fall);
    Frame();
    Hit(*enemy, 200);
    EXPECT_EQ(enemy->Health(), -200);
    EXPECT_EQ(enemy->AircraftState(), State::Fall);
    Frame();
    Hit(*enemy, 1);
    EXPECT_EQ(enemy->AircraftState(), State::Dead);
    EXPECT_GT(enemy->transform()->position().y, 10.0f);
}

// The blow-up's late push, one physics step on: 300 within 4 units, to every body that did not
// just get a break-up push.
TEST_F(EnemyPlane, TheLatePushSkipsBodiesJustPushed) {
    AirPlane* enemy = SpawnOn("Spline Near", swinging);
    Settle(*enemy);
    const auto body = [&](const char* name, Vector3 offset) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(enemy->transform()->position() + offset);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        auto* rigid = object->AddComponent<engine::Rigidbody>();
        rigid->SetUseGravity(false);
        return rigid;
    };
    engine::Rigidbody* loose = body("Loose", {0.0f, 0.0f, 3.0f});
    engine::Rigidbody* pushed = body("Pushed", {0.0f, 0.0f, -3.0f});
    engine::Rigidbody* far = body("Far", {0.0f, 0.0f, 8.0f});
    LevelContainer::AddLastForce(pushed);
    enemy->AircraftExplosion();
    Run(0.1f);
    EXPECT_GT(loose->velocity().magnitude(), 1.0f);
    EXPECT_LT(pushed->velocity().magnitude(), 0.01f);
    EXPECT_LT(far->velocity().magnitude(), 0.01f);
}
