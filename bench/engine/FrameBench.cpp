#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

struct Waiter : engine::Behaviour {
    engine::Routine WaitLong() { co_await engine::WaitForSeconds{1.0e6f}; }
    void Start() override { StartCoroutine(WaitLong()); }
};

// One frame of 10,000 objects, each with one updating component.
void BM_FrameOf10kUpdatingObjects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10kUpdatingObjects)->Unit(benchmark::kMicrosecond);

// One frame with 10,000 routines waiting on game time.
void BM_FrameOf10kWaitingRoutines(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("w")->AddComponent<Waiter>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["routines"] = static_cast<double>(world.routines().Count());
}
BENCHMARK(BM_FrameOf10kWaitingRoutines)->Unit(benchmark::kMicrosecond);

} // namespace
