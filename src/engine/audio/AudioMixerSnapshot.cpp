/*
 * Holds one dB value per group, found by the group's index, and leaves the blending to the mixer,
 * to which it passes itself as the target.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Log.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(std::string name, Ref<AudioMixer> mixer, std::vector<float> volumes)
    : mixer_(mixer), volumes_(std::move(volumes)) {
    SetName(std::move(name));
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (AudioMixer* mixer = mixer_.Get()) mixer->TransitionToSnapshot(*this, seconds);
}

bool AudioMixerSnapshot::SetVolume(const AudioMixerGroup& group, float decibels) {
    AudioMixer* mixer = mixer_.Get();
    // The index test keeps the write below inside volumes_. It relies on the mixer test before it,
    // since an index means something only within its own mixer.
    if (mixer == nullptr || group.audioMixer() != mixer || group.index() >= static_cast<int>(volumes_.size())) {
        Debug::LogError("AudioMixerSnapshot: '" + name() + "' has no group '" + group.name() + "'");
        return false;
    }
    if (!std::isfinite(decibels)) {
        Debug::LogError("AudioMixerSnapshot: '" + name() + "' refuses a non-finite volume for '" + group.name() + "'");
        return false;
    }
    volumes_[static_cast<std::size_t>(group.index())] = AudioMixer::ClampDecibels(decibels);
    // Must follow the write: when this snapshot is in effect and no blend runs, the mixer copies
    // the whole array right here.
    mixer->OnSnapshotEdited(*this);
    return true;
}

float AudioMixerSnapshot::Volume(const AudioMixerGroup& group) const {
    if (group.audioMixer() != mixer_.Get() || group.index() >= static_cast<int>(volumes_.size())) return 0.0f;
    return volumes_[static_cast<std::size_t>(group.index())];
}

} // namespace engine
