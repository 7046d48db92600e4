#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationDriver.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseMixer.h"
#include "engine/anim/WrapMode.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"

namespace engine {

// The legacy player: clips by name, played and crossfaded directly without a state machine,
// each with its own AnimationState (time, speed, weight). Clip events fire as with the animator.
// With playAutomatically the default clip plays from its start whenever the component is
// enabled (its object shown). Play does not rewind a clip that is already playing; Stop does.
class Animation final : public AnimationDriver {
public:
    // Data
    AssetRef<AnimationClip> clip; // the default clip
    std::vector<AssetRef<AnimationClip>> clips;
    bool playAutomatically = true;
    // For clips whose own wrap mode is Default; Default here means Once.
    WrapMode wrapMode = WrapMode::Default;
    ENGINE_COMPONENT(Animation, clip, clips, playAutomatically, wrapMode, updateMode)

    // Playing. Each returns false (and logs once per name) when there is no such clip.
    bool Play();
    // Stops every other clip; this one plays at full weight from where it is.
    bool Play(std::string_view name);
    // Fades this clip in and every other one out over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops and rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    // Writes the pose of the playing clips at their current times, without moving them.
    void Sample();
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    [[nodiscard]] bool isPlaying() const;

    // Clips. A clip added under a name in use replaces the one there.
    void AddClip(AnimationClip* newClip, std::string name);
    void RemoveClip(std::string_view name);
    [[nodiscard]] AnimationClip* GetClip(std::string_view name);
    [[nodiscard]] int GetClipCount();
    // The state of a clip, for this call only; null when there is none.
    [[nodiscard]] AnimationState* GetState(std::string_view name);
    [[nodiscard]] AnimationState* operator[](std::string_view name) { return GetState(name); }

    void Advance(float deltaSeconds) override;

protected:
    void OnPlayerEnabled() override;

private:
    void EnsureStates();
    [[nodiscard]] AnimationState* Find(std::string_view name) const;
    [[nodiscard]] AnimationState* StateOrReport(std::string_view name, const char* call);
    [[nodiscard]] WrapMode WrapOf(const AnimationState& state) const;
    // Moves one state; true when it reached its end (Once) or faded out, to stop after the pose.
    bool StepState(AnimationState& state, float deltaSeconds, std::vector<FiredEvent>& events);
    void WritePose();
    static void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> states_;
    bool statesMade_ = false;
    PoseMixer pose_;
    std::set<std::string, std::less<>> reported_; // clip names already reported missing
};

} // namespace engine
