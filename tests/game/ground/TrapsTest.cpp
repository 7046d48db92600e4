/*
 * Tests a mine, a dust emitter and a pair of walking legs, each built from bare objects and
 * advanced in steps. The mine is judged by the hits that recording props around it receive, the
 * emitter by which instance currently serves and how it converts points, and the legs by whether
 * both move in one frame. Explosions, destroyed objects and leg movement are checked only after
 * Steps has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hero/ShotTestSupport.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/ground/scenery/DustParticle.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/scenery/SenseBomb.h"
#include "game/ground/enemies/SpiderConstraintController.h"
#include "game/hero/contracts/IDestructibleObject.h"

using namespace shottest;

namespace {

// A prop that notes every hit it is offered.
class PropDouble : public engine::Behaviour, public IDestructibleObject {
public:
    // Only records the call, so the prop survives and a second hit would show up as a second
    // entry.
    void HitObject(int damage, bool chain, float power) override { hits.push_back({damage, chain, power}); }
    struct Hit {
        int damage;
        bool chain;
        float power;
    };
    std::vector<Hit> hits;
};

class TrapsTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
    }
};

TEST_F(TrapsTest, AMineGoesOffOnlyCloserThanItsDistanceAndBreaksThePropsAroundIt) {
    struct Case {
        const char* name;
        float tankDistance;
        bool withTank;
        bool goesOff;
    };
    // The tank must be closer than the distance: 3.0 is not enough, 2.9 is. Without a tank
    // assigned the mine stays, although one stands right on it.
    const Case cases[] = {{"exactly at the distance", 3.0f, true, false},
                          {"inside", 2.9f, true, true},
                          {"no tank to check", 0.0f, false, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        // The far prop is 8 units from its mine, so 50 units between cases keeps one blast out of
        // the next.
        x += 50.0f; // each case far from the others
        engine::GameObject* tank = engine::GameObject::Create(std::string("Tank ") + c.name);
        tank->transform()->SetPosition(Vector3(x + c.tankDistance, 0.0f, 0.0f));
        PropDouble* prop = Box(std::string("Prop ") + c.name, Vector3(x, 0.0f, 2.0f))->AddComponent<PropDouble>();
        // This box keeps its world place and gives the prop a second part on the other side of the
        // mine; the prop must still note just one hit.
        Box("Outside", Vector3(x, 0.0f, -4.0f), Vector3::one)->transform()->SetParent(prop->transform(), true);
        engine::GameObject* far = Box(std::string("Far prop ") + c.name, Vector3(x, 0.0f, 8.0f));
        PropDouble* farProp = far->AddComponent<PropDouble>();
        SenseBomb* mine = herotest::Spawn<SenseBomb>(std::string("Mine ") + c.name, [&](SenseBomb& m) {
            m.transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
            if (c.withTank) m.tankToCheck = tank;
        });
        // A raw pointer would dangle once the mine is destroyed, while the Ref then reads null.
        const engine::Ref<SenseBomb> kept(mine);
        Steps(2);
        // Asserted rather than expected, because hits[0] is read below.
        ASSERT_EQ(prop->hits.size(), c.goesOff ? 1u : 0u) << c.name;
        EXPECT_EQ(kept.Get() == nullptr, c.goesOff) << c.name << ": the mine is gone once it went off";
        EXPECT_TRUE(farProp->hits.empty()) << c.name;
        if (c.goesOff) {
            EXPECT_EQ(prop->hits[0].damage, 1000);
            EXPECT_TRUE(prop->hits[0].chain);
            EXPECT_FLOAT_EQ(prop->hits[0].power, 5.0f);
        }
    }
}

TEST_F(TrapsTest, TheFirstDustEmitterServesUntilItIsGoneAndEmitsWhereAsked) {
    auto emitter = [](const std::string& name, engine::ParticleSystemSimulationSpace space) {
        return herotest::Spawn<DustParticle>(name, [space](DustParticle& d) {
            auto* particles = d.gameObject()->AddComponent<engine::ParticleSystem>();
            particles->main.simulationSpace = space;
            // With no particles started on its own, the count after a single Emmit is exactly 1.
            particles->main.playOnAwake = false;
            d.transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        });
    };
    DustParticle* first = emitter("Dust 1", engine::ParticleSystemSimulationSpace::Local);
    DustParticle* second = emitter("Dust 2", engine::ParticleSystemSimulationSpace::World);
    Steps(1);
    EXPECT_EQ(DustParticle::Instance(), first);

    const Vector3 at(12.0f, 1.0f, 3.0f);
    // The emitter stands at (10, 0, 0), so local space takes 10 off x and 12 becomes 2.
    EXPECT_EQ(DustParticle::ConvertWorldPointToSimulationSpace(at, *first->system.Get()), Vector3(2.0f, 1.0f, 3.0f)) << "local space";
    EXPECT_EQ(DustParticle::ConvertWorldPointToSimulationSpace(at, *second->system.Get()), at) << "world space";
    first->Emmit(at);
    EXPECT_EQ(first->system.Get()->particleCount(), 1);

    engine::Object::Destroy(first->gameObject());
    Steps(1);
    EXPECT_EQ(DustParticle::Instance(), nullptr) << "the second was made while the first served";
    DustParticle* third = emitter("Dust 3", engine::ParticleSystemSimulationSpace::World);
    Steps(1);
    EXPECT_EQ(DustParticle::Instance(), third) << "the next one created takes over";
    engine::Object::Destroy(second->gameObject());
    engine::Object::Destroy(third->gameObject());
    Steps(1);
}

TEST_F(TrapsTest, OppositeLegsNeverStepTogether) {
    engine::GameObject* body = engine::GameObject::Create("Walker");
    auto leg = [body](const std::string& name, Vector3 at) {
        engine::GameObject* probe = engine::GameObject::Create(name + " probe", body->transform());
        // Set in world space while the body is still at the origin; as the body's child, the probe
        // keeps this offset when the body moves.
        probe->transform()->SetPosition(at);
        return herotest::Spawn<SpiderConstraintController>(name, [probe](SpiderConstraintController& c) { c.moveCube = probe; });
    };
    SpiderConstraintController* left = leg("Left", Vector3(-1.0f, 0.0f, 0.0f));
    SpiderConstraintController* right = leg("Right", Vector3(1.0f, 0.0f, 0.0f));
    // Each leg refers to the other, so they can be linked only once both exist.
    left->oppsiteLeg = right;
    right->oppsiteLeg = left;
    Steps(1);

    // Walking the body carries the probes away from the planted targets, both legs at once.
    bool leftStepped = false, rightStepped = false;
    // 400 steps of 0.02 carry the body 8 units along z.
    for (int i = 0; i < 400; ++i) {
        body->transform()->SetPosition(body->transform()->position() + Vector3(0.0f, 0.0f, 0.02f));
        Steps(1);
        EXPECT_FALSE(left->isItMoving() && right->isItMoving()) << "frame " << i;
        // Without these flags, legs that never moved at all would pass the check above.
        leftStepped = leftStepped || left->isItMoving();
        rightStepped = rightStepped || right->isItMoving();
    }
    EXPECT_TRUE(leftStepped);
    EXPECT_TRUE(rightStepped);
}

} // namespace
