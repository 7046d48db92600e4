/*
 * Checks how particle systems emit, age, stop and clear when they are driven by hand through a
 * local World. A test declares its World first, builds effects with MakeEffect, then starts them
 * with Play or adds particles directly with Emit. Game time moves only when the test calls
 * RunSeconds or Step, so a check placed straight after a call shows what happened inside that
 * call. The lifetimes, durations and rates are chosen so that the expected counts can be worked
 * out on paper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// One frame is enough to fire a burst set at time 0.
constexpr float kFrame = 1.0f / 60.0f;

// A one-shot effect: bursts only, no steady emission, seeded so runs repeat.
ParticleSystem* MakeEffect(const char* name, Transform* parent = nullptr) {
    // The object stays detached while it is configured, so playOnAwake is already false when it
    // joins the scene and the effect waits for the test to start it.
    auto object = GameObject::CreateDetached(name);
    auto* system = object->AddComponent<ParticleSystem>();
    system->useAutoRandomSeed = false;
    system->randomSeed = 7;
    system->main.playOnAwake = false;
    system->emission.rateOverTime = 0.0f;
    if (parent != nullptr) {
        // Ownership moves away on both branches; the raw system pointer stays usable because the
        // component lives as long as its object.
        Transform::Adopt(std::move(object), parent, false);
    } else {
        GameObject::AttachToScene(std::move(object));
    }
    return system;
}

} // namespace

TEST(ParticleEmission, EmitAddsParticlesUpToTheCapAndTheyDieOnGameTime) {
    World world;
    ParticleSystem* dust = MakeEffect("dust");
    dust->main.startLifetime = 0.5f;
    dust->main.maxParticles = 20;

    dust->Emit(5);
    EXPECT_EQ(dust->particleCount(), 5);
    EXPECT_FALSE(dust->isPlaying()) << "emitting by code does not play the system";
    // With 5 alive and a cap of 20, only 15 of these 100 are added.
    dust->Emit(100);
    EXPECT_EQ(dust->particleCount(), 20);
    // A negative count neither adds nor removes particles.
    dust->Emit(-3);
    EXPECT_EQ(dust->particleCount(), 20);

    // The time scale is set through a static call, not on this World, so it has to be put back to
    // 1 before lifetimes can be measured.
    Time::SetTimeScale(0.0f);
    // Two seconds is four lifetimes, so any ageing on the stopped clock would empty the system.
    world.RunSeconds(2.0f);
    EXPECT_EQ(dust->particleCount(), 20) << "a stopped clock freezes the particles";
    Time::SetTimeScale(1.0f);
    world.RunSeconds(0.4f);
    EXPECT_EQ(dust->particleCount(), 20);
    // Game time since the emission is now 0.4 + 0.2 = 0.6 s, past the 0.5 s lifetime; the 2 s at
    // scale 0 did not count.
    world.RunSeconds(0.2f);
    EXPECT_EQ(dust->particleCount(), 0);
}

TEST(ParticleEmission, StopActionDestroyRemovesTheObjectAfterTheLastParticleDies) {
    World world;
    ParticleSystem* hit = MakeEffect("Boom_effect_hit");
    hit->main.loop = false;
    hit->main.duration = 0.2f;
    hit->main.startLifetime = 1.0f;
    hit->main.stopAction = ParticleSystemStopAction::Destroy;
    hit->emission.bursts = {ParticleBurst{0.0f, 12}};
    // The handle turns false once the object is destroyed, which the raw pointer cannot show.
    const Ref<GameObject> object(hit->gameObject());

    hit->Play();
    world.Step(kFrame);
    EXPECT_EQ(hit->particleCount(), 12);
    // About 0.52 s after Play the 0.2 s cycle has ended, but the particles live for 1 s. Emitting
    // and playing are therefore separate states.
    world.RunSeconds(0.5f);
    EXPECT_FALSE(hit->isEmitting()) << "the single cycle is over";
    EXPECT_TRUE(hit->isPlaying()) << "still playing while particles live";
    ASSERT_TRUE(object);
    world.RunSeconds(0.45f);
    ASSERT_TRUE(object) << "the particles are 0.95 s old";
    // This takes the total to about 1.07 s, past the 1 s lifetime. From here hit points to a
    // destroyed component, so only the handle may be used.
    world.RunSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST(ParticleEmission, StopActionsRunOnceWhenAPlayedSystemComesToRest) {
    World world;
    // Counts the stop callbacks. The handler is registered by name in Awake, so the component has
    // to be added before the system stops.
    struct Listener : Behaviour {
        int stopped = 0;
        void Awake() override { RegisterOperation("OnParticleSystemStopped", [this] { ++stopped; }); }
    };
    ParticleSystem* flash = MakeEffect("flash");
    flash->main.stopAction = ParticleSystemStopAction::Callback;
    auto* listener = flash->gameObject()->AddComponent<Listener>();
    ParticleSystem* smoke = MakeEffect("smoke");
    smoke->main.stopAction = ParticleSystemStopAction::Disable;
    ParticleSystem* sparks = MakeEffect("sparks");
    sparks->main.stopAction = ParticleSystemStopAction::Destroy;
    const Ref<GameObject> sparksObject(sparks->gameObject());

    flash->Play();
    flash->Emit(3);
    // Clearing leaves nothing alive, so the system comes to rest inside this call and the callback
    // has run before any world step.
    flash->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(flash->isStopped());
    EXPECT_EQ(listener->stopped, 1) << "clearing stops at once";
    flash->Stop();
    EXPECT_EQ(listener->stopped, 1) << "stopping a stopped system does nothing";

    // No step runs between Play and Stop, so no particle is born and the Disable action does not
    // have to wait for one to die.
    smoke->Play();
    smoke->Stop();
    EXPECT_FALSE(smoke->gameObject()->activeSelf()) << "nothing left alive: stopped at once";

    // Play is never called on this one, unlike flash, which also emits by code but was played
    // first.
    sparks->Emit(2);
    world.RunSeconds(6.0f);
    EXPECT_TRUE(sparksObject) << "particles emitted by code into a stopped system never trigger the stop action";
}

TEST(ParticleEmission, LoopingRepeatsItsCycleAndBurstsWhileOneShotEndsAfterItsDuration) {
    World world;
    const auto make = [](const char* name, bool loop) {
        ParticleSystem* system = MakeEffect(name);
        system->main.loop = loop;
        system->main.duration = 1.0f;
        // The lifetime is far longer than the 2.6 s run, so the number alive equals the total
        // number emitted.
        system->main.startLifetime = 10.0f;
        // The second burst emits 1 particle, 2 times, 0.25 s apart, starting at 0.5 s: one at 0.5
        // s and one at 0.75 s.
        system->emission.bursts = {ParticleBurst{0.0f, 2}, ParticleBurst{0.5f, 1, 2, 0.25f}};
        system->Play();
        return system;
    };
    ParticleSystem* looping = make("looping", true);
    ParticleSystem* oneShot = make("one shot", false);

    world.RunSeconds(2.6f);
    // Each cycle: 2 at its start and 1 at 0.5 s and 0.75 s into it; the third cycle is 0.6 s in.
    EXPECT_EQ(looping->particleCount(), (2 + 2) + (2 + 2) + (2 + 1));
    EXPECT_TRUE(looping->isEmitting());
    // Time is counted within the current cycle: 2.6 s less two full cycles of 1 s.
    EXPECT_NEAR(looping->time(), 0.6f, 0.02f);
    EXPECT_EQ(oneShot->particleCount(), 2 + 2);
    EXPECT_FALSE(oneShot->isEmitting());
    EXPECT_TRUE(oneShot->isPlaying());

    looping->Stop();
    EXPECT_TRUE(looping->isPlaying()) << "stop lets the live particles finish";
    // The youngest particle was born before Stop, so 10.1 s outlasts every 10 s lifetime in both
    // systems.
    world.RunSeconds(10.1f);
    EXPECT_TRUE(looping->isStopped());
    EXPECT_TRUE(oneShot->isStopped());
}

TEST(ParticleEmission, RateOverTimeAndStartDelay) {
    World world;
    ParticleSystem* exhaust = MakeEffect("exhaust");
    exhaust->emission.rateOverTime = 30.0f;
    exhaust->main.startDelay = 0.5f;
    exhaust->Play();
    // This uses up the start delay exactly, so nothing may have been emitted yet.
    world.RunSeconds(0.5f);
    EXPECT_EQ(exhaust->particleCount(), 0);
    world.RunSeconds(1.0f);
    // One second at 30 per second; the margin of 1 allows for where the frame steps fall.
    EXPECT_NEAR(exhaust->particleCount(), 30, 1);
}

TEST(ParticleEmission, ChildSystemsPlayStopAndClearWithTheirParent) {
    World world;
    ParticleSystem* parent = MakeEffect("energyDeath");
    // The link between the systems is the transform hierarchy; nothing else connects the child to
    // its parent.
    ParticleSystem* child = MakeEffect("glow", parent->transform());
    child->emission.rateOverTime = 20.0f;

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    world.RunSeconds(0.5f);
    EXPECT_GT(child->particleCount(), 0);
    // False limits the call to the parent itself, so the child keeps emitting.
    parent->Stop(false);
    EXPECT_TRUE(parent->isStopped()) << "the parent had no particles of its own";
    EXPECT_TRUE(child->isEmitting());
    // With false only the parent's own state counts; the plain call below also counts the living
    // child.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());

    // The parent is already stopped, yet the call must still reach the child and clear it.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 0);

    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST(ParticleEmission, PlayOnAwakeStartsWhenTheObjectActivatesAndDeactivationClears) {
    World world;
    ParticleSystem* trail = MakeEffect("track dust");
    // The object joined the scene with playOnAwake off, so switching it off and on again is what
    // makes the new setting take effect.
    trail->main.playOnAwake = true;
    trail->emission.rateOverTime = 60.0f;
    trail->gameObject()->SetActive(false);
    trail->gameObject()->SetActive(true);
    EXPECT_TRUE(trail->isPlaying());
    world.RunSeconds(0.5f);
    EXPECT_GT(trail->particleCount(), 0);
    trail->gameObject()->SetActive(false);
    // No step runs after the deactivation, so the particles are cleared within SetActive itself.
    EXPECT_EQ(trail->particleCount(), 0);
    EXPECT_TRUE(trail->isStopped());
    trail->Play();
    EXPECT_FALSE(trail->isPlaying()) << "an inactive system does not play";
}

TEST(ParticleEmission, SimulationSpaceDecidesWhetherParticlesFollowTheirObject) {
    struct Case {
        ParticleSystemSimulationSpace space;
        float expectedWorldX;
    };
    const Case cases[] = {{ParticleSystemSimulationSpace::World, 0.0f}, {ParticleSystemSimulationSpace::Local, 5.0f}};
    for (const Case& c : cases) {
        World world;
        ParticleSystem* system = MakeEffect("falling");
        system->transform()->SetPosition({0, 10, 0});
        system->main.simulationSpace = c.space;
        // With no start speed and no shape, the particle begins at the object's origin and gravity
        // alone moves it.
        system->main.startSpeed = 0.0f;
        system->main.gravityModifier = 1.0f;
        system->shape.enabled = false;
        system->Emit(1);
        // The move comes after the emission, so a world-space particle stays at x 0 while a local
        // one is carried to x 5.
        system->transform()->SetPosition({5, 10, 0});
        world.RunSeconds(1.0f);

        ASSERT_EQ(system->particleCount(), 1);
        // Stored positions are in the system's own simulation space; the matrix brings both cases
        // to world space so they can be compared.
        const Vector3 worldPosition = system->simulationToWorldMatrix().MultiplyPoint3x4(system->particles()[0].position);
        EXPECT_NEAR(worldPosition.x, c.expectedWorldX, 1e-4f);
        // Explicit Euler over 60 steps of 1/60 s: 9.81 x (1 + 2 + ... + 60) / 3600.
        EXPECT_NEAR(worldPosition.y, 10.0f - 9.81f * 1830.0f / 3600.0f, 1e-3f);
    }
}

TEST(ParticleEmission, EmitParamsPlaceAParticleInSimulationSpace) {
    World world;
    ParticleSystem* dust = MakeEffect("DustParticle");
    dust->main.simulationSpace = ParticleSystemSimulationSpace::World;
    dust->main.startColor = Color::gray;
    // Position and size are the only values set here; the colour is left unset to show that it
    // falls back to main.startColor.
    ParticleEmitParams params;
    params.position = Vector3(3, 0, -2);
    params.startSize = 0.25f;
    dust->Emit(params, 1);
    ASSERT_EQ(dust->particleCount(), 1);
    const Particle& p = dust->particles()[0];
    EXPECT_EQ(p.position, Vector3(3, 0, -2));
    EXPECT_FLOAT_EQ(p.startSize, 0.25f);
    EXPECT_EQ(p.startColor, Color::gray) << "unset values are the system's own";
}

TEST(ParticleEmission, SameSeedSameParticles) {
    std::vector<Vector3> runs[2];
    for (std::vector<Vector3>& run : runs) {
        // Each run gets a fresh World, and MakeEffect gives both systems the same seed.
        World world;
        ParticleSystem* sparks = MakeEffect("sparks");
        sparks->shape.shapeType = ParticleSystemShapeType::Sphere;
        sparks->Emit(10);
        world.RunSeconds(0.25f);
        // Positions are copied out because the World ends with this loop pass.
        for (const Particle& p : sparks->particles()) run.push_back(p.position);
    }
    // The comparison has no tolerance: a single different random draw or time step would fail it.
    EXPECT_EQ(runs[0], runs[1]);
}
