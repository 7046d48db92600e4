#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// How a positional sound fades with its distance from the listener.
enum class AudioRolloffMode {
    Logarithmic, // full up to minDistance, then minDistance / distance, held beyond maxDistance
    Linear,      // full up to minDistance, falling in a straight line to silence at maxDistance
    Custom,      // customRolloffCurve at distance / maxDistance
};

// Plays clips from its object's position. Playback runs on real time (the time scale does not
// slow it; pitch does) and is advanced by the world's AudioSystem once per frame.
class AudioSource final : public Component {
public:
    // Settings
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup; // null: straight to the listener
    bool playOnAwake = true;                    // plays `clip` each time the source is enabled
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;                        // 0..1
    float pitch = 1.0f;                         // playback speed; 0 (or less) holds the sound
    float spatialBlend = 0.0f;                  // 0 flat, 1 fully positional
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;                   // units
    float maxDistance = 500.0f;                 // units
    AnimationCurve customRolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    ENGINE_FIELDS(AudioSource, clip, outputAudioMixerGroup, playOnAwake, loop, mute, volume, pitch, spatialBlend,
                  rolloffMode, minDistance, maxDistance, customRolloffCurve)

    [[nodiscard]] const char* TypeName() const override { return "AudioSource"; }

    // Playback
    // Starts `clip` from the start (or from a time set while stopped), replacing what it played.
    // A disabled source does not play (warning logged); no clip, nothing happens.
    void Play();
    // Plays `oneShot` once on top of whatever plays, at volume × volumeScale; it ends by itself.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot sounds and the source is not paused.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const { return paused_; }
    // Position in the clip, seconds. Set while stopped, it is where the next Play starts.
    [[nodiscard]] float time() const;
    void SetTime(float seconds);

    // Loudness 0..1 at `distance` units from the listener by the rolloff settings, before
    // spatialBlend mixes it with the flat sound.
    [[nodiscard]] float DistanceAttenuation(float distance) const;

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        std::uint64_t id = 0;                         // never reused
        Ref<AudioClip> clip;
        std::shared_ptr<const AudioSampleData> samples;
        double position = 0.0;                        // seconds into the clip
        float volumeScale = 1.0f;
        std::uint32_t seekCount = 0;                  // changes on every jump of position
        std::int64_t startFrame = 0;                  // the frame it began in does not advance it
    };

    [[nodiscard]] static Voice NewVoice(AudioClip& clip, float volumeScale, double position);
    // Moves playback on by real seconds; called by the AudioSystem once per frame.
    void Advance(double seconds, std::int64_t frame);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    double startTime_ = 0.0; // seconds: where the next Play starts
    bool paused_ = false;
};

} // namespace engine
