#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Template.h"

namespace {

class BenchPart : public engine::Behaviour {
public:
    float health = 100.0f;
    int armour = 3;
    engine::Vector3 offset;
    std::string label = "part";
    ENGINE_COMPONENT(BenchPart, health, armour, offset, label)
};

class BenchLink : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> parentPart;
    engine::Ref<BenchPart> part;
    std::vector<engine::Ref<engine::Transform>> points;
    float speed = 2.0f;
    ENGINE_COMPONENT(BenchLink, parentPart, part, points, speed)
};

// 20 objects (a root, four arms of four parts, and three more on the root), each with a part
// and a link that points at its own part, at its parent and at two transforms of the subtree.
std::unique_ptr<engine::Template> MakeTwentyObjectTemplate() {
    engine::ComponentRegistry::Register<BenchPart>("BenchPart");
    engine::ComponentRegistry::Register<BenchLink>("BenchLink");
    auto root = engine::GameObject::CreateDetached("Tank");
    std::vector<engine::GameObject*> objects{root.get()};
    auto add = [&objects](engine::GameObject& parent, const std::string& name) {
        auto child = engine::GameObject::CreateDetached(name);
        engine::GameObject* raw = child.get();
        engine::Transform::Adopt(std::move(child), parent.transform(), false);
        objects.push_back(raw);
        return raw;
    };
    for (int arm = 0; arm < 4; ++arm) {
        engine::GameObject* part = add(*root, "Arm" + std::to_string(arm));
        for (int i = 0; i < 3; ++i) part = add(*part, "Part" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) add(*root, "Extra" + std::to_string(i));
    for (engine::GameObject* object : objects) {
        auto* part = object->AddComponent<BenchPart>();
        auto* link = object->AddComponent<BenchLink>();
        link->part = part;
        link->parentPart = object->parent() != nullptr ? object->parent() : object;
        link->points = {engine::Ref<engine::Transform>(root->transform()), engine::Ref<engine::Transform>(object->transform())};
    }
    return std::make_unique<engine::Template>(std::move(root));
}

// A detached copy and its destruction: the data layer's own cost.
void BM_CloneTwentyObjectTemplate(benchmark::State& state) {
    engine::World world;
    const std::unique_ptr<engine::Template> prefab = MakeTwentyObjectTemplate();
    for (auto _ : state) {
        std::unique_ptr<engine::GameObject> copy = engine::ObjectCloner::CloneDetached(prefab->root());
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["objects"] = 20;
    state.counters["components"] = 40;
}
BENCHMARK(BM_CloneTwentyObjectTemplate)->Unit(benchmark::kMicrosecond);

// What game code pays per spawn: the copy, placing it in the scene, Awake and OnEnable, and
// destroying it again.
void BM_InstantiateAndDestroyTwentyObjectTemplate(benchmark::State& state) {
    engine::World world;
    const std::unique_ptr<engine::Template> prefab = MakeTwentyObjectTemplate();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*prefab, engine::Vector3{1.0f, 0.0f, 2.0f}, engine::Quaternion::identity);
        benchmark::DoNotOptimize(copy);
        world.DestroyImmediate(copy);
    }
}
BENCHMARK(BM_InstantiateAndDestroyTwentyObjectTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
