/*
 * Reads RIFF/WAVE bytes into clips and writes clips back as 16-bit PCM. Decode walks the chunks,
 * keeps the format and the sample bytes, checks that the two fit together and only then converts
 * the samples to floats. Encode builds a whole file in memory, and Write puts it on disk through a
 * temporary file. The small read helpers check no bounds, so their callers must do so first.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::size_t ChunkHeaderSize = 8;

// WAV numbers are little-endian: the bytes 44 AC 00 00 read as 44100. Each byte is widened before
// its shift, because shifting a promoted int by 24 could reach the sign bit.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool IsTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

std::optional<Format> ParseFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) return std::nullopt;
    Format f;
    f.code = ReadU16(chunk, 0);
    f.channels = ReadU16(chunk, 2);
    // Capped so that a huge rate does not turn negative as an int.
    f.frequency = static_cast<int>(std::min<std::uint32_t>(ReadU32(chunk, 4), 0x7FFFFFFF));
    f.blockAlign = ReadU16(chunk, 12);
    f.bits = ReadU16(chunk, 14);
    // The extensible layout names the real format in the first two bytes of its sub-format id.
    if (f.code == FormatExtensible && chunk.size() >= 26) f.code = ReadU16(chunk, 24);
    return f;
}

// DecodeSample picks its branch mostly by bit count, so this check must pass first; it leaves
// 64-bit floats as the only case for the default branch there.
bool IsSupported(const Format& f) {
    if (f.code == FormatPcm) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if (f.code == FormatFloat) return f.bits == 32 || f.bits == 64;
    return false;
}

float DecodeSample(const Format& f, const std::uint8_t* p) {
    switch (f.bits) {
    // Eight-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
    case 24: {
        // The three bytes go to the top of the word so that the sign bit lands in place. Bytes 00
        // 00 C0 become -1073741824, then -4194304 after the division by 256, and finally -0.5.
        const std::int32_t v = static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 8) |
                                                         (static_cast<std::uint32_t>(p[1]) << 16) |
                                                         (static_cast<std::uint32_t>(p[2]) << 24));
        return static_cast<float>(v / 256) / 8388608.0f;
    }
    case 32: {
        const std::uint32_t raw = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                  (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        if (f.code == FormatFloat) {
            float value;
            // The bits already are a float, so they are copied, not converted; values beyond -1..1
            // pass through here unchanged.
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(raw)) / 2147483648.0);
    }
    default: {
        std::uint64_t raw = 0;
        for (int i = 7; i >= 0; --i) raw = (raw << 8) | p[i];
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return static_cast<float>(value);
    }
    }
}

std::vector<float> DecodeSamples(const Format& f, std::span<const std::uint8_t> data) {
    const std::size_t bytesPerSample = static_cast<std::size_t>(f.bits / 8);
    // A partial block at the end is dropped: 10 bytes in blocks of 4 give 2 frames. Decode has
    // ruled out a blockAlign of 0 by now.
    const std::size_t frames = data.size() / static_cast<std::size_t>(f.blockAlign);
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(f.channels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::uint8_t* p = data.data() + frame * static_cast<std::size_t>(f.blockAlign);
        for (int c = 0; c < f.channels; ++c) samples.push_back(DecodeSample(f, p + static_cast<std::size_t>(c) * bytesPerSample));
    }
    return samples;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Returns null so that Decode can log and leave in one statement; name must not have been moved
// from yet.
std::unique_ptr<AudioClip> Fail(const std::string& name, const std::string& why) {
    Debug::LogError("WavFile: '" + name + "': " + why);
    return nullptr;
}

} // namespace

bool WavFile::LooksLikeWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && IsTag(bytes, 0, "RIFF") && IsTag(bytes, 8, "WAVE");
}

std::unique_ptr<AudioClip> WavFile::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    if (!LooksLikeWav(bytes)) return Fail(name, "no RIFF/WAVE header");
    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = 12;
    // Stops at the first data chunk, so the format chunk has to come before it. Unknown chunks are
    // stepped over.
    while (at + ChunkHeaderSize <= bytes.size() && !data) {
        const std::size_t declared = ReadU32(bytes, at + 4);
        const std::size_t body = at + ChunkHeaderSize;
        // A declared size beyond the end of the file is cut to the bytes present, so a truncated
        // file still yields the samples it has.
        const std::size_t size = std::min(declared, bytes.size() - body);
        const auto chunk = bytes.subspan(body, size);
        if (IsTag(bytes, at, "fmt ")) format = ParseFormat(chunk);
        if (IsTag(bytes, at, "data")) data = chunk;
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    if (!format) return Fail(name, "no readable 'fmt ' chunk before the samples");
    if (!data) return Fail(name, "no 'data' chunk");
    if (!IsSupported(*format)) {
        return Fail(name, "format " + std::to_string(format->code) + " with " + std::to_string(format->bits) +
                              "-bit samples is not supported");
    }
    // Blocks must be tightly packed: 16-bit stereo needs 4 bytes. This also keeps DecodeSamples
    // from dividing by zero or reading past a block.
    if (format->channels < 1 || format->channels > AudioClip::MaxChannels ||
        format->blockAlign != format->channels * format->bits / 8) {
        return Fail(name, std::to_string(format->channels) + " channels in blocks of " +
                              std::to_string(format->blockAlign) + " bytes do not fit");
    }
    return AudioClip::Create(std::move(name), format->channels, format->frequency, DecodeSamples(*format, *data));
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const std::vector<std::int16_t> pcm = clip.GetPcm16();
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto frequency = static_cast<std::uint32_t>(clip.frequency());
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36. One second of mono at 22050 Hz has 44100 data bytes, so
    // 44136 is written.
    PutU32(out, 36 + dataBytes + (dataBytes & 1u));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FormatPcm);
    PutU16(out, channels);
    PutU32(out, frequency);
    // Bytes per second, then bytes per frame: mono at 22050 Hz gives 44100 and 2.
    PutU32(out, frequency * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the two's-complement bits, so -2 is stored as FE FF.
    for (const std::int16_t s : pcm) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = Encode(clip);
    // The temporary file sits beside the target, so the rename stays within one directory and a
    // failed write leaves the old file untouched.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered bytes may only fail to reach the disk at this
        // point; a failed open shows up in the same test.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Debug::LogError("WavFile: cannot write '" + file.string() + "'");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        Debug::LogError("WavFile: cannot replace '" + file.string() + "': " + ec.message());
        return false;
    }
    return true;
}

} // namespace engine
