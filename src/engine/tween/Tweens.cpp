/*
 * Forwards tween requests to the current world's TweenManager after checking that they can be met.
 * The typed To overloads and Virtual::Float meet in MakeValueTween, which wraps the two accessors
 * in a ValuePlugin and hands its ownership to the manager. Makers reach the manager through
 * Manager(), which logs when there is none. Kill, KillAll and the queries go through Existing()
 * instead and answer 0 or false without a log.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValuePlugin.h"

namespace engine {
namespace {

TweenManager* Manager() {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) Debug::LogError("Tweens: no world is running; the tween is not made");
    return manager;
}

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds) {
    // Checked before the accessors, so a call with no world running logs that one error only.
    TweenManager* manager = Manager();
    if (manager == nullptr) return Tween();
    // Calling an empty std::function throws, and the plugin would only do so later, away from the
    // caller that left it out.
    if (!getter || !setter) {
        Debug::LogError("Tweens: To needs both a getter and a setter; the tween is not made");
        return Tween();
    }
    // The getter is not called here: the plugin reads the start value in Startup or MakeFrom, so
    // changes made before then still count.
    auto plugin = std::make_unique<detail::ValuePlugin<T>>(std::move(getter), std::move(setter), endValue);
    return manager->CreateTweener(std::move(plugin), seconds);
}

} // namespace

// The handle is of no use here; the call to Current() inside Manager() is what matters.
void Tweens::Init() { static_cast<void>(Manager()); }

void Tweens::LogMissingTarget(const char* shortcut) {
    Debug::LogError(std::string("Tweens: ") + shortcut + " needs an object to tween; the tween is not made");
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, seconds);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, seconds);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, seconds);
}

Tween Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, seconds);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, seconds);
}

Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
                 float seconds) {
    return MakeValueTween(std::move(getter), std::move(setter), endValue, seconds);
}

Tween Tweens::Virtual::Float(float from, float to, float seconds, std::function<void(float)> onValue) {
    if (!onValue) onValue = [](float) {};
    // The getter is a constant, so the tween starts at `from` whenever it begins: from 2 to 10, an
    // eased progress of 0.25 in the first cycle passes 4. The explicit <float> is required because
    // T cannot be deduced from a lambda.
    return MakeValueTween<float>([from] { return from; }, std::move(onValue), to, seconds);
}

Tween Tweens::DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale) {
    TweenManager* manager = Manager();
    if (manager == nullptr) return Tween();
    // The interval must go in first: with a delay of 2 the callback then lands at 2 seconds, not
    // at 0.
    return manager->CreateSequence().AppendInterval(delaySeconds).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
}

engine::Sequence Tweens::Sequence() {
    TweenManager* manager = Manager();
    return manager != nullptr ? manager->CreateSequence() : engine::Sequence();
}

int Tweens::Kill(const Object* target, bool complete) {
    TweenManager* manager = TweenManager::Existing();
    // The target is dereferenced for its handle below, so null has to leave here; it counts as
    // nothing killed.
    if (manager == nullptr || target == nullptr) return 0;
    return manager->KillTarget(target->handle(), complete);
}

int Tweens::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Existing();
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    const TweenManager* manager = TweenManager::Existing();
    // The order matters: both null tests short-circuit before the handle is read.
    return manager != nullptr && target != nullptr && manager->IsTweening(target->handle());
}

int Tweens::TotalActiveTweens() {
    const TweenManager* manager = TweenManager::Existing();
    return manager != nullptr ? manager->ActiveCount() : 0;
}

} // namespace engine
