#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double TwoPi = 6.283185307179586;
// Long enough for any music loop; longer settings are a mistake, not a sound.
constexpr float MaxSeconds = 120.0f;

double Wave(Waveform waveform, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Square: return cycle < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle: return 1.0 - 4.0 * std::fabs(cycle - 0.5);
    case Waveform::Saw: return 2.0 * cycle - 1.0;
    default: return std::sin(TwoPi * cycle);
    }
}

double Envelope(const ClipSynthSettings& s, double t) {
    const double attack = s.attackSeconds > 0.0f ? std::min(1.0, t / s.attackSeconds) : 1.0;
    const double untilEnd = s.durationSeconds - t;
    const double release = s.releaseSeconds > 0.0f ? std::clamp(untilEnd / s.releaseSeconds, 0.0, 1.0) : 1.0;
    const double afterAttack = std::max(0.0, t - s.attackSeconds);
    return attack * release * std::exp(-static_cast<double>(s.decayPerSecond) * afterAttack);
}

// xorshift32: noise must be the same on every run so generated files don't change.
double NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
}

} // namespace

std::vector<float> ClipSynth::Render(const ClipSynthSettings& s) {
    if (s.sampleRate <= 0 || !(s.durationSeconds > 0.0f)) return {};
    const double seconds = std::min(s.durationSeconds, MaxSeconds);
    const auto count = static_cast<std::size_t>(seconds * s.sampleRate);
    std::vector<float> out(count);
    std::uint32_t noiseState = s.seed != 0 ? s.seed : 1;
    double phase = 0.0;
    double filtered = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / s.sampleRate;
        const double frequency = s.startFrequency + (s.endFrequency - s.startFrequency) * (t / seconds);
        double value;
        if (s.waveform == Waveform::Noise) {
            // One-pole low-pass: lower cut-offs give the dull thud of an explosion.
            const double alpha = std::clamp(TwoPi * frequency / s.sampleRate, 0.0, 1.0);
            filtered += alpha * (NextNoise(noiseState) - filtered);
            // The filter takes energy away; this gives it back so volume means the same for every cut-off.
            value = alpha > 0.0 ? filtered * std::sqrt((2.0 - alpha) / alpha) / 1.7 : 0.0;
        } else {
            value = Wave(s.waveform, phase);
            phase += frequency / s.sampleRate;
        }
        out[i] = static_cast<float>(std::clamp(value * s.volume * Envelope(s, t), -1.0, 1.0));
    }
    return out;
}

void ClipSynth::MixInto(std::vector<float>& into, const std::vector<float>& add, float gain) {
    if (into.size() < add.size()) into.resize(add.size(), 0.0f);
    for (std::size_t i = 0; i < add.size(); ++i) into[i] = std::clamp(into[i] + add[i] * gain, -1.0f, 1.0f);
}

std::unique_ptr<AudioClip> ClipSynth::MakeClip(std::string name, const ClipSynthSettings& settings) {
    return AudioClip::Create(std::move(name), 1, settings.sampleRate, Render(settings));
}

} // namespace engine
