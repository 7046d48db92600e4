/*
 * Converts a state's time between seconds and passes of its clip: with a 2 s clip, a time of 3
 * reads as 1.5. Without a clip both directions give 0.
 */
#include "engine/anim/AnimationState.h"

#include <utility>

#include "engine/anim/AnimationClip.h"

namespace engine {

AnimationState::AnimationState(std::string name, AnimationClip* clip) : name_(std::move(name)), clip_(clip) {}

float AnimationState::length() const {
    const AnimationClip* c = clip_.Get();
    return c != nullptr ? c->length : 0.0f;
}

float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time / l : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) { time = normalizedTime * length(); }

} // namespace engine
