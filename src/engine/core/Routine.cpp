/*
 * Connects coroutines to the scheduler through a shared RoutineState. Awaiting a wait object
 * records in that state what the routine waits for and which coroutine to resume; awaiting another
 * routine runs it at once under the same state. When a nested routine ends, control passes
 * straight back to its parent.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void Suspend(Routine::Handle h, detail::WaitKind kind, double wakeTime = 0.0, std::function<bool()> condition = {}) {
    detail::RoutineState* state = h.promise().state;
    if (state == nullptr) return;
    // The innermost suspended coroutine, which need not be the outermost routine.
    state->current = h;
    state->wait = kind;
    state->wakeTime = wakeTime;
    state->condition = std::move(condition);
    World* world = World::Current();
    state->suspendedFrame = world != nullptr ? world->time().frameCount : 0;
}

double Now() {
    World* world = World::Current();
    return world != nullptr ? world->time().time : 0.0;
}

double RealNow() {
    World* world = World::Current();
    return world != nullptr ? world->time().realtime : 0.0;
}

} // namespace

// Only a routine without a parent marks the state Finished; the noop handle then returns control
// to whoever resumed it. With a parent, `current` still names the child until the parent suspends
// again.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.parent) return p.parent; // back into the routine that awaited this one
    if (p.state != nullptr) p.state->wait = detail::WaitKind::Finished;
    return std::noop_coroutine();
}

// The exception ends here: it is logged, the routine finishes, and an awaiting parent carries on
// as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Routine threw: ") + e.what());
    } catch (...) {
        Debug::LogException("Routine threw");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying `other` leaves one owner, so the coroutine frame is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning the child's handle starts it immediately, without waiting for a frame.
std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle_.promise();
    child.state = caller.promise().state;
    child.parent = caller;
    if (child.state != nullptr) child.state->current = handle_;
    return handle_;
}

bool RoutineHandle::IsRunning() const {
    World* world = World::Current();
    return world != nullptr && world->routines().IsRunning(*this);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    // The wake time is absolute: 1.5 seconds awaited at time 10.0 wakes at 11.5.
    Suspend(h, detail::WaitKind::Seconds, Now() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::WaitKind::RealSeconds, RealNow() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, detail::WaitKind::NextFrame); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, detail::WaitKind::EndOfFrame); }

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept { Suspend(h, detail::WaitKind::FixedUpdate); }

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    // The state gets its own copy of the condition.
    Suspend(h, detail::WaitKind::Until, 0.0, condition);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    Suspend(h, detail::WaitKind::While, 0.0, condition);
}

} // namespace engine
