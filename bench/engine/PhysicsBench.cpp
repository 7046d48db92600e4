#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// The scene of every physics benchmark: 1,000 static floor tiles and pillars, and 500 boxes
// dropped onto them, stepped at 50 Hz. Targets: under 4 ms a step, no more than 1.5 times a
// plain Bullet world of the same bodies, and casts reported in µs each.
namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr int kEpisodeSteps = 100; // two seconds: the boxes fall, pile up and begin to rest
constexpr int kCasts = 10000;

struct Placement {
    Vector3 position;
    Vector3 size;
    float yawDegrees;
};

// 800 tiles of 2 × 1 × 2 m under the boxes, 200 pillars among them.
std::vector<Placement> StaticLayout() {
    std::vector<Placement> layout;
    for (int x = 0; x < 40; ++x) {
        for (int z = 0; z < 20; ++z) layout.push_back({{2.0f * x - 40.0f, -0.5f, 2.0f * z - 20.0f}, {2.0f, 1.0f, 2.0f}, 0.0f});
    }
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i % 20) * 4.0f - 38.0f;
        const float z = static_cast<float>(i / 20) * 4.0f - 18.5f;
        layout.push_back({{x, 1.0f, z}, {0.4f, 2.0f, 0.4f}, 0.0f});
    }
    return layout;
}

// 500 boxes of half a metre in three loose layers.
std::vector<Placement> DynamicLayout() {
    std::vector<Placement> layout;
    for (int i = 0; i < 500; ++i) {
        const float x = static_cast<float>(i % 25) * 1.5f - 18.0f;
        const float z = static_cast<float>(i / 25 % 20) * 1.5f - 14.0f;
        const float y = 1.0f + static_cast<float>(i / 250) * 1.2f + 0.01f * static_cast<float>(i % 7);
        layout.push_back({{x, y, z}, {0.5f, 0.5f, 0.5f}, 7.0f * static_cast<float>(i % 13)});
    }
    return layout;
}

// Our engine's version of the scene.
struct EngineScene {
    engine::World world;
    EngineScene() {
        for (const Placement& p : StaticLayout()) Add(p);
        for (const Placement& p : DynamicLayout()) Add(p)->AddComponent<engine::Rigidbody>();
        world.Step(kStep);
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
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    PlainBulletScene() {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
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
        for (const Placement& p : DynamicLayout()) {
            btCollisionShape* shape = Shape(p.size);
            btVector3 inertia;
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
    ~PlainBulletScene() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        for (auto& object : statics) world.removeCollisionObject(object.get());
    }
    btCollisionShape* Shape(Vector3 size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes.back().get();
    }
    static btTransform Pose(const Placement& p) {
        btQuaternion turn;
        turn.setEulerZYX(0.0f, p.yawDegrees * SIMD_RADS_PER_DEG, 0.0f);
        return btTransform(turn, btVector3(p.position.x, p.position.y, p.position.z));
    }
    void Step() { world.stepSimulation(kStep, 0, kStep); }
};

template <class Scene>
double EpisodeSeconds(benchmark::State& state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kEpisodeSteps; ++i) scene->Step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
    return elapsed.count();
}

// Ours and plain Bullet in the same run, episode by episode, so the ratio compares like with
// like. The ratio is of the best episodes, which other work on a shared machine disturbs least.
void BM_Step500BoxesOn1000Statics(benchmark::State& state) {
    double ours = 0.0;
    double plain = 0.0;
    double bestOurs = 1e9;
    double bestPlain = 1e9;
    for (auto _ : state) {
        const double oursEpisode = EpisodeSeconds<EngineScene>(state);
        const double plainEpisode = EpisodeSeconds<PlainBulletScene>(state);
        ours += oursEpisode;
        plain += plainEpisode;
        bestOurs = std::min(bestOurs, oursEpisode);
        bestPlain = std::min(bestPlain, plainEpisode);
    }
    const double steps = static_cast<double>(state.iterations()) * kEpisodeSteps;
    state.counters["ms_per_step"] = 1e3 * ours / steps;
    state.counters["plain_bullet_ms_per_step"] = 1e3 * plain / steps;
    state.counters["overhead"] = bestOurs / bestPlain;
}
BENCHMARK(BM_Step500BoxesOn1000Statics)->Unit(benchmark::kMillisecond)->Iterations(8);

struct Cast {
    Vector3 origin;
    Vector3 direction;
};

// Shots across the scene from the height of a tank's gun, and plunging ones from above.
std::vector<Cast> Casts() {
    std::mt19937 random(20260101u);
    std::uniform_real_distribution<float> across(-40.0f, 40.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Cast> casts;
    for (int i = 0; i < kCasts; ++i) {
        const bool plunging = i % 2 == 0;
        const Vector3 origin(across(random), plunging ? 20.0f : 1.0f, across(random) * 0.5f);
        const Vector3 direction = plunging ? Vector3(unit(random) * 0.3f, -1.0f, unit(random) * 0.3f)
                                           : Vector3(unit(random), unit(random) * 0.1f, unit(random));
        casts.push_back({origin, direction.normalized()});
    }
    return casts;
}

template <class Query>
void RunCasts(benchmark::State& state, Query&& query) {
    EngineScene scene;
    for (int i = 0; i < kEpisodeSteps; ++i) scene.Step();
    const std::vector<Cast> casts = Casts();
    int hits = 0;
    std::chrono::duration<double> elapsed{0.0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const Cast& cast : casts) hits += query(cast) ? 1 : 0;
        elapsed += std::chrono::steady_clock::now() - start;
    }
    benchmark::DoNotOptimize(hits);
    const double castsMade = static_cast<double>(state.iterations()) * kCasts;
    state.counters["us_per_cast"] = 1e6 * elapsed.count() / castsMade;
    state.counters["hit_share"] = static_cast<double>(hits) / castsMade;
}

void BM_10kRaycasts(benchmark::State& state) {
    RunCasts(state, [](const Cast& c) { return engine::Physics::Raycast(c.origin, c.direction, 100.0f).has_value(); });
}
BENCHMARK(BM_10kRaycasts)->Unit(benchmark::kMillisecond);

void BM_10kSphereCasts(benchmark::State& state) {
    RunCasts(state, [](const Cast& c) { return engine::Physics::SphereCast(c.origin, 0.2f, c.direction, 100.0f).has_value(); });
}
BENCHMARK(BM_10kSphereCasts)->Unit(benchmark::kMillisecond);

} // namespace
