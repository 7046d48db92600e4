#pragma once

namespace engine {

// Moments of a frame at which engine subsystems (physics, tweens, animation, rendering, input)
// do their work, in this order.
enum class FramePhase {
    BeginFrame, // input is read and UI pointer events are dispatched
    FixedStep,  // after the components' FixedUpdate of each fixed step: physics and contacts
    Tweens,     // after updates, invokes and routines
    Animation,  // after tweens; animation events fire here
    Render,     // after LateUpdate
    EndOfFrame, // after deferred destroys and scene activation
};

// A per-world engine service created on first use and owned by the world.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Called at each phase of every frame, in the order the subsystems were created.
    virtual void OnPhase(FramePhase /*phase*/) {}
};

} // namespace engine
