/*
 * Steps the enabled players once per animation phase. Game code runs inside those steps and may
 * enable or disable players, so the list can change while Advance walks it. The advancing_ flag
 * keeps the indices steady: meanwhile Add only appends and Remove only nulls entries, and the
 * nulls are erased once the walk ends.
 */
#include "engine/base/GuardedCall.h"
#include "engine/anim/AnimationSystem.h"

#include <exception>
#include <string>

#include "engine/anim/AnimationDriver.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem* AnimationSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->GetSubsystem<AnimationSystem>() : nullptr;
}

AnimationSystem* AnimationSystem::Find() {
    const World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Animation) Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void AnimationSystem::Advance(float deltaSeconds, float unscaledDeltaSeconds) {
    advancing_ = true;
    // Fixed before the walk, so players appended by a step wait for the next frame. The loop goes
    // by index because appending can reallocate the vector.
    const std::size_t count = drivers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationDriver* driver = drivers_[i].Get();
        if (driver == nullptr || !driver->isActiveAndEnabled()) continue;
        const float delta = driver->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaSeconds : deltaSeconds;
        // Hooks and receivers are game code; nothing they throw may stop the frame.
        GuardedCall([this, i] { return "AnimationSystem: stepping " + Who(i); }, [driver, delta] { driver->Advance(delta); });
    }
    advancing_ = false;
    std::erase_if(drivers_, [](const Ref<AnimationDriver>& ref) { return ref.IsNull(); });
}

std::string AnimationSystem::Who(std::size_t index) const {
    const AnimationDriver* driver = drivers_[index].Get();
    return driver != nullptr ? "'" + driver->gameObject()->name() + "'" : "a player destroyed meanwhile";
}

void AnimationSystem::Add(AnimationDriver& driver) {
    // Keeps a player from being stepped twice a frame. One disabled and enabled again during the
    // walk has had its entry nulled, so it is appended anew and moves to the end of the order.
    for (const Ref<AnimationDriver>& ref : drivers_) {
        if (ref.Get() == &driver) return;
    }
    drivers_.emplace_back(&driver);
}

void AnimationSystem::Remove(const AnimationDriver& driver) {
    for (Ref<AnimationDriver>& ref : drivers_) {
        if (ref.Get() == &driver) ref.Reset();
    }
    // While the phase walks the list, entries are only cleared; the walk removes them after.
    if (!advancing_) std::erase_if(drivers_, [](const Ref<AnimationDriver>& ref) { return ref.IsNull(); });
}

int AnimationSystem::playerCount() const {
    int count = 0;
    // Entries nulled during the walk stay in the list until it ends, so the vector's size could be
    // too high.
    for (const Ref<AnimationDriver>& ref : drivers_) count += ref.IsNull() ? 0 : 1;
    return count;
}

} // namespace engine
