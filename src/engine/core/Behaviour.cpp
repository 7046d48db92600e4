/*
 * Ties a scripted component to the current world's two schedulers, one for routines and one for
 * delayed calls, and keeps its table of named operations. Delayed calls are queued by operation
 * name with this behaviour as their owner, which is how they can be cancelled or queried later.
 * Without a world the scheduling calls do nothing and the queries answer false, while the
 * operation table still works.
 */
#include "engine/core/Behaviour.h"

#include "engine/base/GuardedCall.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() {
    // Normally the world forgets a behaviour when it destroys it; this covers objects freed
    // by their owner directly (a dropped detached copy).
    if (World* world = World::Current()) {
        if (updateLists_ != nullptr) world->ForgetBehaviour(*this);
        world->routines().StopAllOf(this);
        world->invokes().Cancel(this);
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    World* world = World::Current();
    if (world == nullptr || !routine.IsValid()) return {};
    // Only the object's activity counts here: a disabled behaviour on an active object can still
    // start a routine.
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Behaviour: routine on '" + name() + "' not started: its object is inactive");
        return {};
    }
    return world->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (World* world = World::Current()) world->routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (World* world = World::Current()) world->routines().StopAllOf(this);
}

void Behaviour::RegisterOperation(std::string name, std::function<void()> operation) {
    for (auto& [existing, op] : operations_) {
        if (existing == name) {
            // Replacing in place keeps each name unique, so the lookups below can stop at their
            // first match.
            op = std::move(operation);
            return;
        }
    }
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Behaviour::HasOperation(std::string_view name) const {
    for (const auto& [existing, op] : operations_) {
        if (existing == name) return true;
    }
    return false;
}

bool Behaviour::CallOperation(std::string_view name) {
    for (const auto& [existing, op] : operations_) {
        if (existing != name) continue;
        // Copy: the operation may register or replace operations.
        const std::function<void()> call = op;
        GuardedCall([&] { return "Behaviour: " + std::string(name) + " on '" + this->name() + "'"; }, call);
        // True says that the name was registered, not that the operation succeeded. The loop must
        // end here too, because the call may have grown operations_ and left its iterators
        // invalid.
        return true;
    }
    return false;
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
    World* world = World::Current();
    if (world == nullptr) return;
    // The due time is absolute: at game time 12 a delay of 0.5 gives 12.5. The rate of -1 marks a
    // single call and cannot clash with a repeating one, whose rate must be above 0.
    world->invokes().Add(this, operation, world->time().time + delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRateSeconds) {
    World* world = World::Current();
    if (world == nullptr) return;
    if (repeatRateSeconds <= 0.0f) {
        Debug::LogError("Behaviour: InvokeRepeating of " + std::string(operation) + " needs a repeat rate above 0");
        return;
    }
    world->invokes().Add(this, operation, world->time().time + delaySeconds, repeatRateSeconds);
}

void Behaviour::CancelInvoke() {
    if (World* world = World::Current()) world->invokes().Cancel(this);
}

void Behaviour::CancelInvoke(std::string_view operation) {
    if (World* world = World::Current()) world->invokes().Cancel(this, operation);
}

bool Behaviour::IsInvoking() const {
    World* world = World::Current();
    return world != nullptr && world->invokes().IsInvoking(this);
}

bool Behaviour::IsInvoking(std::string_view operation) const {
    World* world = World::Current();
    return world != nullptr && world->invokes().IsInvoking(this, operation);
}

} // namespace engine
