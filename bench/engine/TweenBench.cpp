/*
 * Times one 60 Hz world step under three tween loads: plain floats driven through lambdas,
 * transforms moved by a shortcut, and sequences of nested tweens. Each benchmark fills its own
 * World, steps it once untimed, then times further steps alone. The tweens loop without end, so
 * the load does not run out however many iterations the library chooses.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 5000;

// One frame with 5,000 running getter/setter tweens (target: under 1 ms).
void BM_FrameOf5kValueTweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // The vector has its full size from the start and must not grow, since the lambdas keep
        // pointers into its storage.
        float* value = &values[static_cast<std::size_t>(i)];
        // Durations run from 1 s to 5.999 s, which spreads the turning points over many frames.
        engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f + 0.001f * i)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    // Read while the world still stands, to show that the load was running.
    state.counters["tweens"] = engine::Tweens::TotalActiveTweens();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameOf5kValueTweens)->Unit(benchmark::kMicrosecond);

// One frame with 5,000 transforms each moved by a shortcut (weak-handle setter, target check).
void BM_FrameOf5kTransformMoves(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("crate")->transform();
        engine::DOMove(t, engine::Vector3(1.0f, 2.0f, 3.0f), 1.0f + 0.001f * i).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["tweens"] = engine::Tweens::TotalActiveTweens();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameOf5kTransformMoves)->Unit(benchmark::kMicrosecond);

// One frame with 1,000 sequences of five steps each (5,000 nested tweens and callbacks).
void BM_FrameOf1kSequences(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(kTweens, 0.0f);
    int calls = 0;
    for (int i = 0; i < kTweens / 5; ++i) {
        engine::Sequence sequence = engine::Tweens::Sequence();
        for (int j = 0; j < 4; ++j) {
            // Sequence i writes slots i * 5 to i * 5 + 3: sequence 2 has 10 to 13, and its fifth
            // step is the callback.
            float* value = &values[static_cast<std::size_t>(i * 5 + j)];
            sequence.Append(engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.25f));
        }
        // Four tweens of 0.25 s put the callback at 1 s in every sequence, so the calls bunch in
        // the same frames.
        sequence.AppendCallback([&calls] { ++calls; }).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    // A total for the whole run, which grows with the iteration count.
    state.counters["callbacks"] = calls;
}
BENCHMARK(BM_FrameOf1kSequences)->Unit(benchmark::kMicrosecond);

} // namespace
