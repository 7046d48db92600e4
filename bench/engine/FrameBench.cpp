#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SameRunRatio.h"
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

// The plain loop a frame is held against: a virtual Update() on each of 10,000 objects that
// were allocated one by one. This file is built without devirtualisation (bench/CMakeLists.txt),
// so the loop really makes the call.
struct PlainUpdater {
    virtual ~PlainUpdater() = default;
    virtual void Update() = 0;
};

struct PlainSpinner : PlainUpdater {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

constexpr int kUpdaters = 10000;
constexpr int kFramesPerRound = 50;

// A whole frame of 10,000 updating components (target: at most 2 times the plain loop).
void BM_FrameDispatchAgainstPlainLoop(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kUpdaters; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    std::vector<std::unique_ptr<PlainUpdater>> plain;
    for (int i = 0; i < kUpdaters; ++i) plain.push_back(std::make_unique<PlainSpinner>());
    world.Step(1.0f / 60.0f);
    SameRunRatio ratio;
    for (auto _ : state) {
        const double ours = SameRunRatio::Seconds([&world] {
            for (int f = 0; f < kFramesPerRound; ++f) world.Step(1.0f / 60.0f);
        });
        const double baseline = SameRunRatio::Seconds([&plain] {
            for (int f = 0; f < kFramesPerRound; ++f) {
                for (const auto& p : plain) p->Update();
                benchmark::ClobberMemory();
            }
        });
        ratio.Add(ours, baseline);
    }
    ratio.Report(state, "ratio", 2.0);
    state.SetItemsProcessed(state.iterations() * kFramesPerRound * kUpdaters);
}
BENCHMARK(BM_FrameDispatchAgainstPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
