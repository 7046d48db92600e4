#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of other tweens and callbacks laid out on a timeline; it is a tween itself,
// with its own delay, loops, ease (Linear unless set, shaping the whole timeline), clock and
// callbacks. Build it before it starts (made by Tweens::Sequence()):
//     Tweens::Sequence().Append(DOScale(t, 1.0f, 0.3f)).AppendInterval(0.7f)
//         .AppendCallback([] { ... }).SetUpdate(true);
// A tween can join one sequence, before it has started; from then on the sequence drives it and
// kills it with itself. Refused calls are logged and change nothing.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Building
    // At the end of the timeline.
    Sequence Append(Tween tween) const;
    // At the same time as the tween added last.
    Sequence Join(Tween tween) const;
    // At `atSeconds` from the start; the timeline grows if it ends later.
    Sequence Insert(float atSeconds, Tween tween) const;
    // Before everything: what is there already moves later by the tween's length.
    Sequence Prepend(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    // The settings of Tween, returning the sequence so that building chains on.
    Sequence SetEase(Ease ease) const { Tween::SetEase(ease); return *this; }
    Sequence SetEase(Ease ease, float overshoot) const { Tween::SetEase(ease, overshoot); return *this; }
    Sequence SetEase(const AnimationCurve& curve) const { Tween::SetEase(curve); return *this; }
    Sequence SetDelay(float seconds) const { Tween::SetDelay(seconds); return *this; }
    // Incremental loops run as Restart: a timeline has no single value to carry on from.
    Sequence SetLoops(int loops, LoopType loopType = LoopType::Restart) const { Tween::SetLoops(loops, loopType); return *this; }
    Sequence SetUpdate(bool unscaled) const { Tween::SetUpdate(unscaled); return *this; }
    Sequence SetLink(GameObject* object) const { Tween::SetLink(object); return *this; }
    Sequence SetTarget(Object* target) const { Tween::SetTarget(target); return *this; }
    Sequence OnStart(std::function<void()> callback) const { Tween::OnStart(std::move(callback)); return *this; }
    Sequence OnUpdate(std::function<void()> callback) const { Tween::OnUpdate(std::move(callback)); return *this; }
    Sequence OnComplete(std::function<void()> callback) const { Tween::OnComplete(std::move(callback)); return *this; }
    Sequence OnKill(std::function<void()> callback) const { Tween::OnKill(std::move(callback)); return *this; }

private:
    enum class Place { AtEnd, WithLast, AtTime, AtFront };

    friend class TweenManager;
    Sequence(std::uint32_t slot, std::uint64_t serial) : Tween(slot, serial) {}
    Sequence Add(Tween tween, Place place, float atSeconds) const;
};

} // namespace engine
