#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One synthesised voice: a waveform swept from one pitch to another under a simple envelope.
struct ClipSynthSettings {
    Waveform waveform = Waveform::Sine;
    float startFrequency = 440.0f; // Hz; for Noise, the cut-off of its low-pass filter
    float endFrequency = 440.0f;   // Hz at the end, swept linearly
    float durationSeconds = 0.2f;
    float attackSeconds = 0.005f;  // linear fade-in
    float releaseSeconds = 0.05f;  // linear fade-out at the end; 0 for clips that loop
    float decayPerSecond = 0.0f;   // exponential fall after the attack; 0 holds the level
    float volume = 0.8f;           // peak, 0..1
    int sampleRate = 22050;
    std::uint32_t seed = 1;        // Noise: the same seed gives the same clip
};

// Makes the game's sounds from numbers: noise bursts for shots and explosions, tones for
// interface ticks, steady waves for engine and music loops. Mono, deterministic.
class ClipSynth {
public:
    [[nodiscard]] static std::vector<float> Render(const ClipSynthSettings& settings);
    // Adds `add` × gain into `into` (which grows to fit), clamped to -1..1.
    static void MixInto(std::vector<float>& into, const std::vector<float>& add, float gain = 1.0f);
    // Null (logged) when the settings give no playable clip.
    [[nodiscard]] static std::unique_ptr<AudioClip> MakeClip(std::string name, const ClipSynthSettings& settings);
};

} // namespace engine
