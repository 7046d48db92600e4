#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSampleData.h"
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"

namespace engine {

// A sound: mono or multi-channel samples at a sample rate. Made from samples (synthesised
// sounds), or read from a WAV or Ogg Vorbis file, directly or by resource path.
class AudioClip final : public Asset {
public:
    static constexpr int MaxChannels = 8;
    static constexpr int MaxFrequency = 384000;

    // Creation: null (and an error logged) when channels or frequency are out of range or the
    // sample count is not a whole number of frames.
    [[nodiscard]] static std::unique_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                                           std::vector<float> interleaved);
    [[nodiscard]] static std::unique_ptr<AudioClip> CreatePcm16(std::string name, int channels, int frequency,
                                                                std::span<const std::int16_t> interleaved);

    // Larger than any clip we make many times over; a file beyond it is refused unread.
    static constexpr std::uintmax_t maxFileBytes = 64u << 20;
    // The length of the silence that stands in for a clip that cannot be read.
    static constexpr float silenceSeconds = 0.1f;

    // Loading: the format is told by the first bytes (RIFF/WAVE or OggS). Null (and an error
    // naming the file logged) when the file is missing, unreadable, larger than maxFileBytes or
    // malformed.
    [[nodiscard]] static std::unique_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);
    [[nodiscard]] static std::unique_ptr<AudioClip> LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name);
    // A short silence named `name`.
    [[nodiscard]] static std::unique_ptr<AudioClip> Silence(std::string name);
    // A resource provider: "Audio/Shot" is read from <contentRoot>/Audio/Shot.wav (or .ogg). Paths
    // that leave the folder (absolute, "..", a link out of it) are refused. A clip that is there
    // but cannot be played (damaged, refused) is logged as an error naming the file and plays as
    // silence, as a broken image shows magenta: one sound must not stop the game from starting.
    [[nodiscard]] static AssetProvider FileProvider(std::filesystem::path contentRoot);

    [[nodiscard]] const char* AssetType() const override { return "AudioClip"; }

    // Queries
    [[nodiscard]] int frequency() const { return data_->frequency; }
    [[nodiscard]] int channels() const { return data_->channels; }
    // Frames per channel.
    [[nodiscard]] int samples() const { return data_->frames(); }
    // Seconds.
    [[nodiscard]] float length() const { return static_cast<float>(data_->lengthSeconds()); }
    // Interleaved samples, -1..1.
    [[nodiscard]] const std::vector<float>& data() const { return data_->samples; }
    // Interleaved 16-bit samples, clamped.
    [[nodiscard]] std::vector<std::int16_t> GetPcm16() const;
    [[nodiscard]] const std::shared_ptr<const AudioSampleData>& sampleData() const { return data_; }

private:
    explicit AudioClip(std::shared_ptr<const AudioSampleData> data) : data_(std::move(data)) {}

    std::shared_ptr<const AudioSampleData> data_; // never null
};

} // namespace engine
