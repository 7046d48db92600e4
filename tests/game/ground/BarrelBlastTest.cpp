#include <gtest/gtest.h>

#include <string>

#include "game/hero/ShotTestSupport.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "game/ground/scenery/Barrel_explosiv.h"
#include "game/ground/GroundComponents.h"
#include "game/hero/contracts/IDestructibleObject.h"

using namespace shottest;

namespace {

class PropDouble : public engine::Behaviour, public IDestructibleObject {
public:
    void HitObject(int damage, bool chain, float power) override {
        hits.push_back(damage);
        lastChain = chain;
        lastPower = power;
    }
    std::vector<int> hits;
    bool lastChain = false;
    float lastPower = 0.0f;
};

// Hero shots' world (the hero at the origin with 560 damage) with barrels down the +z axis.
class BarrelBlast : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
    }

    Barrel_explosiv* Barrel(const std::string& name, Vector3 position, float multiplier = 1.0f) {
        return herotest::Spawn<Barrel_explosiv>(name, [&](Barrel_explosiv& barrel) {
            barrel.transform()->SetPosition(position);
            barrel.gameObject()->SetTag("explosiv");
            barrel.gameObject()->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            barrel.gameObject()->AddComponent<engine::BoxCollider>();
            engine::GameObject::Create("Model", barrel.transform());
            barrel.damageMultiplier = multiplier;
        });
    }

    // A loose body: a box with a dynamic body that floats.
    static engine::Rigidbody* Loose(const std::string& name, Vector3 position) {
        engine::Rigidbody* body = Box(name, position)->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        return body;
    }

    // Seconds stepped until the barrel went off, or -1 after 2 s.
    float StepUntilStarted(const Barrel_explosiv& barrel) {
        const engine::Ref<const Barrel_explosiv> watched(&barrel);
        for (int i = 1; i <= 100; ++i) {
            Steps(1);
            if (watched.IsNull() || watched->_start) return static_cast<float>(i) * kStep;
        }
        return -1.0f;
    }

    static engine::DemolitionRigid* WallPiece(const std::string& name, Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 0.3f));
        auto* piece = object->AddComponent<engine::DemolitionRigid>();
        piece->simulationType = engine::DemolitionRigid::SimulationType::Kinematic;
        object->SetActive(true);
        return piece;
    }
};

} // namespace

// The blast deals trunc(560 x 1.35) = 756 to everything in its radius, once per blast: a mech
// on the hit contract, a tank with two colliders once, a prop with no body of its own (chain,
// 200); what lies outside the radius is not touched. A second set-off does nothing.
TEST_F(BarrelBlast, DamagesEverythingInItsRadiusOnce) {
    Barrel_explosiv* barrel = Barrel("Barrel", Vector3(0.0f, 0.5f, 10.0f), 1.35f);
    auto* mech = Box("Mech", Vector3(1.5f, 0.5f, 10.0f))->AddComponent<ContractEnemy>();
    engine::GameObject* tankObject = Box("Tank", Vector3(-1.5f, 0.5f, 10.0f));
    Box("Tank tower", Vector3(-1.5f, 1.2f, 10.0f))->transform()->SetParent(tankObject->transform(), true);
    auto* tank = tankObject->AddComponent<TankDouble>();
    auto* prop = Box("Fence", Vector3(0.0f, 0.5f, 12.0f))->AddComponent<PropDouble>();
    auto* far = Box("Far", Vector3(0.0f, 0.5f, 20.0f))->AddComponent<ContractEnemy>();
    Steps(1);

    barrel->startExolosiv();
    barrel->startExolosiv();
    Steps(1);
    barrel->startExolosiv();

    EXPECT_EQ(mech->log.offered, (std::vector<int>{756}));
    EXPECT_EQ(tank->hits, (std::vector<int>{756}));
    EXPECT_EQ(tank->hitColliders, (std::vector<bool>{false}));
    EXPECT_EQ(prop->hits, (std::vector<int>{756}));
    EXPECT_TRUE(prop->lastChain);
    EXPECT_EQ(prop->lastPower, 200.0f);
    EXPECT_TRUE(far->log.offered.empty());
    EXPECT_EQ(barrel->transform()->childCount(), 0) << "the model is gone";
    EXPECT_TRUE(barrel->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(barrel->GetComponent<engine::BoxCollider>()->enabled());

    const engine::Ref<engine::GameObject> remains(barrel->gameObject());
    Steps(149);
    EXPECT_FALSE(remains.IsNull());
    Steps(2);
    EXPECT_TRUE(remains.IsNull()) << "the barrel goes 3 s after its blast";
}

// A barrel in the radius is pushed like any loose body and goes off 0.5 s later, once, wherever
// it then lies; a body that just got its break-up push is left alone; a prop whose collider has a
// body of its own is pushed, not damaged.
TEST_F(BarrelBlast, ChainsPushesAndSparesTheJustPushed) {
    Barrel_explosiv* first = Barrel("First", Vector3(0.0f, 0.5f, 10.0f));
    Barrel_explosiv* second = Barrel("Second", Vector3(2.0f, 0.5f, 10.0f));
    engine::Rigidbody* crate = Loose("Crate", Vector3(-2.0f, 0.5f, 10.0f));
    engine::Rigidbody* wreck = Loose("Wreck part", Vector3(0.0f, 0.5f, 8.0f));
    LevelContainer::AddLastForce(wreck);
    engine::GameObject* pole = Box("Pole", Vector3(0.0f, 0.5f, 12.0f));
    auto* pushedProp = pole->AddComponent<PropDouble>();
    engine::Rigidbody* poleBody = pole->AddComponent<engine::Rigidbody>();
    poleBody->SetUseGravity(false);
    Steps(1);

    first->startExolosiv();
    Steps(2);
    EXPECT_GT(second->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f);
    EXPECT_LT(crate->velocity().x, 0.0f);
    EXPECT_EQ(wreck->velocity(), Vector3::zero);
    EXPECT_GT(poleBody->velocity().z, 0.0f);
    EXPECT_TRUE(pushedProp->hits.empty());
    EXPECT_FALSE(second->_start);

    const float chainedAt = StepUntilStarted(*second);
    EXPECT_NEAR(chainedAt + 2 * kStep, 0.5f, 1.5f * kStep);
    EXPECT_FALSE(second->GetComponent<engine::BoxCollider>()->enabled());
}

// Only the first demolition piece the blast meets brings walls down; pieces named with "Windows"
// are set loose but never cut.
TEST_F(BarrelBlast, DemolishesAroundTheFirstWallOnly) {
    Barrel_explosiv* barrel = Barrel("Barrel", Vector3(0.0f, 0.5f, 10.0f));
    engine::DemolitionRigid* wall = WallPiece("Wall", Vector3(0.0f, 0.5f, 11.5f));
    engine::DemolitionRigid* pane = WallPiece("Windows pane", Vector3(1.0f, 0.5f, 11.5f));
    Steps(1);

    barrel->startExolosiv();
    EXPECT_FALSE(wall->IsInactiveOrKinematic());
    EXPECT_FALSE(pane->IsInactiveOrKinematic()) << "set loose";
    EXPECT_NE(wall->GetComponent<engine::ExploderOption>(), nullptr);
    EXPECT_EQ(pane->GetComponent<engine::ExploderOption>(), nullptr) << "never cut";
}
