#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

// The mixing desk sources play into: a tree of groups under Master, parameters exposed by
// name (each drives one group's volume in dB, e.g. "volumeMaster"), and snapshots of group
// volumes it blends between.
class AudioMixer final : public Asset {
public:
    static constexpr float MinDecibels = -80.0f; // and below: silent
    static constexpr float MaxDecibels = 20.0f;

    explicit AudioMixer(std::string name = "AudioMixer");
    ~AudioMixer() override;

    [[nodiscard]] const char* AssetType() const override { return "AudioMixer"; }

    // Groups
    [[nodiscard]] AudioMixerGroup* master() const { return groups_.front().get(); }
    // A new group under `parent` (Master when null). Null (logged) when the parent belongs to
    // another mixer or the name is taken.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposed parameters
    // Lets scripts drive the group's volume under `name`. False (logged) when the name is taken
    // or the group belongs to another mixer.
    bool ExposeParameter(std::string name, const AudioMixerGroup& group);
    // Sets the parameter in dB (clamped to -80..20); from then on snapshots no longer move that
    // group until ClearFloat. False for an unknown name or a non-finite value (logged).
    bool SetFloat(std::string_view name, float decibels);
    // The parameter's value in effect, dB; empty for an unknown name.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;
    // Hands the group back to the snapshots. False for an unknown name.
    bool ClearFloat(std::string_view name);

    // Snapshots
    // A new snapshot holding the current snapshot volumes. The first one added is in effect.
    // Null (logged) when the name is taken.
    AudioMixerSnapshot* AddSnapshot(std::string name);
    [[nodiscard]] AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    // The snapshot in effect, or being blended to; null before any was added.
    [[nodiscard]] AudioMixerSnapshot* currentSnapshot() const { return current_.Get(); }
    // See AudioMixerSnapshot::TransitionTo. Without a running world the blend completes at once.
    void TransitionToSnapshot(AudioMixerSnapshot& snapshot, float seconds);
    [[nodiscard]] bool isTransitioning() const { return transitionSeconds_ > 0.0f; }
    // Moves a running blend on by real seconds; the audio system calls it every frame.
    void Advance(float seconds);

    // Volumes
    // dB in effect for the group: an exposed parameter's value, else the snapshot blend.
    [[nodiscard]] float GroupVolume(const AudioMixerGroup& group) const;
    // Linear gain of the group and its ancestors.
    [[nodiscard]] float GroupGain(const AudioMixerGroup& group) const;

    // -80 dB and below give 0; +20 dB gives 10.
    [[nodiscard]] static float DecibelsToGain(float decibels);
    [[nodiscard]] static float GainToDecibels(float gain);
    [[nodiscard]] static float ClampDecibels(float decibels);

private:
    friend class AudioMixerSnapshot;
    struct Parameter {
        std::string name;
        int group = 0;
    };

    [[nodiscard]] bool Owns(const AudioMixerGroup& group) const;
    [[nodiscard]] const Parameter* FindParameter(std::string_view name) const;
    void OnSnapshotEdited(const AudioMixerSnapshot& snapshot);
    void FinishTransition();

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<Parameter> parameters_;
    std::vector<float> blendVolumes_;                 // dB by group: where the snapshots have them now
    std::vector<std::optional<float>> scriptVolumes_; // dB by group, set through exposed parameters
    std::vector<float> transitionFrom_;               // dB by group when the running blend began
    Ref<AudioMixerSnapshot> current_;
    float transitionSeconds_ = 0.0f;                  // length of the running blend; 0 = none
    double transitionElapsed_ = 0.0;                 // seconds; double so 60 frame steps add up to 1 s
};

} // namespace engine
