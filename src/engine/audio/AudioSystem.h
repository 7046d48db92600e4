#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioListener;
class AudioMixer;
class AudioSource;

// The world's sound: once per frame, after LateUpdate, it moves every playing source on by the
// frame's real time (ending finished one-shots and clips), blends running mixer snapshots,
// works out each voice's gain and pan from the listener, and hands the voices to the backend.
// Headless by default (a NullAudioBackend); the window sets an SdlAudioBackend.
class AudioSystem final : public Subsystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The current world's audio system, made on first use; null without a world.
    [[nodiscard]] static AudioSystem* Current();
    // As Current, but never makes one.
    [[nodiscard]] static AudioSystem* Find();

    // Backend
    // Null goes back to a NullAudioBackend.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    [[nodiscard]] IAudioBackend& backend() const { return *backend_; }

    // Listener
    [[nodiscard]] float listenerVolume() const { return listenerVolume_; }
    // Clamped to 0..1.
    void SetListenerVolume(float volume);
    [[nodiscard]] bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    // The most recently enabled listener that is still enabled; null when there is none.
    [[nodiscard]] AudioListener* activeListener() const;

    // Gain
    // Everything that sets how loud the source is now: its volume (0 when muted), distance
    // attenuation mixed in by spatialBlend, its mixer groups and the listener volume. With no
    // listener, positional sounds are heard from the world origin.
    [[nodiscard]] float EffectiveGain(const AudioSource& source, float volumeScale = 1.0f) const;
    // -1 left .. 1 right, by the source's side of the listener and its spatialBlend; 0 with no listener.
    [[nodiscard]] float Pan(const AudioSource& source) const;

    void OnPhase(FramePhase phase) override;

    // Engine internals: sources and listeners register while enabled, mixers while blending.
    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(const AudioListener& listener);
    void TrackTransition(AudioMixer& mixer);

private:
    struct Transition {
        Ref<AudioMixer> mixer;
        std::int64_t startFrame = 0; // the frame it began in does not advance it
    };

    void Update(float realSeconds, std::int64_t frame);
    void AdvanceTransitions(float realSeconds, std::int64_t frame);
    void CollectVoices(AudioSource& source);
    [[nodiscard]] Vector3 ListenerPosition() const;

    std::unique_ptr<IAudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_; // in enable order
    std::vector<Transition> transitions_;
    std::vector<AudioVoice> voices_;            // this frame's, reused
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    bool warnedNoListener_ = false;
};

} // namespace engine
