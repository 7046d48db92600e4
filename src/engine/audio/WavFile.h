#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Reads and writes RIFF/WAVE files. Reads integer PCM of 8, 16, 24 and 32 bits and 32- or
// 64-bit float, plain or in the extensible layout; writes 16-bit PCM, which keeps the game's
// generated clips small.
class WavFile {
public:
    [[nodiscard]] static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
    // Null (and an error naming the clip logged) for malformed or unsupported data. A data chunk
    // cut short by the end of the file keeps the whole frames it has.
    [[nodiscard]] static std::unique_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name);

    [[nodiscard]] static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    // Writes through a temporary file in the same folder, so a failed write leaves any old file
    // as it was. False (and an error logged) when the file could not be written.
    static bool Write(const std::filesystem::path& file, const AudioClip& clip);
};

} // namespace engine
