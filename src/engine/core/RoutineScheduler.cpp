#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() {
    for (std::size_t i = 0; i < routines_.orderSize(); ++i) {
        if (RoutineState* state = routines_.At(i)) Free(*state);
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto created = std::make_unique<RoutineState>();
    RoutineState& state = *created;
    state.owner = owner;
    state.ownerHandle = owner != nullptr ? owner->handle() : ObjectHandle{};
    state.root = routine.Release();
    state.root.promise().state = &state;
    state.current = state.root;
    state.id = routines_.Add(std::move(created));
    Link(state);
    const RoutineHandle handle{state.id};
    // Like the usual engine, a routine runs at once up to its first wait.
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineState* state = routines_.Find(handle.id)) End(*state);
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    if (owner == nullptr) return;
    RoutineState* state = owner->firstRoutine_;
    while (state != nullptr) {
        RoutineState* const next = state->nextOfOwner;
        End(*state);
        state = next;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineState* state = routines_.Find(handle.id);
    return state != nullptr && !state->stopped && state->wait != WaitKind::Finished;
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
    if (state.wait == WaitKind::Finished || state.stopped) Free(state);
}

void RoutineScheduler::End(RoutineState& state) {
    state.stopped = true;
    if (!state.running) Free(state);
}

void RoutineScheduler::Free(RoutineState& state) {
    state.stopped = true;
    // A behaviour freed while another world is current hands us routines that are not ours.
    if (routines_.Find(state.id) != &state) return;
    Unlink(state);
    // Destroying the root frame also destroys the nested routines its locals own.
    if (state.root) std::exchange(state.root, {}).destroy();
    routines_.Free(state.id);
}

void RoutineScheduler::Link(RoutineState& state) {
    Behaviour* owner = state.owner;
    if (owner == nullptr) return;
    state.nextOfOwner = owner->firstRoutine_;
    if (state.nextOfOwner != nullptr) state.nextOfOwner->previousOfOwner = &state;
    owner->firstRoutine_ = &state;
}

void RoutineScheduler::Unlink(RoutineState& state) {
    if (state.nextOfOwner != nullptr) state.nextOfOwner->previousOfOwner = state.previousOfOwner;
    if (state.previousOfOwner != nullptr) {
        state.previousOfOwner->nextOfOwner = state.nextOfOwner;
    } else if (state.owner != nullptr && detail::ResolveHandle(state.ownerHandle) != nullptr &&
               state.owner->firstRoutine_ == &state) {
        // A freed owner has no list head left to mend.
        state.owner->firstRoutine_ = state.nextOfOwner;
    }
    state.previousOfOwner = nullptr;
    state.nextOfOwner = nullptr;
}

// Visits the routines that were there when the pass began, in start order. `visit` may free the
// routine it is given (and others), never touch it after.
template <class Visit>
void RoutineScheduler::ForEach(Visit&& visit) {
    const std::size_t count = routines_.orderSize();
    for (std::size_t i = 0; i < count; ++i) {
        if (RoutineState* state = routines_.At(i); state != nullptr && !state->stopped) visit(*state);
    }
}

void RoutineScheduler::RunFixedStepWaits() {
    ForEach([this](RoutineState& s) {
        if (s.wait != WaitKind::FixedUpdate) return;
        if (!OwnerAlive(s)) {
            End(s);
            return;
        }
        Resume(s);
    });
}

void RoutineScheduler::RunFrameWaits(std::int64_t frame, double time, double realtime) {
    ForEach([&](RoutineState& s) {
        if (s.suspendedFrame >= frame) return;
        bool ready = false;
        switch (s.wait) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Seconds: ready = time >= s.wakeTime; break;
        case WaitKind::RealSeconds: ready = realtime >= s.wakeTime; break;
        case WaitKind::Until:
        case WaitKind::While: {
            if (!OwnerAlive(s)) break;
            bool holds = false;
            // The condition is the routine's own code: it may stop the routine, which is then
            // freed once the condition has returned.
            s.running = true;
            try {
                holds = s.condition && s.condition();
            } catch (const std::exception& e) {
                Debug::LogException(std::string("Routine wait condition threw: ") + e.what());
                s.stopped = true;
            }
            s.running = false;
            if (s.stopped) {
                Free(s);
                return;
            }
            ready = s.wait == WaitKind::Until ? holds : !holds;
            break;
        }
        default: break;
        }
        if (!OwnerAlive(s)) {
            End(s);
            return;
        }
        if (ready) Resume(s);
    });
}

void RoutineScheduler::RunEndOfFrameWaits() {
    // Only routines already waiting when the pass begins run: one that waits for the end of the
    // frame from inside this pass runs at the end of the next.
    std::vector<std::uint64_t> ready;
    ForEach([&ready](const RoutineState& s) {
        if (s.wait == WaitKind::EndOfFrame) ready.push_back(s.id);
    });
    for (const std::uint64_t id : ready) {
        RoutineState* s = routines_.Find(id);
        if (s == nullptr || s->stopped || s->wait != WaitKind::EndOfFrame) continue;
        if (!OwnerAlive(*s)) {
            End(*s);
            continue;
        }
        Resume(*s);
    }
}

void RoutineScheduler::Sweep() { routines_.Compact(); }

} // namespace engine
