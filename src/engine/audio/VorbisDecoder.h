#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;

// Decodes whole Ogg Vorbis files into clips. SDL2_mixer only decodes into the format of an
// opened output device, which headless runs never have, so the decoder is Debian's stb_vorbis.
class VorbisDecoder {
public:
    [[nodiscard]] static bool LooksLikeOgg(std::span<const std::uint8_t> bytes);
    // Null (and an error naming the clip logged) when the data is not a readable Vorbis stream.
    [[nodiscard]] static std::unique_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name);
};

} // namespace engine
