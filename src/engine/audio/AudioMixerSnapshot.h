#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;
class AudioMixerGroup;

// A stored set of group volumes of one mixer that the mixer can blend to.
class AudioMixerSnapshot final : public Object {
public:
    [[nodiscard]] AudioMixer* audioMixer() const { return mixer_.Get(); }

    // Blends every group of the mixer from its current volume to this snapshot's, linearly in
    // dB, over `seconds` of real time (0 or less: at once). Real time, so a blend begun just
    // before the game pauses (time scale 0) or slows down still ends on time.
    void TransitionTo(float seconds);

    // The group's volume in this snapshot (dB, clamped to -80..20). False (logged) for a group
    // of another mixer or a non-finite value. Editing the snapshot in effect changes the sound
    // at once.
    bool SetVolume(const AudioMixerGroup& group, float decibels);
    // 0 for a group of another mixer.
    [[nodiscard]] float Volume(const AudioMixerGroup& group) const;

private:
    friend class AudioMixer;
    AudioMixerSnapshot(std::string name, Ref<AudioMixer> mixer, std::vector<float> volumes);

    Ref<AudioMixer> mixer_;
    std::vector<float> volumes_; // dB by group index
};

} // namespace engine
