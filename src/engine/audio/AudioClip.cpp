/*
 * Builds clips from samples, from WAV or Ogg Vorbis bytes, or by resource path. Float samples,
 * 16-bit samples and silence pass through Create, which checks the format before the samples
 * become shared const data. Loading runs from FileProvider through LoadFromFile to LoadFromMemory,
 * which picks a decoder. Failures travel back as null as far as the provider, which swaps a found
 * but unplayable file for silence; a refused path or one that matches no file stays null.
 */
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

// The comparison is case-sensitive, so "Shot.WAV" counts as having no clip extension and gets one
// appended in the search.
bool HasClipExtension(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return std::any_of(ClipExtensions.begin(), ClipExtensions.end(), [&](const char* e) { return extension == e; });
}

constexpr int silenceFrequency = 22050;

} // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> interleaved) {
    // Has to precede the modulo below, which needs at least one channel to divide by.
    if (channels < 1 || channels > MaxChannels || frequency < 1 || frequency > MaxFrequency) {
        Debug::LogError("AudioClip: '" + name + "' has " + std::to_string(channels) + " channels at " +
                        std::to_string(frequency) + " Hz; 1.." + std::to_string(MaxChannels) + " channels and 1.." +
                        std::to_string(MaxFrequency) + " Hz are playable");
        return nullptr;
    }
    // Seven samples in two channels leave 7 % 2 = 1 and are refused. An empty vector passes and
    // makes a clip without frames.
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
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1.
    std::vector<float> samples(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), samples.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return Create(std::move(name), channels, frequency, std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
    const FileRead read = ReadWholeFileOrError(file, maxFileBytes);
    if (!read.ok()) {
        Debug::LogError("AudioClip: cannot read '" + file.string() + "': " + read.error);
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes(read.bytes.begin(), read.bytes.end());
    auto clip = LoadFromMemory(bytes, file.stem().string());
    // Logged here as well because LoadFromMemory knows only the clip name and not the path.
    if (!clip) Debug::LogError("AudioClip: '" + file.string() + "' is not a playable WAV or Ogg Vorbis file");
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    // The content decides and the file extension plays no part, so Ogg data in a file named .wav
    // still goes to the Vorbis decoder.
    if (WavFile::LooksLikeWav(bytes)) return WavFile::Decode(bytes, std::move(name));
    if (VorbisDecoder::LooksLikeOgg(bytes)) return VorbisDecoder::Decode(bytes, std::move(name));
    Debug::LogError("AudioClip: '" + name + "' is neither WAV nor Ogg data");
    return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::Silence(std::string name) {
    // 0.1 seconds at 22050 Hz come to 2205 frames.
    const auto frames = static_cast<std::size_t>(silenceSeconds * silenceFrequency);
    return Create(std::move(name), 1, silenceFrequency, std::vector<float>(frames, 0.0f));
}

AssetProvider AudioClip::FileProvider(std::filesystem::path contentRoot) {
    return [root = std::move(contentRoot)](std::string_view path) -> std::unique_ptr<Asset> {
        // This check sees only the path text and runs before the disk is touched; ResolveIn below
        // judges the chosen file together with the root.
        if (!ContentFolder::RefusalOf(path).empty()) {
            Debug::LogWarning("AudioClip: resource path '" + std::string(path) + "' leaves the content folder; refused");
            return nullptr;
        }
        // The file of the path: itself when it names one, else the first of the extensions.
        std::string name;
        std::error_code ec;
        // The error_code overload keeps exists from throwing on a file system error, which then
        // counts as not found.
        if (HasClipExtension(std::filesystem::path(path)) && std::filesystem::exists(root / path, ec)) name = path;
        // The order of ClipExtensions decides, so Shot.wav wins when Shot.ogg lies beside it.
        for (const char* extension : ClipExtensions) {
            if (name.empty() && std::filesystem::exists(root / (std::string(path) + extension), ec)) name = std::string(path) + extension;
        }
        if (name.empty()) return nullptr;
        const std::filesystem::path named(path);
        // "Audio/Shot.wav" is named "Shot", but "Audio/Shot.v2", found as Shot.v2.wav, keeps
        // "Shot.v2", since stem() would cut the ".v2".
        const std::string clipName = (name == path ? named.stem() : named.filename()).string();
        std::string whyNot;
        const std::filesystem::path file = ContentFolder::ResolveIn(root, name, &whyNot);
        std::unique_ptr<AudioClip> clip;
        if (file.empty()) Debug::LogError("AudioClip: " + (root / name).string() + ": " + whyNot);
        else clip = LoadFromFile(file);
        if (!clip) {
            Debug::LogError("AudioClip: " + (root / name).string() + " plays as silence");
            clip = Silence(clipName);
        }
        // LoadFromFile named the clip after the resolved file; this puts the name from the
        // requested path in its place.
        clip->SetName(clipName);
        return clip;
    };
}

std::vector<std::int16_t> AudioClip::GetPcm16() const {
    std::vector<std::int16_t> out(data_->samples.size());
    std::transform(data_->samples.begin(), data_->samples.end(), out.begin(), [](float s) {
        // The same scale as CreatePcm16, so 16-bit samples come back unchanged.
        const float scaled = std::nearbyint(std::clamp(s, -1.0f, 1.0f) * 32768.0f);
        // A sample of 1.0 scales to 32768, one more than the type holds. The low end needs no such
        // limit, as -1.0 gives -32768, which fits.
        return static_cast<std::int16_t>(std::min(scaled, 32767.0f));
    });
    return out;
}

} // namespace engine
