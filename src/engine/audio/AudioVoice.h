#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioSampleData.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;

// One sound as the backends get it each frame: what to play, from where, and how loud.
struct AudioVoice {
    std::uint64_t id = 0;                           // one Play or PlayOneShot; never reused
    std::shared_ptr<const AudioSampleData> samples; // safe to read on the device thread
    Ref<AudioSource> source;                        // main thread only
    Ref<AudioClip> clip;                            // main thread only
    double positionSeconds = 0.0;                   // where the source's clock has the sound
    std::uint32_t seekCount = 0;                    // changes when the source jumps: backends resync
    float gain = 1.0f;   // volume × distance attenuation × mixer groups × listener volume
    float pan = 0.0f;    // -1 left .. 1 right
    float pitch = 1.0f;  // playback speed
    bool loop = false;
    bool paused = false;
    bool oneShot = false;
};

} // namespace engine
