/*
 * Times three pieces of render work: merging many copies of a sphere into one mesh, stepping a
 * world of particle systems, and asking a camera which renderers it sees. Each function builds its
 * scene ahead of the state loop, so the setup is not timed, and the functions share no state. The
 * two that need game objects keep a World of their own for the whole benchmark.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

// One static batch of about 65,000 vertices, as the scenery batcher merges per chunk and material.
void BM_CombineSpheresIntoOneBatch(benchmark::State& state) {
    const std::unique_ptr<Mesh> sphere = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    // Whole copies only, so the batch never passes 65,000 vertices: a sphere of 600 would give 108
    // copies and 64,800 vertices.
    const int count = 65000 / sphere->vertexCount();
    std::vector<CombineInstance> parts;
    for (int i = 0; i < count; ++i) {
        const Vector3 at(static_cast<float>(i % 20) * 2.0f, 0.0f, static_cast<float>(i / 20) * 2.0f);
        // Each part holds a plain pointer to the one sphere, which has to outlive the loop below.
        parts.push_back({sphere.get(), Matrix4x4::TRS(at, Quaternion::Euler(0, static_cast<float>(i), 0), Vector3::one), 0});
    }
    for (auto _ : state) {
        // A fresh mesh in each iteration, so its construction and destruction are timed along with
        // the merge.
        Mesh batch("Combined Mesh");
        batch.CombineMeshes(parts);
        benchmark::DoNotOptimize(batch.vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(count * sphere->vertexCount());
}
BENCHMARK(BM_CombineSpheresIntoOneBatch)->Unit(benchmark::kMillisecond);

// A frame of 20 looping effects holding 500 particles each.
void BM_FrameOf10kParticles(benchmark::State& state) {
    World world;
    for (int i = 0; i < 20; ++i) {
        auto* system = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
        system->main.gravityModifier = 0.2f;
        system->main.maxParticles = 500;
        system->emission.rateOverTime = 100.0f;
        system->Emit(500);
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    // A fixed figure, 20 systems times their cap of 500, not a count of live particles.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10kParticles)->Unit(benchmark::kMicrosecond);

// What the main camera sees among 500 meshes spread around it.
void BM_CullingOf500Meshes(benchmark::State& state) {
    World world;
    Mesh* cube = Mesh::SharedPrimitive(PrimitiveType::Cube);
    for (int i = 0; i < 500; ++i) {
        GameObject* object = GameObject::Create("crate");
        // Crate 0 lands at (-36, 0, -30) and crate 499 at (36, 0, 27).
        object->transform()->SetPosition({static_cast<float>(i % 25 - 12) * 3.0f, 0.0f, static_cast<float>(i / 25 - 10) * 3.0f});
        object->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        object->AddComponent<MeshRenderer>();
    }
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 10, -40});
    camera->transform()->SetEulerAngles({15, 0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(camera->VisibleRenderers().size());
    // One more query after the timing ends; nothing has moved, so it matches the loop's.
    state.counters["seen"] = static_cast<double>(camera->VisibleRenderers().size());
}
BENCHMARK(BM_CullingOf500Meshes)->Unit(benchmark::kMicrosecond);

} // namespace
