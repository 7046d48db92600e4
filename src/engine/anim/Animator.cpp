/*
 * Plays an animator controller's states on an object. Parameter and state calls go through
 * EnsureBuilt, which builds parameters_ and playback_ from the controller on first use or after it
 * changed; when that fails they do nothing or return a default. Update steps the playback, writes
 * the pose, moves the object by root motion, applies the look-at and fires the clip events, in
 * that order.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::SetController(AnimatorController* newController) {
    controller = AssetRef<AnimatorController>(newController);
    // Forgetting the built handle forces a rebuild at the next call, even when the same controller
    // is set again. Clearing the missing path lets a controller that could not be found be asked
    // for again.
    builtFor_ = ObjectHandle{};
    missingControllerPath_.clear();
    pose_.Clear();
}

// Parameters

void Animator::SetTrigger(std::string_view name) {
    // A trigger set while there is no usable controller is dropped, not kept for later.
    if (EnsureBuilt()) parameters_.SetTrigger(name, true, gameObject()->name());
}

void Animator::ResetTrigger(std::string_view name) {
    if (EnsureBuilt()) parameters_.SetTrigger(name, false, gameObject()->name());
}

void Animator::SetBool(std::string_view name, bool value) {
    if (EnsureBuilt()) parameters_.SetBool(name, value, gameObject()->name());
}

bool Animator::GetBool(std::string_view name) { return EnsureBuilt() && parameters_.GetBool(name, gameObject()->name()); }

void Animator::SetFloat(std::string_view name, float value) {
    if (EnsureBuilt()) parameters_.SetFloat(name, value, gameObject()->name());
}

float Animator::GetFloat(std::string_view name) { return EnsureBuilt() ? parameters_.GetFloat(name, gameObject()->name()) : 0.0f; }

void Animator::SetInteger(std::string_view name, int value) {
    if (EnsureBuilt()) parameters_.SetInteger(name, value, gameObject()->name());
}

int Animator::GetInteger(std::string_view name) { return EnsureBuilt() ? parameters_.GetInteger(name, gameObject()->name()) : 0; }

// States

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureBuilt() || !CheckLayer(layer, "Play")) return;
    const int state = StateOrReport(stateName, "Play");
    if (state >= 0) playback_.Play(state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTimeOffset) {
    if (!EnsureBuilt() || !CheckLayer(layer, "CrossFade")) return;
    const int state = StateOrReport(stateName, "CrossFade");
    if (state < 0) return;
    // The duration is given in passes of the current state, so it is scaled by that state's
    // length: 0.25 during a 2 s state fades over 0.5 s. CrossFadeInFixedTime takes seconds
    // directly.
    const float seconds = normalizedDuration * playback_.CurrentInfo(parameters_).length;
    playback_.CrossFade(state, seconds, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layer, float normalizedTimeOffset) {
    if (!EnsureBuilt() || !CheckLayer(layer, "CrossFadeInFixedTime")) return;
    const int state = StateOrReport(stateName, "CrossFadeInFixedTime");
    if (state >= 0) playback_.CrossFade(state, durationSeconds, normalizedTimeOffset);
}

bool Animator::HasState(int layer, std::string_view stateName) {
    // Asks quietly: another layer or an unknown state gives false without the logging of
    // CheckLayer and StateOrReport.
    return layer == 0 && EnsureBuilt() && playback_.FindState(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    if (!EnsureBuilt() || !CheckLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return playback_.CurrentInfo(parameters_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    if (!EnsureBuilt() || !CheckLayer(layer, "GetNextAnimatorStateInfo")) return {};
    return playback_.NextInfo(parameters_);
}

bool Animator::IsInTransition(int layer) { return EnsureBuilt() && CheckLayer(layer, "IsInTransition") && playback_.InTransition(); }

// Stepping

void Animator::Update(float deltaSeconds) {
    // Cleared before the early return, so a skipped step leaves no motion from the frame before.
    deltaPosition_ = Vector3::zero;
    deltaRotation_ = Quaternion::identity;
    if (!std::isfinite(deltaSeconds) || !EnsureBuilt()) return;
    AnimatorStep step;
    playback_.Step(deltaSeconds * speed, parameters_, step);
    WritePose();
    MoveByRootMotion(step.rootMotion);
    // Comes after the pose and before the look-at, so a receiver finds this frame's pose in place,
    // and a look-at target it sets here already counts in this frame.
    gameObject()->SendMessage("OnAnimatorIK");
    lookAt_.Apply(*transform(), LookAtSolver::Settings{headBone, bodyBone, headForward, lookAtLimitDegrees});
    FireEvents(step.events);
}

void Animator::Rebind() {
    builtFor_ = ObjectHandle{};
    missingControllerPath_.clear();
    pose_.Clear();
    lookAt_.Clear();
    EnsureBuilt();
}

void Animator::WritePose() {
    Transform& root = *transform();
    const bool poseRootBone = !applyRootMotion;
    pose_.Begin();
    playback_.ForEachShown([&](const AnimationClip& clip, float time, float weight) { pose_.Add(root, clip, time, weight, poseRootBone); });
    pose_.Apply();
}

void Animator::MoveByRootMotion(const RootMotionDelta& delta) {
    Transform& self = *transform();
    // The step's movement is relative to the object, while position() below is in world space, so
    // the vector is converted first. The rotation stays relative and is multiplied on the right of
    // the current one.
    deltaPosition_ = self.TransformVector(delta.position);
    deltaRotation_ = delta.rotation;
    // A receiver takes over the movement entirely, whether or not applyRootMotion is set. The
    // deltas are stored before the call so that they are current when it runs.
    if (HasReceiver("OnAnimatorMove")) {
        gameObject()->SendMessage("OnAnimatorMove");
        return;
    }
    if (!applyRootMotion) return;
    // Exact tests: a slow walk moves less per frame than the approximate vector equality sees.
    if (deltaPosition_.sqrMagnitude() > 0.0f) self.SetPosition(self.position() + deltaPosition_);
    if (deltaRotation_.w != 1.0f) self.SetRotation(self.rotation() * deltaRotation_);
}

// Look-at

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight) { lookAt_.SetWeight(weight, bodyWeight, headWeight); }

void Animator::SetLookAtPosition(Vector3 worldPosition) { lookAt_.SetPosition(worldPosition); }

// Helpers

bool Animator::EnsureBuilt() {
    // A path that gave no controller is not asked for again until it changes, or until
    // SetController or Rebind clears the note. An empty path is not remembered this way and is
    // tried on each call.
    if (!missingControllerPath_.empty() && controller.path() == missingControllerPath_) return false;
    const AnimatorController* current = controller.Get();
    if (current == nullptr) {
        missingControllerPath_ = controller.path();
        return false;
    }
    if (builtFor_ == current->handle()) return !playback_.IsEmpty();
    // Recorded even if the build yields an empty playback, so such a controller is not rebuilt on
    // every call; the check above then keeps returning false.
    builtFor_ = current->handle();
    // Parameters come first because the playback is built against them.
    parameters_.Build(current->parameters);
    playback_.Build(*current, parameters_, gameObject()->name());
    reportedStates_.clear();
    return !playback_.IsEmpty();
}

bool Animator::CheckLayer(int layer, const char* call) {
    if (layer == 0) return true;
    Debug::LogError("Animator: " + std::string(call) + " on '" + gameObject()->name() + "' asks for layer " + std::to_string(layer) +
                    "; animators have only layer 0");
    return false;
}

int Animator::StateOrReport(std::string_view stateName, const char* call) {
    const int state = playback_.FindState(stateName);
    // The name is inserted only when the lookup failed, so each missing state is warned about once
    // until the next build clears the set. Callers must still test for a negative result.
    if (state < 0 && reportedStates_.insert(std::string(stateName)).second)
        Debug::LogWarning("Animator: " + std::string(call) + " on '" + gameObject()->name() + "': the controller has no state '" +
                          std::string(stateName) + "'");
    return state;
}

bool Animator::HasReceiver(std::string_view operation) const {
    for (const auto& component : gameObject()->components()) {
        // The IsBehaviour test is what makes the static_cast below valid. Components about to be
        // destroyed do not count as receivers.
        if (!component->IsBehaviour() || component->IsPendingDestroy()) continue;
        if (static_cast<const Behaviour&>(*component).HasOperation(operation)) return true;
    }
    return false;
}

} // namespace engine
