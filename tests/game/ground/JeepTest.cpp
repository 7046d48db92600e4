/*
 * Checks how a jeep dies, breaks up, throws its riders and brakes for a waypoint. The jeep tests
 * build one from bare parts, step the scene once so that it has started, and then act on it
 * directly with a hit, a barrel blast or values written into its mover. Part masses depend on how
 * many entries GameManager::tanks() holds, which is shared state, so a test that relies on the
 * count fills the list itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/ground/scenery/Barrel_explosiv.h"
#include "game/ground/enemies/DestroyJeep.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/enemies/Jeep.h"
#include "game/hero/ShotTestSupport.h"
#include "game/hero/level/WaypointCircuit.h"

using namespace shottest;

namespace {

class JeepTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
        engine::GameObject::Create("Core")->AddComponent<GameManager>();
        // Comes after the manager is added, because a waking manager puts the game in the lobby.
        // Unlike the tank scene, no enemy is registered here.
        GameManager::SetGameState(GameManager::GameState::InGame);
    }

    static engine::GameObject* Mesh(const std::string& name, engine::Transform* parent) {
        engine::GameObject* part = engine::GameObject::Create(name, parent);
        part->AddComponent<engine::MeshRenderer>();
        return part;
    }

    // A jeep at `at` facing +x: body meshes under child 0 ("body", a wheel), three empty
    // children and the health bar as child 4.
    template <class Setup> Jeep* MakeJeep(Vector3 at, Setup setup) {
        return herotest::Spawn<Jeep>("Jeep", [&](Jeep& j) {
            j.transform()->SetPosition(at);
            j.transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::right));
            engine::GameObject* body = engine::GameObject::Create("Body", j.transform());
            Mesh("body", body->transform())->AddComponent<engine::BoxCollider>();
            Mesh("wheel", body->transform());
            // Placeholders that hold the places 1 to 3, so that the health bar lands on index 4.
            for (const char* name : {"1", "2", "3"}) engine::GameObject::Create(name, j.transform());
            engine::GameObject* bar = engine::GameObject::Create("HealthBar", j.transform());
            for (const char* fill : {"Back", "Orange", "Red"}) engine::GameObject::Create(fill, bar->transform());
            setup(j);
        });
    }

    // A missing body is reported as -1, which no real mass equals, so a lost part shows up as a
    // mismatch instead of a null access. Comparing whole lists checks the number of parts too.
    std::vector<float> PartMasses(const Jeep& jeep) {
        std::vector<float> masses;
        for (const auto& part : jeep.explosionParts) masses.push_back(part.Get() != nullptr ? part.Get()->mass() : -1.0f);
        return masses;
    }
};

TEST_F(JeepTest, PartMassesFollowHowManyTanksAreLeft) {
    struct Case {
        int tanks;
        float jeepPart;
        float wreckPart;
    };
    // The limit lies between 1 and 2 tanks for both kinds of part, but the masses differ: a jeep's
    // go from 200 to 130, a wreck's from 1030 to 330.
    for (const Case& c : std::vector<Case>{{0, 200.0f, 1030.0f}, {1, 200.0f, 1030.0f}, {2, 130.0f, 330.0f}, {3, 130.0f, 330.0f}}) {
        SCOPED_TRACE(c.tanks);
        // The list outlives each pass, so without clearing it the counts would pile up from case
        // to case.
        GameManager::tanks().clear();
        for (int i = 0; i < c.tanks; ++i) GameManager::tanks().emplace_back(engine::GameObject::Create("Tank"));
        Jeep* jeep = MakeJeep(Vector3(0.0f, 0.0f, 10.0f), [](Jeep&) {});
        Steps(1);
        jeep->HitByBullet(engine::RaycastHit{}, 100);
        EXPECT_TRUE(jeep->isDead);
        // Two entries, for the "body" and "wheel" meshes. The bodies already exist with their
        // masses when HitByBullet returns, before another step.
        EXPECT_EQ(PartMasses(*jeep), (std::vector<float>{c.jeepPart, c.jeepPart}));

        DestroyJeep* wreck = herotest::Spawn<DestroyJeep>("Wreck", [](DestroyJeep& w) {
            w.gameObject()->AddComponent<engine::BoxCollider>();
            Mesh("hull", w.transform());
        });
        engine::RaycastHit hit;
        hit.point = wreck->transform()->position();
        wreck->HitByBullet(hit, 1);
        engine::Rigidbody* hull = wreck->transform()->GetChild(0)->gameObject()->GetComponent<engine::Rigidbody>();
        ASSERT_NE(hull, nullptr);
        EXPECT_EQ(hull->mass(), c.wreckPart);
        // A marker value: a second break-up would write 330 or 1030 over it, so a mass still at 1
        // proves that the second hit did nothing.
        hull->SetMass(1.0f);
        wreck->HitByBullet(hit, 1); // only the first hit acts
        EXPECT_EQ(hull->mass(), 1.0f);
        Steps(1);
    }
}

TEST_F(JeepTest, RidersBecomeRagdollsLiftedByEightyUp) {
    engine::GameObject* ragdoll = engine::GameObject::Create("Ragdoll");
    engine::GameObject* rig = engine::GameObject::Create("Rig", ragdoll->transform());
    engine::GameObject* bone = engine::GameObject::Create("Hips", rig->transform());
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->SetMass(10.0f);
    // With gravity off, whatever speed the bone has after the step comes from the push alone.
    body->SetUseGravity(false);
    // The root gets a body of its own so that the test can tell pushing the bones below from
    // pushing everything.
    auto* root = ragdoll->AddComponent<engine::Rigidbody>();
    root->SetUseGravity(false);
    Jeep::ExplosionEffect(*ragdoll->transform());
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
    // An impulse of 80 on a mass of 10 gives a speed of 8 straight up.
    EXPECT_NEAR(body->velocity().y, 80.0f / 10.0f, 0.05f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-3f);
    EXPECT_NEAR(root->velocity().magnitude(), 0.0f, 1e-3f) << "the ragdoll's own object is not pushed";
}

TEST_F(JeepTest, AJeepKilledBeforeItsAlarmDelayEndsStaysFrozen) {
    Jeep* jeep = MakeJeep(Vector3(0.0f, 0.0f, 10.0f), [](Jeep& j) {
        j.timeOutAfterAlarm = 0.5f;
        j.atackLogic = Jeep::JeepAtackLogic::AtackWayPoints;
    });
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    // The jeep is alarmed but dies before any step, so its 0.5 s delay is still running. The steps
    // that follow give the pending alarm time to act, and a dead jeep must neither leave its state
    // nor move.
    jeep->HitByBullet(engine::RaycastHit{}, 500);
    const Vector3 at = jeep->transform()->position();
    Steps(50);
    EXPECT_EQ(jeep->jeepState, Jeep::JeepStates::Dead);
    EXPECT_EQ(jeep->transform()->position(), at);
}

// Braking for a "W" point: once the distance to the point grows again, the jeep counts as past
// the point when its progress (which keeps growing lap after lap) exceeds the point's distance
// along one lap. On the first lap, a jeep still before the point whose distance grows while it
// is far off drives on; from the second lap on the same jeep, at the same place, counts as past
// the point, brakes and stops short of it.
TEST_F(JeepTest, FromTheSecondLapAGrowingDistanceToAWaitPointCountsAsPastItAndStopsTheJeepShort) {
    // The points form a square with sides of 10, so they lie at 0, 10, 20 and 30 along the lap,
    // and the way back to the first closes it at 40.
    WaypointCircuit* circuit = herotest::Spawn<WaypointCircuit>("Circuit", [](WaypointCircuit& c) {
        for (const auto& [name, at] : std::vector<std::pair<const char*, Vector3>>{
                 {"p0", Vector3(0.0f, 0.0f, 0.0f)}, {"p1", Vector3(10.0f, 0.0f, 0.0f)}, {"p2 W", Vector3(10.0f, 0.0f, 10.0f)}, {"p3", Vector3(0.0f, 0.0f, 10.0f)}}) {
            engine::GameObject* point = engine::GameObject::Create(name, c.transform());
            point->transform()->SetPosition(at);
            c.waypointList.items.emplace_back(point->transform());
        }
    });
    ASSERT_FLOAT_EQ(circuit->Distances()[2], 20.0f);
    ASSERT_FLOAT_EQ(circuit->Distances().back(), 40.0f) << "one lap";
    const Vector3 waitPoint(10.0f, 0.0f, 10.0f);
    // Both runs place the jeep at the same spot with the same speed. Only the progress differs, so
    // the lap alone decides the outcome.
    for (const int lap : {1, 2}) {
        SCOPED_TRACE(lap);
        // 4 units before the point, on the side leading up to it.
        Jeep* jeep = MakeJeep(Vector3(10.0f, 0.0f, 6.0f), [circuit](Jeep& j) { j.circuitIdle = circuit; });
        jeep->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::forward));
        Steps(1);
        // The mover is written after the jeep's first step, so these values replace whatever
        // starting up has put there.
        CircuitMover& m = jeep->mover;
        m.circuit = circuit;
        // The jeep stands 10 + 6 = 16 along the lap, 4 before the point at 20. On the second lap
        // the same place reads 56, which is more than 20.
        m.progressDistance = 16.0f + 40.0f * static_cast<float>(lap - 1);
        m.nextPointType = CircuitMover::NextPointType::Wait;
        m.nextPointId = 2;
        m.nextPoint = circuit->transform()->GetChild(2);
        m.lastDistance = 10.0f; // closer before: 0.6 x 2 + 4 x 4 = 17.2 now
        m.slowDownDistance = 999.0f;
        jeep->jeepState = Jeep::JeepStates::Wait;
        jeep->jeepSpeed = 1.5f;
        Steps(1);
        if (lap == 1) {
            // Driving on adds 10 per second to the speed, while braking in the second run takes
            // off 3 per second, so a single step is enough to tell the two apart.
            EXPECT_FLOAT_EQ(jeep->jeepSpeed, 1.5f + 10.0f * kStep) << "still before the point: it drives on";
            continue;
        }
        EXPECT_FLOAT_EQ(jeep->jeepSpeed, 1.5f - 3.0f * kStep) << "counts as past the point";
        Steps(40);
        EXPECT_EQ(jeep->jeepState, Jeep::JeepStates::Stop);
        // Braking from 1.5 at 3 per second takes 0.5 s and covers about 1.5 x 1.5 / 6 = 0.375
        // units, so of the 4 units to the point some 3.6 remain.
        EXPECT_GT(Vector3::Distance(jeep->transform()->position(), waitPoint), 3.0f) << "stops short of the point";
    }
}

TEST_F(JeepTest, ABarrelBlastHitsTheJeepOnceAndDoesNotPushIt) {
    GameManager::tanks().emplace_back(engine::GameObject::Create("Tank")); // the level goes on
    // Far more health than one blast takes, so the jeep survives and a second hit would still be
    // counted.
    Jeep* jeep = MakeJeep(Vector3(0.0f, 0.0f, 10.0f), [](Jeep& j) { j.health = 10000; });
    // The body sits on the mesh that carries the box collider, where a push from the blast would
    // show. Without gravity, any speed it has must come from that push.
    engine::Rigidbody* body = jeep->transform()->GetChild(0)->GetChild(0)->gameObject()->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    Barrel_explosiv* barrel = herotest::Spawn<Barrel_explosiv>("Barrel", [](Barrel_explosiv& b) {
        b.transform()->SetPosition(Vector3(1.0f, 0.0f, 10.0f));
        b.gameObject()->SetTag("explosiv");
        b.gameObject()->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        b.gameObject()->AddComponent<engine::BoxCollider>();
        engine::GameObject::Create("Model", b.transform());
    });
    Steps(1);
    barrel->startExolosiv();
    // The second step gives a repeated hit the chance to show: two would leave 10000 - 1120 = 8880
    // instead of 9440.
    Steps(2);
    EXPECT_EQ(jeep->health, 10000 - 560) << "the hero's damage, once";
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f);
}

} // namespace
