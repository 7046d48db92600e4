#pragma once
#include <string>

#include "engine/anim/WrapMode.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

// One clip of a legacy Animation and how it is playing. Game code may set its fields between
// frames (freeze it with speed 0 at a chosen time, say); the player reads them at its next step.
class AnimationState {
public:
    AnimationState(std::string name, AnimationClip* clip);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] AnimationClip* clip() const { return clip_.Get(); }
    // Seconds of one pass at speed 1; 0 once the clip is gone.
    [[nodiscard]] float length() const;
    [[nodiscard]] float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

    float time = 0.0f;   // seconds since the start, unwrapped (past the length while looping)
    float speed = 1.0f;  // negative plays backward
    float weight = 0.0f; // blend weight 0..1; fades move it
    bool enabled = false; // playing
    WrapMode wrapMode = WrapMode::Default; // Default: the Animation's own wrap mode

private:
    friend class Animation;
    std::string name_;
    Ref<AnimationClip> clip_;
    float fadeTarget_ = 1.0f;
    float fadeSpeed_ = 0.0f; // weight per second toward fadeTarget_; 0 means no fade
    bool fresh_ = true;      // not stepped since it started: an event at its start still fires
};

} // namespace engine
