/*
 * Compares the engine's physics step with plain Bullet on identical bodies, and times ray and
 * sphere casts through the engine. Both scenes are built from the same layout functions and offer
 * the same Step and AllAsleep, so the templates that settle and time them work on either. The step
 * benchmarks time a round of ours and then one of plain Bullet, feed the pair to SameRunRatio and
 * report through ReportSteps. The cast benchmarks share RunCasts and differ only in the query they
 * pass.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "SameRunRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// The scene of every physics benchmark: 1,000 static floor tiles and pillars, and 100, 500 or
// 2,000 boxes dropped onto them, stepped at 50 Hz. Targets: no more than 1.2 times a plain
// Bullet world of the same bodies, both while the boxes fall and once every one sleeps; casts
// reported in µs each.
namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr int kEpisodeSteps = 100; // two seconds: the boxes fall, pile up and begin to rest
constexpr int kRestSteps = 50;     // steps timed per round once everything sleeps
// 3,000 steps of 0.02 s give the boxes one minute of simulated time to fall asleep.
constexpr int kMaxSettleSteps = 3000;
constexpr int kCastScene = 500;
constexpr int kCasts = 10000;

// Size is the full edge length in metres and position the centre; both scenes read it that way.
struct Placement {
    Vector3 position;
    Vector3 size;
    float yawDegrees;
};

// 800 tiles of 2 × 1 × 2 m under the boxes, 200 pillars among them.
std::vector<Placement> StaticLayout() {
    std::vector<Placement> layout;
    for (int x = 0; x < 40; ++x) {
        // Centres lie at y -0.5 with a height of 1, which puts the top of the floor at y 0. Tile
        // centres run from -40 to 38 in x and from -20 to 18 in z, edge to edge.
        for (int z = 0; z < 20; ++z) layout.push_back({{2.0f * x - 40.0f, -0.5f, 2.0f * z - 20.0f}, {2.0f, 1.0f, 2.0f}, 0.0f});
    }
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i % 20) * 4.0f - 38.0f;
        const float z = static_cast<float>(i / 20) * 4.0f - 18.5f;
        // Centred at y 1 and 2 m high, so each pillar stands exactly on the floor.
        layout.push_back({{x, 1.0f, z}, {0.4f, 2.0f, 0.4f}, 0.0f});
    }
    return layout;
}

// Boxes of half a metre on a grid of 50 x 20 cells 1.5 m apart, in layers of 1,000 that land on
// one another.
std::vector<Placement> DynamicLayout(int count) {
    std::vector<Placement> layout;
    for (int i = 0; i < count; ++i) {
        // Box 1234, for example, is cell 234 of the second layer: column 34 and row 4 give x 14
        // and z -8, the height is 1 + 1.2 + 0.02 = 2.22, and the yaw is 7 * 12 = 84 degrees. The
        // small height steps and the turns vary how boxes land, yet depend only on the index, so
        // both scenes get the same drop.
        const int cell = i % 1000;
        const float x = static_cast<float>(cell % 50) * 1.5f - 37.0f;
        const float z = static_cast<float>(cell / 50) * 1.5f - 14.0f;
        const float y = 1.0f + static_cast<float>(i / 1000) * 1.2f + 0.01f * static_cast<float>(i % 7);
        layout.push_back({{x, y, z}, {0.5f, 0.5f, 0.5f}, 7.0f * static_cast<float>(i % 13)});
    }
    return layout;
}

// Our engine's version of the scene.
struct EngineScene {
    engine::World world;
    std::vector<engine::Rigidbody*> bodies;
    explicit EngineScene(int boxes) {
        for (const Placement& p : StaticLayout()) Add(p);
        for (const Placement& p : DynamicLayout(boxes)) bodies.push_back(Add(p)->AddComponent<engine::Rigidbody>());
        // The first step is taken here, as in PlainBulletScene, so that neither side's first-step
        // work is timed and both start an episode one step in.
        world.Step(kStep);
    }
    [[nodiscard]] bool AllAsleep() const {
        return std::all_of(bodies.begin(), bodies.end(), [](const engine::Rigidbody* b) { return b->IsSleeping(); });
    }
    static engine::GameObject* Add(const Placement& p) {
        engine::GameObject* object = engine::GameObject::Create("b");
        object->transform()->SetPositionAndRotation(p.position, engine::Quaternion::Euler(0.0f, p.yawDegrees, 0.0f));
        object->AddComponent<engine::BoxCollider>()->SetSize(p.size);
        return object;
    }
    void Step() { world.Step(kStep); }
};

// The same bodies straight in Bullet, set up as our engine sets up its own.
struct PlainBulletScene {
    // The order of these members matters. The world keeps pointers to the four objects above it,
    // so they are declared first and destroyed last.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit PlainBulletScene(int boxes) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Bullet then refreshes bounding boxes only for active objects. Left on, each step would
        // also go through the 1,000 static ones and those asleep.
        world.setForceUpdateAllAabbs(false);
        for (const Placement& p : StaticLayout()) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(Shape(p.size));
            object->setWorldTransform(Pose(p));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get());
            statics.push_back(std::move(object));
        }
        for (const Placement& p : DynamicLayout(boxes)) {
            btCollisionShape* shape = Shape(p.size);
            btVector3 inertia;
            // Without an inertia the body would have none to turn by and the boxes could not
            // tumble.
            shape->calculateLocalInertia(1.0f, inertia);
            auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, shape, inertia));
            body->setWorldTransform(Pose(p));
            body->setDamping(0.0f, 0.0488f);
            body->setSleepingThresholds(0.2f, 0.2f);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        Step();
    }
    // Bodies, statics and shapes are declared after the world and so are destroyed before it.
    // Taking them out here keeps the world from holding pointers to freed objects when its own
    // destructor runs.
    ~PlainBulletScene() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        for (auto& object : statics) world.removeCollisionObject(object.get());
    }
    btCollisionShape* Shape(Vector3 size) {
        // Bullet takes half extents, so a box of 0.5 m is passed as 0.25. The returned pointer
        // stays valid as the vector grows, because only the owning pointers move.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes.back().get();
    }
    static btTransform Pose(const Placement& p) {
        btQuaternion turn;
        // The middle angle turns about Y and is in radians, which matches the yaw the engine scene
        // sets in degrees.
        turn.setEulerZYX(0.0f, p.yawDegrees * SIMD_RADS_PER_DEG, 0.0f);
        return btTransform(turn, btVector3(p.position.x, p.position.y, p.position.z));
    }
    // With zero substeps Bullet advances by exactly the time given, in one step. Its default would
    // cut the time into 1/60 s pieces and carry the rest over, so the two scenes would no longer
    // do the same number of steps.
    void Step() { world.stepSimulation(kStep, 0, kStep); }
    [[nodiscard]] bool AllAsleep() const {
        return std::none_of(bodies.begin(), bodies.end(), [](const auto& b) { return b->isActive(); });
    }
};

// Steps a scene until every box sleeps; false if some never settle.
template <class Scene>
bool Settle(Scene& scene) {
    // Looks for sleep once every ten steps, so a scene may run up to nine steps longer than
    // needed. The check after the loop covers the last ten.
    for (int i = 0; i < kMaxSettleSteps; i += 10) {
        if (scene.AllAsleep()) return true;
        for (int j = 0; j < 10; ++j) scene.Step();
    }
    return scene.AllAsleep();
}

template <class Scene>
double StepsSeconds(Scene& scene, int steps) {
    return SameRunRatio::Seconds([&scene, steps] {
        for (int i = 0; i < steps; ++i) scene.Step();
    });
}

void ReportSteps(benchmark::State& state, const SameRunRatio& ratio, double oursSeconds, double plainSeconds, int steps) {
    // These two counters are averages over all rounds, for example 8 episodes of 100 steps = 800
    // steps, while the overhead compares the best rounds. They need not give the same ratio.
    const double allSteps = static_cast<double>(state.iterations()) * steps;
    state.counters["ms_per_step"] = 1e3 * oursSeconds / allSteps;
    state.counters["plain_bullet_ms_per_step"] = 1e3 * plainSeconds / allSteps;
    ratio.Report(state, "overhead", 1.2);
}

// The first two seconds after the boxes are dropped, ours and plain Bullet episode by episode
// (building a scene is not timed).
void BM_PhysicsFalling(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    SameRunRatio ratio;
    double ours = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each episode needs fresh scenes, as the boxes have already fallen in the old ones.
        // Pausing affects only the benchmark's own clock; the ratio rests on the times
        // StepsSeconds takes.
        auto engineScene = std::make_unique<EngineScene>(boxes);
        auto plainScene = std::make_unique<PlainBulletScene>(boxes);
        state.ResumeTiming();
        const double oursEpisode = StepsSeconds(*engineScene, kEpisodeSteps);
        const double plainEpisode = StepsSeconds(*plainScene, kEpisodeSteps);
        ratio.Add(oursEpisode, plainEpisode);
        ours += oursEpisode;
        plain += plainEpisode;
        state.PauseTiming();
        engineScene.reset();
        plainScene.reset();
        state.ResumeTiming();
    }
    ReportSteps(state, ratio, ours, plain, kEpisodeSteps);
}
BENCHMARK(BM_PhysicsFalling)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(8);

// Steps once every box sleeps on the floor or on others: the cost of a level at rest.
void BM_PhysicsAtRest(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    EngineScene engineScene(boxes);
    PlainBulletScene plainScene(boxes);
    // The scenes are settled once and reused for every round, since stepping sleeping boxes leaves
    // them at rest. A scene that stays awake would measure something else, so the run is skipped.
    if (!Settle(engineScene) || !Settle(plainScene)) {
        state.SkipWithError("the boxes did not all fall asleep");
        return;
    }
    SameRunRatio ratio;
    double ours = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        const double oursRound = StepsSeconds(engineScene, kRestSteps);
        const double plainRound = StepsSeconds(plainScene, kRestSteps);
        ratio.Add(oursRound, plainRound);
        ours += oursRound;
        plain += plainRound;
    }
    ReportSteps(state, ratio, ours, plain, kRestSteps);
}
BENCHMARK(BM_PhysicsAtRest)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(30);

struct Cast {
    Vector3 origin;
    Vector3 direction;
};

// Shots across the scene from the height of a tank's gun, and plunging ones from above.
std::vector<Cast> Casts() {
    // The fixed seed repeats the same casts on every run, so results can be compared.
    std::mt19937 random(20260101u);
    std::uniform_real_distribution<float> across(-40.0f, 40.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Cast> casts;
    for (int i = 0; i < kCasts; ++i) {
        const bool plunging = i % 2 == 0;
        const Vector3 origin(across(random), plunging ? 20.0f : 1.0f, across(random) * 0.5f);
        // Even casts start at y 20 and drift at most 6 m along either axis before reaching the
        // floor. Odd ones start at y 1 and stay nearly level. Directions are normalised below, so
        // the length of the cast does not depend on the numbers drawn.
        const Vector3 direction = plunging ? Vector3(unit(random) * 0.3f, -1.0f, unit(random) * 0.3f)
                                           : Vector3(unit(random), unit(random) * 0.1f, unit(random));
        casts.push_back({origin, direction.normalized()});
    }
    return casts;
}

template <class Query>
void RunCasts(benchmark::State& state, Query&& query) {
    EngineScene scene(kCastScene);
    // Lets the boxes drop for two seconds first, so the casts meet a pile and not a grid in the
    // air.
    for (int i = 0; i < kEpisodeSteps; ++i) scene.Step();
    const std::vector<Cast> casts = Casts();
    int hits = 0;
    std::chrono::duration<double> elapsed{0.0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Counting hits uses each result, so the queries cannot be optimised away, and it feeds
        // hit_share: 0 would mean that no cast met anything.
        for (const Cast& cast : casts) hits += query(cast) ? 1 : 0;
        elapsed += std::chrono::steady_clock::now() - start;
    }
    benchmark::DoNotOptimize(hits);
    const double castsMade = static_cast<double>(state.iterations()) * kCasts;
    state.counters["us_per_cast"] = 1e6 * elapsed.count() / castsMade;
    state.counters["hit_share"] = static_cast<double>(hits) / castsMade;
}

void BM_10kRaycasts(benchmark::State& state) {
    // 100 m is far enough for every plunging cast to get down to floor level from y 20.
    RunCasts(state, [](const Cast& c) { return engine::Physics::Raycast(c.origin, c.direction, 100.0f).has_value(); });
}
BENCHMARK(BM_10kRaycasts)->Unit(benchmark::kMillisecond);

void BM_10kSphereCasts(benchmark::State& state) {
    // The same casts as the ray benchmark, swept with a radius of 0.2, so the two costs per cast
    // compare directly.
    RunCasts(state, [](const Cast& c) { return engine::Physics::SphereCast(c.origin, 0.2f, c.direction, 100.0f).has_value(); });
}
BENCHMARK(BM_10kSphereCasts)->Unit(benchmark::kMillisecond);

} // namespace
