#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedSlots.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedUpdate, Finished };

struct RoutineState {
    std::uint64_t id = 0;        // in the scheduler's slots
    Behaviour* owner = nullptr;  // checked against ownerHandle before every use
    ObjectHandle ownerHandle;
    Routine::Handle root;        // owned; nested routines are owned by their callers' frames
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    std::function<bool()> condition;
    std::int64_t suspendedFrame = -1;
    bool stopped = false;
    bool running = false;        // game code of it (its body or wait condition) is on the stack
    // The owner's other routines, newest first from Behaviour::firstRoutine_, so stopping all of
    // one behaviour's routines never looks at anyone else's.
    RoutineState* previousOfOwner = nullptr;
    RoutineState* nextOfOwner = nullptr;
};

} // namespace detail

// Runs every routine of a world. Each frame it looks at each waiting routine once; stopping a
// routine, or all of one behaviour's, looks at those routines only. A routine is freed as soon as
// it ends or is stopped, unless its own code is running: then as soon as that code returns.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour* owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t Count() const { return routines_.size(); }

    // Frame phases
    void RunFixedStepWaits();
    void RunFrameWaits(std::int64_t frame, double time, double realtime);
    void RunEndOfFrameWaits();
    // Forgets the places of freed routines; the frame loop calls it at the end of each frame.
    void Sweep();

    // The routine being stepped right now, for the wait awaitables.
    [[nodiscard]] std::int64_t frame() const { return frame_; }
    void SetFrame(std::int64_t frame) { frame_ = frame; }

private:
    void Resume(detail::RoutineState& state);
    [[nodiscard]] bool OwnerAlive(const detail::RoutineState& state) const;
    // Stops the routine; frees it unless its code is running.
    void End(detail::RoutineState& state);
    void Free(detail::RoutineState& state);
    void Link(detail::RoutineState& state);
    void Unlink(detail::RoutineState& state);
    template <class Visit> void ForEach(Visit&& visit);

    detail::OrderedSlots<detail::RoutineState> routines_; // in start order
    std::int64_t frame_ = 0;
};

} // namespace engine
