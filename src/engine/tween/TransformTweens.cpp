/*
 * Builds tweens that read and write a transform through a getter and setter pair. Each public
 * function picks the accessors and the kind of plugin; the helpers in the unnamed namespace check
 * the transform, wrap the accessors in closures and build the plugin, and Make hands it to the
 * current TweenManager with the transform as target. The closures are bound to one transform when
 * the tween is made, but read its value anew on each call. A null transform or a missing manager
 * is logged and gives an empty handle, on which chained settings do nothing.
 */
#include "engine/tween/TransformTweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/EulerPlugin.h"
#include "engine/tween/JumpPlugin.h"
#include "engine/tween/PunchPlugin.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValuePlugin.h"

namespace engine {
namespace {

using Vector3Get = Vector3 (Transform::*)() const;
using Vector3Set = void (Transform::*)(Vector3);
using QuaternionGet = Quaternion (Transform::*)() const;
using QuaternionSet = void (Transform::*)(Quaternion);

// Has to pass before Reader or MoveAxis takes its first value, as both call the transform at once.
// `what` is the public function's name, so the log shows which call was wrong.
bool Usable(const Transform* transform, const char* what) {
    if (transform != nullptr) return true;
    Debug::LogError(std::string("TransformTweens: ") + what + " needs a transform; the tween is not made");
    return false;
}

// Getter and setter over a weak handle, so a stored tween never reaches a destroyed transform.
template <class T>
std::function<T()> Reader(Transform* transform, T (Transform::*getter)() const) {
    const Ref<Transform> ref(transform);
    // Only a fallback: the closure must return some T even when the transform is gone. While it
    // lives, every call reads the present value, so a tween that starts late doesn't begin from a
    // stale one.
    const T initial = (transform->*getter)();
    return [ref, getter, initial] { return ref ? (ref.Get()->*getter)() : initial; };
}

template <class T>
std::function<void(T)> Writer(Transform* transform, void (Transform::*setter)(T)) {
    const Ref<Transform> ref(transform);
    return [ref, setter](T value) {
        // The pointer is fetched for each write and not kept. Once the transform is gone the write
        // is dropped, so the plugins need no check of their own.
        if (Transform* t = ref.Get()) (t->*setter)(value);
    };
}

// Takes ownership of the plugin and passes it to the manager; if there is no manager, the plugin
// and its closures are destroyed on return.
Tween Make(Transform* transform, std::unique_ptr<detail::ITweenPlugin> plugin, float seconds) {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        Debug::LogError("TransformTweens: no world is running; the tween is not made");
        return Tween();
    }
    return manager->CreateTweener(std::move(plugin), seconds).SetTarget(transform);
}

// One axis of a position tween: the other two keep whatever they are when each step writes.
Tween MoveAxis(Transform* transform, int axis, float endValue, float seconds, Vector3Get getter, Vector3Set setter,
               const char* what) {
    if (!Usable(transform, what)) return Tween();
    const Ref<Transform> ref(transform);
    // Axis 0, 1 and 2 are x, y and z. As in Reader, this value is used only after the transform is
    // gone.
    const float initial = (transform->*getter)()[axis];
    auto read = [ref, getter, axis, initial] { return ref ? (ref.Get()->*getter)()[axis] : initial; };
    auto write = [ref, getter, setter, axis](float value) {
        Transform* t = ref.Get();
        if (t == nullptr) return;
        // Reading the whole vector again lets tweens on different axes run together. At (3, 0, 5),
        // an x write of 4 gives (4, 0, 5) even if another tween has just set z to 5; a vector
        // saved at the start would put the old z back.
        Vector3 v = (t->*getter)();
        v[axis] = value;
        (t->*setter)(v);
    };
    return Make(transform, std::make_unique<detail::ValuePlugin<float>>(std::move(read), std::move(write), endValue), seconds);
}

// T is deduced from the end value and both accessors, which have to agree on it: Vector3 for
// positions and scale, Quaternion for the quaternion rotations.
template <class T>
Tween ValueTween(Transform* transform, T endValue, float seconds, T (Transform::*getter)() const,
                 void (Transform::*setter)(T), const char* what) {
    if (!Usable(transform, what)) return Tween();
    return Make(transform,
                std::make_unique<detail::ValuePlugin<T>>(Reader(transform, getter), Writer(transform, setter), endValue),
                seconds);
}

// The accessors deal in quaternions; the angles exist only inside the plugin. A mode other than
// FastBeyond360 is treated as Fast.
Tween EulerTween(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode, QuaternionGet getter,
                 QuaternionSet setter, const char* what) {
    if (!Usable(transform, what)) return Tween();
    return Make(transform,
                std::make_unique<detail::EulerPlugin>(Reader(transform, getter), Writer(transform, setter), endEuler,
                                                      mode == RotateMode::FastBeyond360),
                seconds);
}

// The length goes in twice: the plugin uses it to turn the per-second vibrato into a count, and
// Make uses it as the tween's duration. The two must match for the rate to hold: 10 per second
// over 0.5 seconds gives 5 half swings.
Tween Punch(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity, Vector3Get getter,
            Vector3Set setter, const char* what) {
    if (!Usable(transform, what)) return Tween();
    return Make(transform,
                std::make_unique<detail::PunchPlugin>(Reader(transform, getter), Writer(transform, setter), punch, seconds,
                                                      vibrato, elasticity),
                seconds);
}

// Needs the length in both places for the same reason as Punch: vibrato 10 over 1.5 seconds gives
// 15 offsets, the last of them zero.
Tween Shake(Transform* transform, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
            Vector3Get getter, Vector3Set setter, const char* what) {
    if (!Usable(transform, what)) return Tween();
    return Make(transform,
                std::make_unique<detail::ShakePlugin>(Reader(transform, getter), Writer(transform, setter), strength,
                                                      seconds, vibrato, randomness, fadeOut),
                seconds);
}

} // namespace

// Position

Tween DOMove(Transform* transform, Vector3 endValue, float seconds) {
    // Writes all three components each step, so it overrides a DOMoveX, DOMoveY or DOMoveZ running
    // on the same transform.
    return ValueTween(transform, endValue, seconds, &Transform::position, &Transform::SetPosition, "DOMove");
}

Tween DOMoveX(Transform* transform, float endValue, float seconds) {
    return MoveAxis(transform, 0, endValue, seconds, &Transform::position, &Transform::SetPosition, "DOMoveX");
}

Tween DOMoveY(Transform* transform, float endValue, float seconds) {
    return MoveAxis(transform, 1, endValue, seconds, &Transform::position, &Transform::SetPosition, "DOMoveY");
}

Tween DOMoveZ(Transform* transform, float endValue, float seconds) {
    return MoveAxis(transform, 2, endValue, seconds, &Transform::position, &Transform::SetPosition, "DOMoveZ");
}

Tween DOLocalMove(Transform* transform, Vector3 endValue, float seconds) {
    // Works relative to the parent, so a parent that moves meanwhile carries the object along,
    // where DOMove would hold it to a path in the world.
    return ValueTween(transform, endValue, seconds, &Transform::localPosition, &Transform::SetLocalPosition,
                      "DOLocalMove");
}

Tween DOLocalMoveX(Transform* transform, float endValue, float seconds) {
    return MoveAxis(transform, 0, endValue, seconds, &Transform::localPosition, &Transform::SetLocalPosition,
                    "DOLocalMoveX");
}

Tween DOLocalMoveY(Transform* transform, float endValue, float seconds) {
    return MoveAxis(transform, 1, endValue, seconds, &Transform::localPosition, &Transform::SetLocalPosition,
                    "DOLocalMoveY");
}

Tween DOLocalMoveZ(Transform* transform, float endValue, float seconds) {
    return MoveAxis(transform, 2, endValue, seconds, &Transform::localPosition, &Transform::SetLocalPosition,
                    "DOLocalMoveZ");
}

Tween DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float seconds) {
    // Checked here because the plugin is built directly, and Reader would call a null transform.
    // World accessors are used since JumpPlugin adds its height along Vector3::up, which in local
    // space would tilt with the parent. A numJumps below 1 counts as 1.
    if (!Usable(transform, "DOJump")) return Tween();
    return Make(transform,
                std::make_unique<detail::JumpPlugin>(Reader(transform, &Transform::position),
                                                     Writer(transform, &Transform::SetPosition), endValue, jumpPower,
                                                     numJumps),
                seconds);
}

// Scale

Tween DOScale(Transform* transform, Vector3 endValue, float seconds) {
    return ValueTween(transform, endValue, seconds, &Transform::localScale, &Transform::SetLocalScale, "DOScale");
}

Tween DOScale(Transform* transform, float endValue, float seconds) {
    // The number is an end value for each axis and not a factor: by default, 2 takes a scale of
    // (1, 3, 1) to (2, 2, 2), losing its proportions.
    return DOScale(transform, Vector3(endValue, endValue, endValue), seconds);
}

// Rotation

Tween DORotate(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode) {
    // For a turn from 350 to 10 degrees on one axis, Fast goes forward by 20 and FastBeyond360
    // goes back by 340.
    return EulerTween(transform, endEuler, seconds, mode, &Transform::rotation, &Transform::SetRotation, "DORotate");
}

Tween DOLocalRotate(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode) {
    return EulerTween(transform, endEuler, seconds, mode, &Transform::localRotation, &Transform::SetLocalRotation,
                      "DOLocalRotate");
}

Tween DORotateQuaternion(Transform* transform, Quaternion endValue, float seconds) {
    // A quaternion holds an orientation and no count of turns, so an end value of 360 degrees is
    // the same as none; whole spins need DORotate with FastBeyond360.
    return ValueTween(transform, endValue, seconds, &Transform::rotation, &Transform::SetRotation, "DORotateQuaternion");
}

Tween DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float seconds) {
    return ValueTween(transform, endValue, seconds, &Transform::localRotation, &Transform::SetLocalRotation,
                      "DOLocalRotateQuaternion");
}

// Doesn't go through ValueTween because the end rotation depends on where the object stands later.
// Identity only fills the constructor's end value until the function below supplies the real one.
Tween DOLookAt(Transform* transform, Vector3 towards, float seconds, Vector3 up) {
    if (!Usable(transform, "DOLookAt")) return Tween();
    auto plugin = std::make_unique<detail::ValuePlugin<Quaternion>>(
        Reader(transform, &Transform::rotation), Writer(transform, &Transform::SetRotation), Quaternion::identity);
    const Ref<Transform> ref(transform);
    // The position is read inside the function, not captured. With `towards` at (0, 0, 5), an
    // object still at the origin looks along (0, 0, 5), but one that has moved to (5, 0, 5) by
    // then looks along (-5, 0, 0).
    plugin->SetEndAtStartup([ref, towards, up] {
        const Transform* t = ref.Get();
        return t != nullptr ? Quaternion::LookRotation(towards - t->position(), up) : Quaternion::identity;
    });
    // The plugin is given away here, so the end function has to be set before this.
    return Make(transform, std::move(plugin), seconds);
}

// Punch and shake

Tween DOPunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    // The punch is added to the scale, not multiplied: 0.5 on an axis at 1 swings towards 1.5 and,
    // with elasticity 1, back towards 0.5.
    return Punch(transform, punch, seconds, vibrato, elasticity, &Transform::localScale, &Transform::SetLocalScale,
                 "DOPunchScale");
}

Tween DOPunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, punch, seconds, vibrato, elasticity, &Transform::localPosition,
                 &Transform::SetLocalPosition, "DOPunchPosition");
}

Tween DOShakePosition(Transform* transform, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Each step writes the value read at the start plus an offset, so other changes to the local
    // position during the shake are overwritten. Moving the parent still works.
    return Shake(transform, seconds, strength, vibrato, randomness, fadeOut, &Transform::localPosition,
                 &Transform::SetLocalPosition, "DOShakePosition");
}

Tween DOShakePosition(Transform* transform, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakePosition(transform, seconds, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(Transform* transform, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Shakes the Euler angles as a plain vector, since ShakePlugin adds Vector3 offsets. The sum
    // isn't wrapped: 350 plus 20 is passed to the setter as 370.
    return Shake(transform, seconds, strength, vibrato, randomness, fadeOut, &Transform::localEulerAngles,
                 &Transform::SetLocalEulerAngles, "DOShakeRotation");
}

Tween DOShakeRotation(Transform* transform, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(transform, seconds, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween DOShakeScale(Transform* transform, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Offsets are added to the scale, so a strength above the present scale can turn an axis
    // negative: scale 1 with strength 2 may reach -1.
    return Shake(transform, seconds, strength, vibrato, randomness, fadeOut, &Transform::localScale, &Transform::SetLocalScale,
                 "DOShakeScale");
}

Tween DOShakeScale(Transform* transform, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(transform, seconds, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

} // namespace engine
