#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace engine {

class AnimationCurve;
class GameObject;
class Object;

namespace detail {
struct TweenRecord;
}

// How a tween with several loops starts each new loop.
enum class LoopType {
    Restart,     // from the start value again
    Yoyo,        // back and forth: every second loop runs backwards
    Incremental, // on from where the last loop ended, adding the whole change each loop
};

// A handle to a running tween (or sequence). It owns nothing: once the tween has completed or
// was killed, or its world is gone, every call is ignored and the queries read as inactive, so
// a handle may be kept in a field for as long as one likes.
//
// Settings return the handle so they chain:
//     tween = Tweens::To(getter, setter, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.7f);
// A tween starts on the next tween step of its world (the one of this frame when it is created
// before the tween phase); its start value is read then, after its delay. A tween inside a
// sequence can no longer be set up (timing, ease, loops) or controlled on its own: the sequence
// drives it. Its callbacks still fire.
class Tween {
public:
    Tween() = default;

    // Settings
    Tween SetEase(Ease ease) const;
    // `overshoot` shapes the Back family (how far it swings past the ends).
    Tween SetEase(Ease ease, float overshoot) const;
    Tween SetEase(const AnimationCurve& curve) const;
    // Seconds before the tween starts (once, not before every loop). Negative counts as 0.
    Tween SetDelay(float seconds) const;
    // `loops` -1 (or any negative) repeats forever; 0 counts as 1.
    Tween SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    // True: runs on unscaled time, so it goes on while the time scale is 0 (menus, pauses).
    Tween SetUpdate(bool unscaled) const;
    // The end value is added to the start value read when the tween starts.
    Tween SetRelative(bool relative = true) const;
    // Runs from the given end value to the current one; the value jumps to the given one at
    // once. With `relative` the start is the current value plus the given one. Call it before
    // the tween starts; SetRelative does not change a From tween.
    Tween From(bool relative = false) const;
    // The tween dies (silently: no OnComplete, no OnKill) once this object is destroyed.
    Tween SetLink(GameObject* object) const;
    // What the tween animates: Tweens::Kill and IsTweening find it by this object, and the tween
    // dies silently once the object is destroyed. Shortcuts set it for you.
    Tween SetTarget(Object* target) const;

    // Callbacks (each replaces the previous one of its kind). Start runs once, when the delay
    // is over; Update after every step that moved it; Complete once, at its natural end or by
    // Complete/Kill(true); Kill whenever it dies, completed or not.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnKill(std::function<void()> callback) const;

    // Control
    void Pause() const;
    void Play() const;
    // Stops the tween where it is. With `complete` it first jumps to its end and fires
    // OnComplete (an endless loop can't complete and is only killed). OnKill fires either way.
    void Kill(bool complete = false) const;
    // Jumps to the end, fires OnComplete and dies. False for endless loops, which can't end.
    bool Complete() const;

    // Queries
    [[nodiscard]] bool IsActive() const;
    // Active and not paused (also while waiting out its delay).
    [[nodiscard]] bool IsPlaying() const;
    // Seconds played after the delay; of all loops, or of the current loop only.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop or of all loops (infinite for endless ones), delay not included.
    [[nodiscard]] float Duration(bool includeLoops = true) const;

    [[nodiscard]] bool IsNull() const { return serial_ == 0; }
    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}
    // The record while the tween is alive, else null.
    [[nodiscard]] detail::TweenRecord* Live() const;
    // As Live, but null (and logged) for a tween inside a sequence, whose settings are fixed.
    [[nodiscard]] detail::TweenRecord* Editable(const char* what) const;

private:
    std::uint32_t slot_ = 0;   // index in the manager's table; 0 = none
    std::uint64_t serial_ = 0; // unique in the process, so a reused slot never matches
};

} // namespace engine
