/*
 * Compiles the stb_vorbis library here and uses it to turn a complete Ogg Vorbis file in memory
 * into a 16-bit clip. Decode checks the size, lets the library allocate the samples, hands them to
 * AudioClip and then frees them.
 */
#include "engine/audio/VorbisDecoder.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

// stb_vorbis is a single-file C library: this file compiles its implementation, with the
// library's own warnings silenced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

// Tests only the Ogg container's mark, which other codecs share; whether the stream is Vorbis
// shows in Decode.
bool VorbisDecoder::LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::unique_ptr<AudioClip> VorbisDecoder::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    // The library takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Debug::LogError("VorbisDecoder: '" + name + "' is too large to decode");
        return nullptr;
    }
    int channels = 0;
    int frequency = 0;
    short* output = nullptr;
    // Returns frames per channel, negative on failure; output comes from malloc and is ours to
    // free.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency, &output);
    if (frames < 0 || output == nullptr) {
        std::free(output);
        Debug::LogError("VorbisDecoder: '" + name + "' is not a readable Ogg Vorbis stream");
        return nullptr;
    }
    // Counts single samples: 1000 stereo frames make 2000. The span only points into output, so
    // nothing may read it after the free.
    const std::span<const std::int16_t> pcm(output, static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    std::unique_ptr<AudioClip> clip = AudioClip::CreatePcm16(std::move(name), channels, frequency, pcm);
    std::free(output);
    return clip;
}

} // namespace engine
