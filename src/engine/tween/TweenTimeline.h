#pragma once
#include <functional>

namespace engine {
class TweenManager;
}

namespace engine::detail {

struct TweenRecord;

// Moves tweens along their timelines: delay, start, loops, ease, values, nested tweens and
// sequence callbacks, firing the callbacks on the way. Made by the manager for one call.
//
// A sequence's timeline is swept from the point applied last to the new one. Going forward,
// entries are applied in timeline order and a callback fires when the sweep passes its time;
// going backward (yoyo loops), in reverse order. A nested tween is only touched while the
// sweep overlaps it, so once it has ended it no longer writes its value every frame.
class TweenTimeline {
public:
    explicit TweenTimeline(TweenManager& manager) : manager_(manager) {}

    // Steps a top-level tween by `deltaSeconds` of its clock.
    void Step(TweenRecord& record, double deltaSeconds);
    // Jumps a top-level tween to its end, skipping its delay, with every callback on the way.
    void CompleteNow(TweenRecord& record);

private:
    // Each returns whether the tween (and every sequence around it) is still alive.
    bool Begin(TweenRecord& record, bool fire);
    bool Goto(TweenRecord& record, double position, bool fire);
    bool ApplyTweener(TweenRecord& record, double position);
    bool ApplySequence(TweenRecord& sequence, double position, bool fire);
    bool Sweep(TweenRecord& sequence, double to, bool fire);
    bool SweepForward(TweenRecord& sequence, double from, double to, bool fire);
    bool SweepBackward(TweenRecord& sequence, double from, double to, bool fire);
    void MoveChild(TweenRecord& child, double local, double length, bool fire);
    void EnterLoop(TweenRecord& sequence, int loop, bool forward);
    bool Fire(TweenRecord& record, std::function<void()>& callback, const char* what);
    // Runs a getter or setter call; one that throws stops its tween (logged).
    template <class Call> bool Guard(TweenRecord& record, Call&& call, const char* what);
    [[nodiscard]] bool Alive(const TweenRecord& record) const;

    TweenManager& manager_;
};

} // namespace engine::detail
