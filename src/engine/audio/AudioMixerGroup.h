#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;

// A bus of a mixer that sources play into. Groups form a tree under the mixer's Master; a
// group's volume (in dB, set by the snapshots or an exposed parameter) applies to everything
// below it.
class AudioMixerGroup final : public Object {
public:
    [[nodiscard]] AudioMixer* audioMixer() const { return mixer_.Get(); }
    // Null for Master.
    [[nodiscard]] AudioMixerGroup* parent() const { return parent_.Get(); }
    // Position in the mixer's group list; Master is 0.
    [[nodiscard]] int index() const { return index_; }

    // dB in effect now: a value set through an exposed parameter, else the snapshot blend.
    // 0 once the mixer is gone.
    [[nodiscard]] float volume() const;
    // Linear gain of this group and all its ancestors, 0..10; 1 once the mixer is gone.
    [[nodiscard]] float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, Ref<AudioMixer> mixer, Ref<AudioMixerGroup> parent, int index);

    Ref<AudioMixer> mixer_;
    Ref<AudioMixerGroup> parent_;
    int index_ = 0;
};

} // namespace engine
