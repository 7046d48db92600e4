/*
 * Times building an octree from 100,000 small triangles and casting 10,000 rays through it.
 * Triangles and rays come from generators with fixed seeds, so repeated runs of one build do the
 * same work. Both benchmarks go through the same build helper: the first times it, the second
 * calls it once as setup and times the casts alone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "game/core/spatial/APAOctree.h"
#include "game/core/spatial/APARaycast.h"

namespace {

constexpr int kTriangles = 100000;
constexpr int kRays = 10000;
// Reaches 100 units from the centre in x and z and 20 in y. The triangle centres stay within 99
// and 19 and their corners add at most 0.5, so every triangle lies inside; widening those ranges
// means widening this box.
const engine::Bounds kLevelBox(engine::Vector3::zero, engine::Vector3(200, 40, 200));

// Scenery-sized triangles (up to a metre across) spread over a level-sized box, the same set
// every run.
std::vector<Triangle> LevelTriangles() {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> x(-99, 99), y(-19, 19), z(-99, 99), corner(-0.5f, 0.5f);
    std::vector<Triangle> triangles(kTriangles);
    for (Triangle& t : triangles) {
        const engine::Vector3 at(x(random), y(random), z(random));
        t.pt0 = at + engine::Vector3(corner(random), corner(random), corner(random));
        t.pt1 = at + engine::Vector3(corner(random), corner(random), corner(random));
        t.pt2 = at + engine::Vector3(corner(random), corner(random), corner(random));
    }
    return triangles;
}

// Rays from a camera height above the level down into it, as a pointer pick casts them.
std::vector<engine::Ray> PickRays() {
    std::mt19937 random(99);
    std::uniform_real_distribution<float> across(-90, 90), tilt(-0.5f, 0.5f);
    std::vector<engine::Ray> rays;
    rays.reserve(kRays);
    for (int i = 0; i < kRays; ++i) {
        // Starts 10 units above the box's top at y 20. Falling that far shifts a ray sideways by
        // at most 5, so from 90 it is at 95 or less and always enters through the top face.
        rays.emplace_back(engine::Vector3(across(random), 30, across(random)), engine::Vector3(tilt(random), -1, tilt(random)));
    }
    return rays;
}

std::unique_ptr<APAOctree> BuildOctree(const std::vector<Triangle>& triangles) {
    auto octree = std::make_unique<APAOctree>(kLevelBox, 3);
    for (const Triangle& t : triangles) octree->Add(t);
    return octree;
}

void BM_OctreeBuild100kTriangles(benchmark::State& state) {
    const std::vector<Triangle> triangles = LevelTriangles();
    for (auto _ : state) {
        // The tree dies at the end of each iteration, so freeing it is part of the measured time.
        std::unique_ptr<APAOctree> octree = BuildOctree(triangles);
        benchmark::DoNotOptimize(octree.get());
    }
    state.SetItemsProcessed(state.iterations() * kTriangles);
}
BENCHMARK(BM_OctreeBuild100kTriangles)->Unit(benchmark::kMillisecond);

// Each cast also logs its search time, as the game's casts do; stderr is off meanwhile.
void BM_OctreeRayCasts(benchmark::State& state) {
    // A process-wide switch, so it is turned back on at the end for the benchmarks that follow.
    engine::Debug::SetStderrEnabled(false);
    const std::unique_ptr<APAOctree> octree = BuildOctree(LevelTriangles());
    const std::vector<engine::Ray> rays = PickRays();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const engine::Ray& ray : rays) hits += APARaycast::RaycastAll(*octree, ray).size();
    }
    state.SetItemsProcessed(state.iterations() * kRays);
    // Rate of casts turned upside down, giving seconds per cast: an iteration of 20 ms reads as 2
    // microseconds.
    state.counters["per_cast"] = benchmark::Counter(static_cast<double>(kRays), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
    // Hits add up over all iterations, hence the division by both: 36,000 hits in 3 iterations
    // give 1.2.
    state.counters["hits_per_cast"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * kRays);
    engine::Debug::SetStderrEnabled(true);
}
BENCHMARK(BM_OctreeRayCasts)->Unit(benchmark::kMillisecond);

} // namespace
