/*
 * Times whole world frames in which animation does the work: walkers driven by an Animator on one
 * shared controller, and slots driven by the legacy Animation component. Each benchmark builds its
 * scene and takes one step before the timed loop, so first-frame work stays out of the figures,
 * and then times a single Step per iteration. The clips and the controller are handed over as raw
 * pointers, so they have to stay alive until the last Step.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"

namespace {

constexpr int kWalkers = 200;
constexpr int kPops = 500;

// A one-second walk: head bob, both legs swinging, forward root motion and two footfalls.
std::unique_ptr<engine::AnimationClip> MakeWalk() {
    auto walk = std::make_unique<engine::AnimationClip>();
    walk->SetName("Walk");
    walk->wrapMode = engine::WrapMode::Loop;
    // Curve paths are object names below the animated one, so they must match the children the
    // walking benchmark creates: Body, and Head, LeftLeg and RightLeg under it.
    walk->SetCurve("Body/Head", "", "localEulerAngles.x", engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 8.0f}, {1.0f, 0.0f}}));
    // The legs swing in opposition, and the first and last keys are equal, so the loop wraps
    // without a jump.
    walk->SetCurve("Body/LeftLeg", "", "localEulerAngles.x", engine::AnimationCurve({{0.0f, -30.0f}, {0.5f, 30.0f}, {1.0f, -30.0f}}));
    walk->SetCurve("Body/RightLeg", "", "localEulerAngles.x", engine::AnimationCurve({{0.0f, 30.0f}, {0.5f, -30.0f}, {1.0f, 30.0f}}));
    walk->SetCurve("Body", "", "localPosition.y", engine::AnimationCurve({{0.0f, 1.0f}, {0.25f, 1.1f}, {0.5f, 1.0f}, {0.75f, 1.1f}, {1.0f, 1.0f}}));
    walk->rootMotion.position.z = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f);
    // The names must be the ones Footfalls registers, since an event finds its operation by name.
    for (const auto& [time, operation] : {std::pair{0.25f, "LeftLegOnGround"}, std::pair{0.75f, "RightLegOnGround"}}) {
        engine::AnimationEvent footfall;
        footfall.time = time;
        footfall.functionName = operation;
        walk->AddEvent(footfall);
    }
    return walk;
}

class Footfalls : public engine::Behaviour {
public:
    Footfalls() {
        RegisterOperation("LeftLegOnGround", [this] { ++steps; });
        RegisterOperation("RightLegOnGround", [this] { ++steps; });
    }
    int steps = 0;
};

// One frame of 200 walking robots on one controller (pose, root motion, events).
void BM_FrameOf200WalkingAnimators(benchmark::State& state) {
    engine::World world;
    const std::unique_ptr<engine::AnimationClip> walk = MakeWalk();
    engine::AnimatorController controller;
    controller.AddState("Walk", walk.get());
    for (int i = 0; i < kWalkers; ++i) {
        engine::GameObject* robot = engine::GameObject::Create("Robot");
        engine::GameObject* body = engine::GameObject::Create("Body", robot->transform());
        for (const char* part : {"Head", "LeftLeg", "RightLeg"}) engine::GameObject::Create(part, body->transform());
        robot->AddComponent<Footfalls>();
        auto* animator = robot->AddComponent<engine::Animator>();
        animator->SetController(&controller);
        animator->applyRootMotion = true;
        // Start offsets run from 0 for the first walker to 0.995 for the last, which spreads them
        // over the one-second walk. Footfalls then fall across many frames instead of all 200
        // firing in the same one.
        animator->Play("Walk", 0, 0.005f * static_cast<float>(i));
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kWalkers);
}
BENCHMARK(BM_FrameOf200WalkingAnimators)->Unit(benchmark::kMicrosecond);

// One frame of 500 looping legacy pops (UI slots scaling in and out).
void BM_FrameOf500LegacyPops(benchmark::State& state) {
    engine::World world;
    engine::AnimationClip pop;
    pop.SetName("Pop");
    pop.wrapMode = engine::WrapMode::Loop;
    for (const char* axis : {"localScale.x", "localScale.y"}) pop.SetCurve("", "", axis, engine::AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.2f}, {0.6f, 1.0f}}));
    for (int i = 0; i < kPops; ++i) {
        auto* animation = engine::GameObject::Create("Slot")->AddComponent<engine::Animation>();
        animation->AddClip(&pop, "Pop");
        // Every slot starts at the same moment, so all 500 stay in phase. The last key is at 0.6
        // s, about 36 frames a loop.
        animation->Play("Pop");
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kPops);
}
BENCHMARK(BM_FrameOf500LegacyPops)->Unit(benchmark::kMicrosecond);

} // namespace
