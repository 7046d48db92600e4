#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

// A behaviour with a routine waiting for a long time and a call pending, as enemies, shells and
// pickups have when a level ends under them.
struct Ticking : engine::Behaviour {
    engine::Routine WaitLong() { co_await engine::WaitForSeconds{1.0e6f}; }
    void Awake() override { RegisterOperation("Tick", [] {}); }
    void Start() override {
        StartCoroutine(WaitLong());
        Invoke("Tick", 1.0e6f);
    }
};

enum class Layout { Roots, Siblings };

// Reads and writes more memory than the caches hold, so what is timed next starts cold.
void EvictCaches() {
    static std::vector<char> sweep(64 << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

// Seconds to destroy `count` objects, each with a Ticking: the Destroy calls, the frame that
// carries them out and the next, which lets go of the cancelled calls. Building them is not timed.
// With `cold`, the caches are emptied first, as they are for objects made long before a level
// ends; warm, a small count runs from the cache its objects were just made in.
double DestroySeconds(Layout layout, int count, bool cold) {
    engine::World world;
    engine::Transform* parent = layout == Layout::Siblings ? engine::GameObject::Create("parent")->transform() : nullptr;
    std::vector<engine::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("o", parent);
        object->AddComponent<Ticking>();
        objects.push_back(object);
    }
    world.Step(1.0f / 60.0f);
    if (cold) EvictCaches();
    return SameRunRatio::Seconds([&] {
        for (engine::GameObject* object : objects) engine::Object::Destroy(object);
        world.Step(1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
    });
}

constexpr std::array<int, 3> kCounts = {1000, 10000, 100000};

// Destroy cost per object from 1,000 to 100,000 objects, as roots and as siblings under one
// parent, each size from cold caches (target: the dearest per-object cost at most 2 times the
// cheapest). The same from warm caches is shown beside it.
void BM_DestroyScaling(benchmark::State& state) {
    const auto layout = static_cast<Layout>(state.range(0));
    std::array<std::array<double, kCounts.size()>, 2> best; // [cold][size]
    for (auto& sizes : best) sizes.fill(1e9);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCounts.size(); ++i) {
            // Small counts are repeated so each size destroys about as many objects in total.
            const int repeats = kCounts.back() / kCounts[i] / 10 + 1;
            for (int r = 0; r < repeats; ++r) {
                for (const bool cold : {true, false}) {
                    best[cold][i] = std::min(best[cold][i], DestroySeconds(layout, kCounts[i], cold) / kCounts[i]);
                }
            }
        }
    }
    const auto spread = [](const std::array<double, kCounts.size()>& sizes) {
        return *std::max_element(sizes.begin(), sizes.end()) / *std::min_element(sizes.begin(), sizes.end());
    };
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        state.counters["ns_per_object_" + std::to_string(kCounts[i])] = best[1][i] * 1e9;
        state.counters["warm_ns_per_object_" + std::to_string(kCounts[i])] = best[0][i] * 1e9;
    }
    const double scaling = spread(best[1]);
    state.counters["scaling"] = scaling;
    state.counters["warm_scaling"] = spread(best[0]);
    state.SetLabel(std::string(layout == Layout::Roots ? "roots" : "siblings") + ", per-object cost spread " +
                   std::to_string(scaling).substr(0, 4) + (scaling <= 2.0 ? " (target <= 2, holds)" : " (target <= 2, MISSED)") +
                   ", warm " + std::to_string(spread(best[0])).substr(0, 4));
}
BENCHMARK(BM_DestroyScaling)->Arg(static_cast<int>(Layout::Roots))->Arg(static_cast<int>(Layout::Siblings))
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// CancelInvoke and StopAllCoroutines on every one of 1,000 and of 30,000 behaviours (target:
// the same cost per call at both counts).
void BM_CancelAndStopPerBehaviour(benchmark::State& state) {
    constexpr std::array<int, 2> counts = {1000, 30000};
    std::array<double, counts.size()> best;
    best.fill(1e9);
    for (auto _ : state) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            engine::World world;
            std::vector<Ticking*> behaviours;
            for (int n = 0; n < counts[i]; ++n) behaviours.push_back(engine::GameObject::Create("t")->AddComponent<Ticking>());
            world.Step(1.0f / 60.0f);
            const double seconds = SameRunRatio::Seconds([&behaviours] {
                for (Ticking* t : behaviours) {
                    t->CancelInvoke();
                    t->StopAllCoroutines();
                }
            });
            best[i] = std::min(best[i], seconds / counts[i]);
        }
    }
    state.counters["ns_per_call_1k"] = best[0] * 1e9;
    state.counters["ns_per_call_30k"] = best[1] * 1e9;
    state.counters["scaling"] = best[1] / best[0];
}
BENCHMARK(BM_CancelAndStopPerBehaviour)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
