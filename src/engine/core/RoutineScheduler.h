#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedUpdate, Finished };

struct RoutineState {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;  // checked against ownerHandle before every use
    ObjectHandle ownerHandle;
    Routine::Handle root;        // owned; nested routines are owned by their callers' frames
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    std::function<bool()> condition;
    std::int64_t suspendedFrame = -1;
    bool stopped = false;
    bool running = false;
};

} // namespace detail

// Runs every routine of a world. Each frame it looks at each waiting routine once.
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
    // Frees routines that finished or were stopped.
    void Sweep();

    // The routine being stepped right now, for the wait awaitables.
    [[nodiscard]] std::int64_t frame() const { return frame_; }
    void SetFrame(std::int64_t frame) { frame_ = frame; }

private:
    void Resume(detail::RoutineState& state);
    [[nodiscard]] bool OwnerAlive(const detail::RoutineState& state) const;
    void Destroy(detail::RoutineState& state);

    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    std::uint64_t nextId_ = 1;
    std::int64_t frame_ = 0;
    bool hasDead_ = false;
};

} // namespace engine
