/*
 * Plays named clips on an object, blending those that run at the same time by weight. Each clip
 * has a state holding its time, weight and fade; the states are built from the clip lists on first
 * need, and playing, fading and stopping only change these states. Advance then moves the enabled
 * states on, writes the blended pose, stops what has finished and fires the clip events last.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/ClipTiming.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

// Playing

bool Animation::Play() {
    const AnimationClip* defaultClip = clip.Get();
    if (defaultClip == nullptr) {
        // The empty string is this warning's key in reported_, so a missing default clip is logged
        // once per component.
        if (reported_.insert("").second) Debug::LogWarning("Animation: Play on '" + gameObject()->name() + "' with no default clip");
        return false;
    }
    return Play(defaultClip->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = StateOrReport(name, "Play");
    if (state == nullptr) return false;
    // Every other state is stopped and rewound, whereas the chosen one keeps its time if it was
    // already running, so repeated Play calls do not restart it.
    for (const auto& other : states_) {
        if (other.get() != state) StopState(*other);
    }
    if (!state->enabled) state->fresh_ = true;
    state->enabled = true;
    state->weight = 1.0f;
    // Cancels a fade in progress; otherwise a state that was fading out would go on losing weight
    // after Play.
    state->fadeTarget_ = 1.0f;
    state->fadeSpeed_ = 0.0f;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // Also keeps the division below away from zero.
    if (fadeLength <= 0.0f) return Play(name);
    AnimationState* state = StateOrReport(name, "CrossFade");
    if (state == nullptr) return false;
    // Weight change per second: a fade of 0.25 s gives 4, so a full weight reaches 0 after a
    // quarter of a second.
    const float fadeSpeed = 1.0f / fadeLength;
    for (const auto& other : states_) {
        if (other.get() == state || !other->enabled) continue;
        other->fadeTarget_ = 0.0f;
        other->fadeSpeed_ = fadeSpeed;
    }
    // Only a stopped state starts from weight 0. One that is still fading out turns round from its
    // present weight, which avoids a jump in the pose.
    if (!state->enabled) {
        state->enabled = true;
        state->fresh_ = true;
        state->weight = 0.0f;
    }
    state->fadeTarget_ = 1.0f;
    state->fadeSpeed_ = fadeSpeed;
    return true;
}

void Animation::Stop() {
    for (const auto& state : states_) StopState(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name)) StopState(*state);
}

void Animation::Rewind() {
    for (const auto& state : states_) {
        // Enabled flags and weights stay as they are, so running clips go on from their start.
        state->time = 0.0f;
        state->fresh_ = true;
    }
}

void Animation::Sample() { WritePose(); }

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = Find(name);
    return state != nullptr && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled; });
}

// Clips

void Animation::AddClip(AnimationClip* newClip, std::string name) {
    if (newClip == nullptr) return;
    EnsureStates();
    // A state of the same name is destroyed and replaced, so pointers got earlier from GetState
    // for that name must not be used afterwards.
    std::erase_if(states_, [&name](const auto& state) { return state->name() == name; });
    states_.push_back(std::make_unique<AnimationState>(std::move(name), newClip));
}

void Animation::RemoveClip(std::string_view name) {
    // The states must exist before the removal, or building them later would bring the clip back.
    EnsureStates();
    std::erase_if(states_, [name](const auto& state) { return state->name() == name; });
}

AnimationClip* Animation::GetClip(std::string_view name) {
    EnsureStates();
    const AnimationState* state = Find(name);
    return state != nullptr ? state->clip() : nullptr;
}

int Animation::GetClipCount() {
    EnsureStates();
    return static_cast<int>(states_.size());
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    return Find(name);
}

// Stepping

void Animation::Advance(float deltaSeconds) {
    // An infinite or NaN step would otherwise stay in the state's time and spoil later steps.
    if (!std::isfinite(deltaSeconds)) return;
    EnsureStates();
    std::vector<FiredEvent> events;
    std::vector<AnimationState*> finished;
    for (const auto& state : states_) {
        if (state->enabled && StepState(*state, deltaSeconds, events)) finished.push_back(state.get());
    }
    // The pose comes before the stops because StopState clears weight and time, and a finished
    // clip would never show its last frame. Events come last because their handlers may play, add
    // or remove clips, which would disturb the loops over states_ or be undone by the stops.
    WritePose();
    for (AnimationState* state : finished) StopState(*state);
    FireEvents(events);
}

// Moves one state on and returns true when it should be stopped, leaving the stop itself to
// Advance.
bool Animation::StepState(AnimationState& state, float deltaSeconds, std::vector<FiredEvent>& events) {
    const AnimationClip* stateClip = state.clip();
    if (stateClip == nullptr) return true;
    const WrapMode wrap = WrapOf(state);
    const float previous = state.time;
    state.time += deltaSeconds * state.speed;
    const bool forward = state.speed >= 0.0f;
    // Only Once ends by itself. With length 2, a step from 1.95 to 2.05 is set back to exactly 2;
    // played backwards, the end is 0. For other wrap modes the time runs on and WritePose maps it
    // into the clip.
    const bool reachedEnd = wrap == WrapMode::Once && (forward ? state.time >= state.length() : state.time <= 0.0f);
    if (reachedEnd) state.time = forward ? state.length() : 0.0f;
    ClipTiming::CollectEvents(*stateClip, previous, state.time, wrap, state.fresh_, events);
    state.fresh_ = false;
    if (state.fadeSpeed_ > 0.0f) {
        // Fades follow the size of the step and not the clip's speed, so a slowed or reversed clip
        // still fades in the requested time.
        state.weight = Mathf::MoveTowards(state.weight, state.fadeTarget_, state.fadeSpeed_ * std::abs(deltaSeconds));
        if (state.weight == state.fadeTarget_) state.fadeSpeed_ = 0.0f;
    }
    const bool fadedOut = state.fadeTarget_ == 0.0f && state.weight <= 0.0f;
    return reachedEnd || fadedOut;
}

void Animation::WritePose() {
    float total = 0.0f;
    for (const auto& state : states_) total += state->enabled ? state->weight : 0.0f;
    // With no weight at all the objects keep the pose they have.
    if (total <= 0.0f) return;
    // Weights above 1 in sum (a fade into a clip already at full weight) share the pose.
    const float scale = total > 1.0f ? 1.0f / total : 1.0f;
    Transform& root = *transform();
    pose_.Begin();
    for (const auto& state : states_) {
        const AnimationClip* stateClip = state->clip();
        if (!state->enabled || stateClip == nullptr) continue;
        const float time = ClipTiming::SampleTime(state->time, stateClip->length, WrapOf(*state));
        pose_.Add(root, *stateClip, time, state->weight * scale, true);
    }
    pose_.Apply();
}

void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.time = 0.0f;
    state.weight = 0.0f;
    state.fadeSpeed_ = 0.0f;
    // Has to return to 1: a target of 0 together with weight 0 would make StepState report the
    // state as faded out as soon as it was enabled again.
    state.fadeTarget_ = 1.0f;
    state.fresh_ = true;
}

void Animation::OnPlayerEnabled() {
    EnsureStates();
    if (!playAutomatically || clip.Get() == nullptr) return;
    // Stopping first rewinds the default clip, which Play alone would let run on from its current
    // time.
    Stop();
    Play();
}

// Helpers

void Animation::EnsureStates() {
    if (statesMade_) return;
    // Set once for good, so later edits of the clip lists have no effect; clips then come and go
    // through AddClip and RemoveClip.
    statesMade_ = true;
    const auto add = [this](const AssetRef<AnimationClip>& ref) {
        AnimationClip* c = ref.Get();
        // The first clip of a name wins, which also keeps the default clip from being added twice
        // when the list already holds it.
        if (c != nullptr && Find(c->name()) == nullptr) states_.push_back(std::make_unique<AnimationState>(c->name(), c));
    };
    for (const AssetRef<AnimationClip>& ref : clips) add(ref);
    add(clip);
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name() == name) return state.get();
    }
    return nullptr;
}

AnimationState* Animation::StateOrReport(std::string_view name, const char* call) {
    EnsureStates();
    AnimationState* state = Find(name);
    // One warning per name for the whole component, whether Play or CrossFade asked for it.
    if (state == nullptr && reported_.insert(std::string(name)).second)
        Debug::LogWarning("Animation: " + std::string(call) + " on '" + gameObject()->name() + "': no clip named '" + std::string(name) + "'");
    return state;
}

WrapMode Animation::WrapOf(const AnimationState& state) const {
    // The state's own mode goes first, then the clip's, then the component's; if all are Default
    // the clip plays once.
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    const AnimationClip* stateClip = state.clip();
    if (stateClip != nullptr && stateClip->wrapMode != WrapMode::Default) return stateClip->wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

} // namespace engine
