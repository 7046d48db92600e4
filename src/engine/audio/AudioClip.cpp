#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"
#include "engine/data/ContentFolder.h"

namespace engine {
namespace {

constexpr std::array<const char*, 2> ClipExtensions{".wav", ".ogg"};

bool HasClipExtension(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return std::any_of(ClipExtensions.begin(), ClipExtensions.end(), [&](const char* e) { return extension == e; });
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> interleaved) {
    if (channels < 1 || channels > MaxChannels || frequency < 1 || frequency > MaxFrequency) {
        Debug::LogError("AudioClip: '" + name + "' has " + std::to_string(channels) + " channels at " +
                        std::to_string(frequency) + " Hz; 1.." + std::to_string(MaxChannels) + " channels and 1.." +
                        std::to_string(MaxFrequency) + " Hz are playable");
        return nullptr;
    }
    if (interleaved.size() % static_cast<std::size_t>(channels) != 0) {
        Debug::LogError("AudioClip: '" + name + "' has " + std::to_string(interleaved.size()) +
                        " samples, not a whole number of " + std::to_string(channels) + "-channel frames");
        return nullptr;
    }
    // A non-finite sample would turn the whole mix into noise or silence.
    for (float& s : interleaved) {
        if (!std::isfinite(s)) s = 0.0f;
    }
    auto data = std::make_shared<AudioSampleData>();
    data->frequency = frequency;
    data->channels = channels;
    data->samples = std::move(interleaved);
    std::unique_ptr<AudioClip> clip(new AudioClip(std::move(data)));
    clip->SetName(std::move(name));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::CreatePcm16(std::string name, int channels, int frequency,
                                                  std::span<const std::int16_t> interleaved) {
    std::vector<float> samples(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), samples.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return Create(std::move(name), channels, frequency, std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
    const auto bytes = ReadBytes(file);
    if (!bytes) {
        Debug::LogError("AudioClip: cannot read '" + file.string() + "'");
        return nullptr;
    }
    auto clip = LoadFromMemory(*bytes, file.stem().string());
    if (!clip) Debug::LogError("AudioClip: '" + file.string() + "' is not a playable WAV or Ogg Vorbis file");
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    if (WavFile::LooksLikeWav(bytes)) return WavFile::Decode(bytes, std::move(name));
    if (VorbisDecoder::LooksLikeOgg(bytes)) return VorbisDecoder::Decode(bytes, std::move(name));
    Debug::LogError("AudioClip: '" + name + "' is neither WAV nor Ogg data");
    return nullptr;
}

AssetProvider AudioClip::FileProvider(std::filesystem::path contentRoot) {
    return [root = std::move(contentRoot)](std::string_view path) -> std::unique_ptr<Asset> {
        if (!ContentFolder::RefusalOf(path).empty()) {
            Debug::LogWarning("AudioClip: resource path '" + std::string(path) + "' leaves the content folder; refused");
            return nullptr;
        }
        const std::filesystem::path base = root / std::filesystem::path(path);
        std::error_code ec;
        if (HasClipExtension(base) && std::filesystem::is_regular_file(base, ec)) return LoadFromFile(base);
        for (const char* extension : ClipExtensions) {
            std::filesystem::path candidate = base;
            candidate += extension;
            if (!std::filesystem::is_regular_file(candidate, ec)) continue;
            std::unique_ptr<AudioClip> clip = LoadFromFile(candidate);
            if (clip) clip->SetName(base.filename().string());
            return clip;
        }
        return nullptr;
    };
}

std::vector<std::int16_t> AudioClip::GetPcm16() const {
    std::vector<std::int16_t> out(data_->samples.size());
    std::transform(data_->samples.begin(), data_->samples.end(), out.begin(), [](float s) {
        // The same scale as CreatePcm16, so 16-bit samples come back unchanged.
        const float scaled = std::nearbyint(std::clamp(s, -1.0f, 1.0f) * 32768.0f);
        return static_cast<std::int16_t>(std::min(scaled, 32767.0f));
    });
    return out;
}

} // namespace engine
