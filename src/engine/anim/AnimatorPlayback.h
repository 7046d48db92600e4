#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipTiming.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class AnimatorParameters;

// What one step of an animator's state machine produced: the events crossed (in order) and the
// blended root motion, in the object's own space.
struct AnimatorStep {
    std::vector<FiredEvent> events;
    RootMotionDelta rootMotion;
};

// The running state machine of one animator: the state playing, the one it fades into, their
// playheads, and the transition rules resolved from the controller by index.
class AnimatorPlayback {
public:
    // Resolves the controller's states and transitions (entries that do not resolve are left
    // out, logged) and starts in the default state.
    void Build(const AnimatorController& controller, const AnimatorParameters& parameters, std::string_view owner);
    [[nodiscard]] bool IsEmpty() const { return states_.empty(); }

    // Commands
    void Reset();
    [[nodiscard]] int FindState(std::string_view name) const;
    void Play(int state, float normalizedTime);
    void CrossFade(int state, float durationSeconds, float normalizedOffset);

    // Advances the playheads by `deltaSeconds` of animator time, then takes the first transition
    // that holds (none while one is under way).
    void Step(float deltaSeconds, AnimatorParameters& parameters, AnimatorStep& out);

    // Pose: calls visit(clip, timeInClip, weight) for each state shown, current first.
    template <class Visit> void ForEachShown(Visit&& visit) const;

    // Queries
    [[nodiscard]] AnimatorStateInfo CurrentInfo(const AnimatorParameters& parameters) const { return Info(current_, parameters); }
    [[nodiscard]] AnimatorStateInfo NextInfo(const AnimatorParameters& parameters) const { return Info(next_, parameters); }
    [[nodiscard]] bool InTransition() const { return inTransition_; }

private:
    struct RuntimeState {
        std::string name;
        int hash = 0;
        Ref<AnimationClip> clip;
        float speed = 1.0f;
        int speedParameter = -1;
        WrapMode wrap = WrapMode::ClampForever;
    };
    struct RuntimeCondition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        int parameter = -1;
        float threshold = 0.0f;
    };
    struct RuntimeTransition {
        int from = -1; // -1: any state
        int to = -1;
        std::vector<RuntimeCondition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool hasFixedDuration = true;
        float offset = 0.0f;
        bool canTransitionToSelf = false;
    };
    struct Playhead {
        int state = -1;
        double time = 0.0;     // seconds since the state started, unwrapped
        double previous = 0.0; // before the last step
        bool fresh = true;     // not stepped since it started: an event at its start still fires
        bool startedLastStep = false;
    };

    [[nodiscard]] bool Resolve(const RuntimeTransition& transition, const AnimatorParameters& parameters) const;
    [[nodiscard]] bool ConditionHolds(const RuntimeCondition& condition, const AnimatorParameters& parameters) const;
    [[nodiscard]] bool ExitTimeReached(const RuntimeTransition& transition) const;
    [[nodiscard]] const RuntimeTransition* FindTransition(const AnimatorParameters& parameters) const;
    void Start(const RuntimeTransition& transition, AnimatorParameters& parameters);
    // Fades from the current state into `state` over the duration (a jump when it is 0 or less).
    void BlendTo(int state, double durationSeconds, float normalizedOffset);
    void Advance(Playhead& playhead, float deltaSeconds, const AnimatorParameters& parameters, float weight, AnimatorStep& out);
    [[nodiscard]] Playhead StartOf(int state, float normalizedTime) const;
    [[nodiscard]] float Length(int state) const;
    [[nodiscard]] float SpeedMultiplier(const RuntimeState& state, const AnimatorParameters& parameters) const;
    [[nodiscard]] float NextWeight() const;
    [[nodiscard]] AnimatorStateInfo Info(const Playhead& playhead, const AnimatorParameters& parameters) const;

    std::vector<RuntimeState> states_;
    std::vector<RuntimeTransition> transitions_;
    int defaultState_ = -1;
    Playhead current_;
    Playhead next_;
    bool inTransition_ = false;
    double transitionElapsed_ = 0.0; // seconds
    double transitionDuration_ = 0.0;
};

template <class Visit> void AnimatorPlayback::ForEachShown(Visit&& visit) const {
    const auto show = [&](const Playhead& playhead, float weight) {
        if (playhead.state < 0 || weight <= 0.0f) return;
        const RuntimeState& state = states_[static_cast<std::size_t>(playhead.state)];
        const AnimationClip* clip = state.clip.Get();
        if (clip != nullptr) visit(*clip, ClipTiming::SampleTime(playhead.time, Length(playhead.state), state.wrap), weight);
    };
    const float next = inTransition_ ? NextWeight() : 0.0f;
    show(current_, 1.0f - next);
    if (inTransition_) show(next_, next);
}

} // namespace engine
