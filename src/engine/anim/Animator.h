#pragma once
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/LookAtSolver.h"
#include "engine/anim/PoseMixer.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Runs an animator controller on its object: keeps the parameter values, moves through the
// states, writes the blended pose of the objects below it, fires the clips' events, moves the
// object by the clips' root motion and turns its head toward a look-at point.
//
// Each step (once a frame in the animation phase, or Update by hand) goes: playheads advance
// and a transition may start; the pose is written; root motion is handed to an "OnAnimatorMove"
// operation on the object when one is registered, else applied when applyRootMotion is on; an
// "OnAnimatorIK" operation is called and the look-at pass runs; then the events crossed fire.
// Disabling keeps the state; Rebind starts over.
class Animator final : public AnimationDriver {
public:
    // Data
    AssetRef<AnimatorController> controller;
    float speed = 1.0f; // multiplies every state's speed; 0 freezes the animator
    bool applyRootMotion = false;
    std::string headBone; // look-at bones, as paths below this object
    std::string bodyBone;
    Vector3 headForward = Vector3::forward; // the head bone's axis that should point at the target
    float lookAtLimitDegrees = 70.0f;
    ENGINE_COMPONENT(Animator, controller, speed, applyRootMotion, updateMode, headBone, bodyBone, headForward, lookAtLimitDegrees)

    // Controller
    [[nodiscard]] AnimatorController* runtimeAnimatorController() const { return controller.Get(); }
    // Starts over in the new controller's default state with its default values.
    void SetController(AnimatorController* newController);

    // Parameters, by name. An unknown name or a wrong type is logged once and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name);

    // States. Layers other than 0 do not exist: calls on them are logged and ignored.
    // Jumps to the state at once, ending any transition.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // Fades from the state playing into this one over a fraction of the playing state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = 0, float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float durationSeconds, int layer = 0, float normalizedTimeOffset = 0.0f);
    [[nodiscard]] bool HasState(int layer, std::string_view stateName);
    // During a transition: the state being left; the next one is the state being entered.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0);
    [[nodiscard]] bool IsInTransition(int layer = 0);

    // Stepping
    // One step of `deltaSeconds` (times speed), whether or not the animator is enabled.
    void Update(float deltaSeconds);
    // Binds the tracks again (after the objects below changed) and starts over from the
    // default state with the default parameter values.
    void Rebind();
    void Advance(float deltaSeconds) override { Update(deltaSeconds); }

    // Root motion of the last step: the world-space move and the turn in the object's own space
    // (the object is moved as position += deltaPosition, rotation = rotation * deltaRotation).
    // The clip's motion is in the object's own space, scale included: a robot scaled up strides
    // farther, as its legs are longer.
    [[nodiscard]] Vector3 deltaPosition() const { return deltaPosition_; }
    [[nodiscard]] Quaternion deltaRotation() const { return deltaRotation_; }

    // Look-at (the pass runs while the weight is above 0 and a position was given)
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f);
    void SetLookAtPosition(Vector3 worldPosition);

    // The id Play and the state infos use for a state name.
    [[nodiscard]] static int StringToHash(std::string_view name) { return AnimatorStateInfo::StringToHash(name); }

private:
    // Builds the runtime from the controller when it changed; false when there is none.
    bool EnsureBuilt();
    [[nodiscard]] bool CheckLayer(int layer, const char* call);
    [[nodiscard]] int StateOrReport(std::string_view stateName, const char* call);
    void WritePose();
    void MoveByRootMotion(const RootMotionDelta& delta);
    [[nodiscard]] bool HasReceiver(std::string_view operation) const;

    AnimatorParameters parameters_;
    AnimatorPlayback playback_;
    PoseMixer pose_;
    LookAtSolver lookAt_;
    ObjectHandle builtFor_;                             // the controller the runtime was built from
    std::string missingControllerPath_;                 // a path already found empty: not looked up every frame
    std::set<std::string, std::less<>> reportedStates_; // state names already reported missing
    Vector3 deltaPosition_ = Vector3::zero;
    Quaternion deltaRotation_ = Quaternion::identity;
};

} // namespace engine
