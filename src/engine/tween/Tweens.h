#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Making and stopping tweens in the current world. Every maker returns a null handle (logged)
// when no world exists. Tweens use Ease::OutQuad unless told otherwise; sequences Linear.
//
// A shortcut for a new component is a one-liner over the member form of To, which keeps only
// a weak handle to the component and makes it the target:
//     Tween DOFade(CanvasGroup* group, float alpha, float seconds) {
//         return Tweens::To(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, seconds);
//     }
class Tweens {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;

    // Makes the current world's tween manager, so its tweens run from this frame on.
    static void Init();

    // Tweens a value read through `getter` and written through `setter` to `endValue`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float seconds);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float seconds);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float seconds);
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue, float seconds);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float seconds);
    // Along the shorter arc.
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
                    float seconds);

    // Tweens a property of an engine object through its accessor pair, with the object as the
    // target: the tween dies with it and Kill(target) finds it.
    template <class Owner, class T>
    static Tween To(Owner* target, T (Owner::*getter)() const, void (Owner::*setter)(T), std::type_identity_t<T> endValue,
                    float seconds);

    // Tweens a public field of an engine object (a camera's field of view, a source's volume),
    // with the object as the target. A null object gives a null handle (logged under `what`).
    template <class Owner, class T>
    static Tween To(Owner* target, T Owner::*field, std::type_identity_t<T> endValue, float seconds, const char* what);

    // Tweens that only compute values.
    struct Virtual {
        // Calls `onValue` with each value from `from` to `to`.
        static Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);
    };

    // Calls `callback` once after `delaySeconds` (of unscaled time with `ignoreTimeScale`).
    // OnComplete of the returned handle stays free for the caller.
    static Tween DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale = false);

    [[nodiscard]] static engine::Sequence Sequence();

    // Kill the top-level tweens whose target is `target` (or every one); see Tween::Kill. Tweens
    // inside sequences die with their sequence. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Whether a live top-level tween targets `target`.
    [[nodiscard]] static bool IsTweening(const Object* target);
    [[nodiscard]] static int TotalActiveTweens();

    // For shortcuts: logs that `shortcut` was handed no object to tween.
    static void LogMissingTarget(const char* shortcut);
};

template <class Owner, class T>
Tween Tweens::To(Owner* target, T (Owner::*getter)() const, void (Owner::*setter)(T), std::type_identity_t<T> endValue,
                 float seconds) {
    const Ref<Owner> owner(target);
    const T initial = target != nullptr ? (target->*getter)() : T{};
    return To([owner, getter, initial] { return owner ? (owner.Get()->*getter)() : initial; },
              [owner, setter](T value) {
                  if (Owner* o = owner.Get()) (o->*setter)(value);
              },
              endValue, seconds)
        .SetTarget(target);
}

template <class Owner, class T>
Tween Tweens::To(Owner* target, T Owner::*field, std::type_identity_t<T> endValue, float seconds, const char* what) {
    if (target == nullptr) {
        LogMissingTarget(what);
        return Tween();
    }
    const Ref<Owner> owner(target);
    const T initial = target->*field;
    return To([owner, field, initial] { return owner ? owner.Get()->*field : initial; },
              [owner, field](T value) {
                  if (Owner* o = owner.Get()) o->*field = value;
              },
              endValue, seconds)
        .SetTarget(target);
}

} // namespace engine
