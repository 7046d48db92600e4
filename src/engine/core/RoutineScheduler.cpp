#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_) {
        if (state->root) state->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->ownerHandle = owner != nullptr ? owner->handle() : ObjectHandle{};
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    RoutineState& ref = *state;
    routines_.push_back(std::move(state));
    // Like the usual engine, a routine runs at once up to its first wait.
    Resume(ref);
    return RoutineHandle{ref.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.IsNull()) return;
    for (auto& state : routines_) {
        if (state->id != handle.id) continue;
        state->stopped = true;
        hasDead_ = true;
        if (!state->running) Destroy(*state);
        return;
    }
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    if (owner == nullptr) return;
    for (auto& state : routines_) {
        if (state->owner != owner || state->stopped) continue;
        state->stopped = true;
        hasDead_ = true;
        if (!state->running) Destroy(*state);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& state : routines_) {
        if (state->id == handle.id) return !state->stopped && state->wait != WaitKind::Finished;
    }
    return false;
}

bool RoutineScheduler::OwnerAlive(const RoutineState& state) const {
    if (state.owner == nullptr) return true;
    if (detail::ResolveHandle(state.ownerHandle) == nullptr) return false;
    const GameObject* object = state.owner->gameObject();
    return object != nullptr && object->activeInHierarchy() && !state.owner->IsPendingDestroy();
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.stopped || state.wait == WaitKind::Finished || !state.current) return;
    state.wait = WaitKind::None;
    state.running = true;
    const std::coroutine_handle<> next = std::exchange(state.current, {});
    next.resume();
    state.running = false;
    if (state.wait == WaitKind::None) state.wait = WaitKind::Finished; // ended by an exception
    if (state.wait == WaitKind::Finished || state.stopped) {
        hasDead_ = true;
        Destroy(state);
    }
}

void RoutineScheduler::Destroy(RoutineState& state) {
    state.stopped = true;
    state.condition = nullptr;
    // Destroying the root frame also destroys the nested routines its locals own.
    if (state.root) std::exchange(state.root, {}).destroy();
    hasDead_ = true;
}

void RoutineScheduler::RunFixedStepWaits() {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.stopped || s.wait != WaitKind::FixedUpdate) continue;
        if (!OwnerAlive(s)) {
            Destroy(s);
            continue;
        }
        Resume(s);
    }
}

void RoutineScheduler::RunFrameWaits(std::int64_t frame, double time, double realtime) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.stopped || s.suspendedFrame >= frame) continue;
        bool ready = false;
        switch (s.wait) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Seconds: ready = time >= s.wakeTime; break;
        case WaitKind::RealSeconds: ready = realtime >= s.wakeTime; break;
        case WaitKind::Until:
        case WaitKind::While: {
            if (!OwnerAlive(s)) break;
            bool holds = false;
            try {
                holds = s.condition && s.condition();
            } catch (const std::exception& e) {
                Debug::LogException(std::string("Routine wait condition threw: ") + e.what());
                Destroy(s);
                continue;
            }
            ready = s.wait == WaitKind::Until ? holds : !holds;
            break;
        }
        default: break;
        }
        if (!OwnerAlive(s)) {
            Destroy(s);
            continue;
        }
        if (ready) Resume(s);
    }
}

void RoutineScheduler::RunEndOfFrameWaits() {
    std::vector<std::uint64_t> ready;
    for (const auto& s : routines_) {
        if (!s->stopped && s->wait == WaitKind::EndOfFrame) ready.push_back(s->id);
    }
    for (std::size_t i = 0, j = 0; i < routines_.size() && j < ready.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.id != ready[j]) continue;
        ++j;
        if (s.stopped) continue;
        if (!OwnerAlive(s)) {
            Destroy(s);
            continue;
        }
        Resume(s);
    }
}

void RoutineScheduler::Sweep() {
    if (!hasDead_) return;
    for (auto& s : routines_) {
        if (s->stopped && !s->running && s->root) Destroy(*s);
    }
    std::erase_if(routines_, [](const auto& s) { return (s->stopped || s->wait == WaitKind::Finished) && !s->running; });
    hasDead_ = false;
}

} // namespace engine
