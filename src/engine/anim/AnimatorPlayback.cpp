/*
 * Plays the states of a controller: moves the playheads, starts and ends transitions, and gathers
 * the events and root motion of each step. Build turns names into indices once, so a step compares
 * no strings. Outside a transition only current_ runs, and after it has moved the transitions are
 * tested. During one, current_ fades out while next_ fades in, no other transition is tested, and
 * next_ becomes current_ when its weight reaches 1. Build must run after the parameters were built
 * from the same controller, because the indices point into both.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// A state with no clip (or an empty one) lasts this long, so exit times still mean something.
constexpr float kEmptyStateSeconds = 1.0f;

// The state's own loop setting beats the clip's wrap mode, and without one the clip decides. A
// state that loops keeps a ping-pong clip as ping-pong; any other clip becomes a plain loop. One
// that does not loop holds its end.
WrapMode StateWrap(const AnimatorState& state, const AnimationClip* clip) {
    const WrapMode clipWrap = clip != nullptr ? clip->wrapMode : WrapMode::Default;
    const bool repeats = state.loop.value_or(IsRepeating(clipWrap));
    if (!repeats) return WrapMode::ClampForever;
    return clipWrap == WrapMode::PingPong ? WrapMode::PingPong : WrapMode::Loop;
}

} // namespace

void AnimatorPlayback::Build(const AnimatorController& controller, const AnimatorParameters& parameters, std::string_view owner) {
    states_.clear();
    transitions_.clear();
    for (const AnimatorState& state : controller.states) {
        AnimationClip* clip = state.clip.Get();
        int speedParameter = state.speedParameter.empty() ? -1 : parameters.Find(state.speedParameter);
        // A speed parameter of another type is dropped, leaving the multiplier at 1. Validate
        // refuses this for files, but a controller built in code need not have been validated.
        if (speedParameter >= 0 && parameters.TypeAt(speedParameter) != Type::Float) speedParameter = -1;
        // One entry is added for every controller state, clip or not, so that the indices from
        // controller.FindState fit states_ too.
        states_.push_back(RuntimeState{state.name, AnimatorStateInfo::StringToHash(state.name), clip, state.speed, speedParameter,
                                       StateWrap(state, clip)});
    }
    for (const AnimatorStateTransition& t : controller.transitions) {
        RuntimeTransition runtime{t.IsFromAnyState() ? -1 : controller.FindState(t.from), controller.FindState(t.to), {},
                                  t.hasExitTime, t.exitTime, t.duration, t.hasFixedDuration, t.offset, t.canTransitionToSelf};
        // In the runtime form a from of -1 means any state. An unknown source name also gives -1,
        // so it must be caught here or the transition would fire from everywhere.
        bool resolved = runtime.to >= 0 && (t.IsFromAnyState() || runtime.from >= 0);
        for (const AnimatorCondition& c : t.conditions) {
            const int parameter = parameters.Find(c.parameter);
            resolved = resolved && parameter >= 0;
            runtime.conditions.push_back(RuntimeCondition{c.mode, parameter, c.threshold});
        }
        if (!resolved) {
            Debug::LogWarning("Animator: controller '" + controller.name() + "' of '" + std::string(owner) + "': the transition '" + t.from +
                              "' -> '" + t.to + "' names a state or parameter it lacks and is left out");
            continue;
        }
        transitions_.push_back(std::move(runtime));
    }
    defaultState_ = controller.DefaultStateIndex();
    if (defaultState_ < 0 && !states_.empty()) defaultState_ = 0;
    // Comes last because it places the playhead using the new states and default.
    Reset();
}

// With no states the playhead stays empty, and Step then does nothing. Parameter values are not
// touched.
void AnimatorPlayback::Reset() {
    current_ = defaultState_ >= 0 ? StartOf(defaultState_, 0.0f) : Playhead{};
    next_ = Playhead{};
    inTransition_ = false;
}

int AnimatorPlayback::FindState(std::string_view name) const {
    constexpr std::string_view layer = "Base Layer.";
    // Accepts names with the layer in front: "Base Layer.Run" finds the state "Run".
    if (name.starts_with(layer)) name.remove_prefix(layer.size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The state must be a valid index, as its length is read at once to turn the normalized time into
// seconds.
void AnimatorPlayback::Play(int state, float normalizedTime) {
    current_ = StartOf(state, normalizedTime);
    next_ = Playhead{};
    inTransition_ = false;
}

void AnimatorPlayback::CrossFade(int state, float durationSeconds, float normalizedOffset) {
    // Nothing is playing to fade from, so the state starts directly.
    if (current_.state < 0) {
        Play(state, normalizedOffset);
        return;
    }
    BlendTo(state, durationSeconds, normalizedOffset);
}

// Stepping

void AnimatorPlayback::Step(float deltaSeconds, AnimatorParameters& parameters, AnimatorStep& out) {
    if (current_.state < 0) return;
    if (inTransition_) {
        // The fade runs on the step's own time, not on the speeds of the two states. The absolute
        // value lets it finish when time runs backward too.
        transitionElapsed_ += std::abs(static_cast<double>(deltaSeconds));
        const float weight = NextWeight();
        // The weights add up to 1. At 0.05 s into a 0.2 s fade the next state counts 0.25 and the
        // current one 0.75, so root moves of 0.4 and 0.8 add up to 0.3 + 0.2 = 0.5.
        Advance(current_, deltaSeconds, parameters, 1.0f - weight, out);
        Advance(next_, deltaSeconds, parameters, weight, out);
        if (weight >= 1.0f) {
            // The playhead is taken over with its time, so the new state goes on from where the
            // fade brought it. Its own transitions are first tested in the following step.
            current_ = next_;
            next_ = Playhead{};
            inTransition_ = false;
        }
        return;
    }
    Advance(current_, deltaSeconds, parameters, 1.0f, out);
    // Tested after the move, since exit times compare the playhead before and after it. A
    // transition with a duration starts blending in the next step.
    if (const RuntimeTransition* transition = FindTransition(parameters)) Start(*transition, parameters);
}

// Adds to what is already in out, because two playheads share it during a transition.
void AnimatorPlayback::Advance(Playhead& playhead, float deltaSeconds, const AnimatorParameters& parameters, float weight,
                               AnimatorStep& out) {
    const RuntimeState& state = states_[static_cast<std::size_t>(playhead.state)];
    const double step = static_cast<double>(deltaSeconds) * state.speed * SpeedMultiplier(state, parameters);
    playhead.previous = playhead.time;
    playhead.time += step;
    // Marks only the step in which the playhead was still fresh, so that something lying exactly
    // at the start point counts once.
    playhead.startedLastStep = playhead.fresh;
    playhead.fresh = false;
    const AnimationClip* clip = state.clip.Get();
    if (clip == nullptr) return;
    // Events are collected at any weight, so a state that is fading out or has barely begun still
    // fires its own.
    ClipTiming::CollectEvents(*clip, playhead.previous, playhead.time, state.wrap, playhead.startedLastStep, out.events);
    if (weight <= 0.0f || !clip->hasRootMotion()) return;
    const RootMotionDelta delta = ClipTiming::RootMotion(*clip, playhead.previous, playhead.time, state.wrap);
    out.rootMotion.position += delta.position * weight;
    // A turn cannot be scaled by multiplying, so it is shortened by interpolating from no turn
    // toward the full one.
    out.rootMotion.rotation = out.rootMotion.rotation * Quaternion::Slerp(Quaternion::identity, delta.rotation, weight);
}

// Any-state transitions go before those of the current state, and within each group the
// controller's order decides. The first that holds wins.
const AnimatorPlayback::RuntimeTransition* AnimatorPlayback::FindTransition(const AnimatorParameters& parameters) const {
    for (const RuntimeTransition& t : transitions_) {
        if (t.from != -1) continue;
        // Without this an any-state transition whose condition stays true would restart its own
        // target again and again.
        if (t.to == current_.state && !t.canTransitionToSelf) continue;
        if (Resolve(t, parameters)) return &t;
    }
    for (const RuntimeTransition& t : transitions_) {
        if (t.from == current_.state && Resolve(t, parameters)) return &t;
    }
    return nullptr;
}

// All conditions must hold together with the exit time. A transition with no conditions depends on
// the exit time alone.
bool AnimatorPlayback::Resolve(const RuntimeTransition& transition, const AnimatorParameters& parameters) const {
    for (const RuntimeCondition& condition : transition.conditions) {
        if (!ConditionHolds(condition, parameters)) return false;
    }
    return ExitTimeReached(transition);
}

bool AnimatorPlayback::ConditionHolds(const RuntimeCondition& condition, const AnimatorParameters& parameters) const {
    const bool isInt = parameters.TypeAt(condition.parameter) == Type::Int;
    const float number = isInt ? static_cast<float>(parameters.IntAt(condition.parameter)) : parameters.FloatAt(condition.parameter);
    switch (condition.mode) {
    case Mode::If: return parameters.BoolAt(condition.parameter);
    case Mode::IfNot: return !parameters.BoolAt(condition.parameter);
    case Mode::Greater: return number > condition.threshold;
    case Mode::Less: return number < condition.threshold;
    // The threshold is stored as a float, so it is rounded to compare whole numbers.
    case Mode::Equals: return parameters.IntAt(condition.parameter) == Mathf::RoundToInt(condition.threshold);
    case Mode::NotEqual: return parameters.IntAt(condition.parameter) != Mathf::RoundToInt(condition.threshold);
    }
    return false;
}

// Works in normalized time, where 1 is one full play of the state. Length is never 0, so the
// divisions hold.
bool AnimatorPlayback::ExitTimeReached(const RuntimeTransition& transition) const {
    if (!transition.hasExitTime) return true;
    const double length = Length(current_.state);
    const double before = current_.previous / length;
    const double now = current_.time / length;
    const bool repeats = IsRepeating(states_[static_cast<std::size_t>(current_.state)].wrap);
    // A state that does not repeat, or an exit time of at least one full play, needs just a single
    // comparison: an exit time of 2.5 is reached after two and a half loops and stays reached.
    if (!repeats || transition.exitTime >= 1.0f) return now >= transition.exitTime;
    // Tested on each loop as the playhead passes the exit point.
    const double exitPoint = std::floor(now - transition.exitTime) + transition.exitTime;
    // With exit time 0.75, a step from 1.70 to 1.80 gives the exit point 1.75 and passes it. The
    // next step to 1.90 gives 1.75 again, now behind the start, so it does not count twice. A
    // playhead that began right on the point counts it in its first step.
    const bool passedStart = exitPoint > before || (current_.startedLastStep && exitPoint == before);
    return exitPoint >= 0.0 && passedStart && exitPoint <= now;
}

void AnimatorPlayback::Start(const RuntimeTransition& transition, AnimatorParameters& parameters) {
    // Uses up the triggers so that one SetTrigger causes one transition; bools and numbers stay as
    // they are.
    for (const RuntimeCondition& condition : transition.conditions) parameters.ClearTriggerAt(condition.parameter);
    // A relative duration is a fraction of the state being left: 0.25 of a 2 s state is 0.5 s. It
    // must be worked out before BlendTo, which may replace current_.
    const double duration = transition.hasFixedDuration ? transition.duration : transition.duration * Length(current_.state);
    BlendTo(transition.to, duration, transition.offset);
}

void AnimatorPlayback::BlendTo(int state, double durationSeconds, float normalizedOffset) {
    if (durationSeconds <= 0.0) {
        Play(state, normalizedOffset);
        return;
    }
    // Called during a fade, this drops the state that was coming in and starts a new fade from
    // current_.
    next_ = StartOf(state, normalizedOffset);
    inTransition_ = true;
    transitionElapsed_ = 0.0;
    transitionDuration_ = durationSeconds;
}

// Helpers

AnimatorPlayback::Playhead AnimatorPlayback::StartOf(int state, float normalizedTime) const {
    Playhead playhead;
    playhead.state = state;
    playhead.time = static_cast<double>(normalizedTime) * Length(state);
    // Equal times mean that nothing has been crossed yet, even when starting partway in.
    playhead.previous = playhead.time;
    return playhead;
}

float AnimatorPlayback::Length(int state) const {
    const AnimationClip* clip = states_[static_cast<std::size_t>(state)].clip.Get();
    // Always above 0, which the divisions in ExitTimeReached and Info need.
    return clip != nullptr && clip->length > 0.0f ? clip->length : kEmptyStateSeconds;
}

float AnimatorPlayback::SpeedMultiplier(const RuntimeState& state, const AnimatorParameters& parameters) const {
    return state.speedParameter >= 0 ? parameters.FloatAt(state.speedParameter) : 1.0f;
}

// Rises evenly from 0 to 1 over the transition and stays at 1 if a long step overshoots the end.
float AnimatorPlayback::NextWeight() const {
    if (transitionDuration_ <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(transitionElapsed_ / transitionDuration_, 0.0, 1.0));
}

AnimatorStateInfo AnimatorPlayback::Info(const Playhead& playhead, const AnimatorParameters& parameters) const {
    AnimatorStateInfo info;
    if (playhead.state < 0) return info;
    const RuntimeState& state = states_[static_cast<std::size_t>(playhead.state)];
    const float length = Length(playhead.state);
    info.name = state.name;
    info.shortNameHash = state.hash;
    // Not wrapped: 3 s into a 2 s loop gives 1.5, so the whole part counts finished loops and the
    // rest is the place in the current one.
    info.normalizedTime = static_cast<float>(playhead.time / length);
    info.length = length;
    info.speed = state.speed;
    info.speedMultiplier = SpeedMultiplier(state, parameters);
    info.loop = IsRepeating(state.wrap);
    return info;
}

} // namespace engine
