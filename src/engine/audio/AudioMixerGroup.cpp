/*
 * Asks the owning mixer for volume and gain on each call, so the group itself holds only its index
 * and links, and answers neutrally (0 dB, gain 1) without a mixer.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, Ref<AudioMixer> mixer, Ref<AudioMixerGroup> parent, int index)
    : mixer_(mixer), parent_(parent), index_(index) {
    SetName(std::move(name));
}

float AudioMixerGroup::volume() const {
    const AudioMixer* mixer = mixer_.Get();
    return mixer != nullptr ? mixer->GroupVolume(*this) : 0.0f;
}

float AudioMixerGroup::Gain() const {
    const AudioMixer* mixer = mixer_.Get();
    return mixer != nullptr ? mixer->GroupGain(*this) : 1.0f;
}

} // namespace engine
