#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/ground/DestroyJeep.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/Jeep.h"
#include "game/hero/ShotTestSupport.h"
#include "game/hero/WaypointCircuit.h"

using namespace shottest;

namespace {

class JeepTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
        engine::GameObject::Create("Core")->AddComponent<GameManager>();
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
            for (const char* name : {"1", "2", "3"}) engine::GameObject::Create(name, j.transform());
            engine::GameObject* bar = engine::GameObject::Create("HealthBar", j.transform());
            for (const char* fill : {"Back", "Orange", "Red"}) engine::GameObject::Create(fill, bar->transform());
            setup(j);
        });
    }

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
    for (const Case& c : std::vector<Case>{{0, 200.0f, 1030.0f}, {1, 200.0f, 1030.0f}, {2, 130.0f, 330.0f}, {3, 130.0f, 330.0f}}) {
        SCOPED_TRACE(c.tanks);
        GameManager::tanks().clear();
        for (int i = 0; i < c.tanks; ++i) GameManager::tanks().emplace_back(engine::GameObject::Create("Tank"));
        Jeep* jeep = MakeJeep(Vector3(0.0f, 0.0f, 10.0f), [](Jeep&) {});
        Steps(1);
        jeep->HitByBullet(engine::RaycastHit{}, 100);
        EXPECT_TRUE(jeep->isDead);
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
    body->SetUseGravity(false);
    auto* root = ragdoll->AddComponent<engine::Rigidbody>();
    root->SetUseGravity(false);
    Jeep::ExplosionEffect(*ragdoll->transform());
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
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
    jeep->HitByBullet(engine::RaycastHit{}, 500);
    const Vector3 at = jeep->transform()->position();
    Steps(50);
    EXPECT_EQ(jeep->jeepState, Jeep::JeepStates::Dead);
    EXPECT_EQ(jeep->transform()->position(), at);
}

} // namespace
