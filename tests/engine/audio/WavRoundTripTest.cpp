/*
 * Encodes clips to WAV bytes and decodes them again, in memory and through files in a temporary
 * folder, and feeds the decoder hand-built files. Header writes the chunks up to the start of the
 * sample data, and a test then appends samples or damages the bytes. Accepted files are compared
 * sample by sample; refused ones must give a null clip and a logged problem.
 */
#include "AudioTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// Gives each test its own folder under the system's temp path. The base SetUp runs first and the
// base TearDown last, so the audio world is there for as long as the folder is.
class WavRoundTrip : public AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-audio-XXXXXX").string();
        // mkdtemp overwrites the X characters in place with the name it made, so it needs a
        // writable buffer, and root can be taken from pattern only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so the base TearDown
        // still runs.
        std::filesystem::remove_all(root, ec);
        AudioWorld::TearDown();
    }

    std::filesystem::path root;
};

// A WAV header for `dataBytes` of samples, with the fields the decoder checks.
std::vector<std::uint8_t> Header(std::uint16_t format, int channels, int rate, int bits, std::uint32_t dataBytes) {
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian, so the low byte goes first whatever the byte order of the
    // machine.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<std::uint8_t>(v)); out.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
    tag("LIST"); u32(3); out.insert(out.end(), {'a', 'b', 'c', 0}); // odd-sized chunk with its pad byte
    tag("fmt "); u32(16); u16(format); u16(static_cast<std::uint16_t>(channels)); u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8)); u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    tag("data"); u32(dataBytes);
    return out;
}

TEST_F(WavRoundTrip, SixteenBitSamplesComeBackUnchanged) {
    const struct {
        int channels;
        int rate;
    } layouts[] = {{1, 22050}, {2, 44100}, {6, 48000}};
    for (const auto& layout : layouts) {
        std::vector<std::int16_t> pcm;
        // The step of 7919 scatters values over the 16-bit range, and the two extremes are then
        // set by hand: a scale that treats +32767 and -32768 alike would clip or shift one of
        // them.
        for (int i = 0; i < 300 * layout.channels; ++i) pcm.push_back(static_cast<std::int16_t>((i * 7919) % 65536 - 32768));
        pcm[0] = 32767;
        pcm[1] = -32768;
        auto clip = AudioClip::CreatePcm16("mix", layout.channels, layout.rate, pcm);
        ASSERT_NE(clip, nullptr);
        auto back = WavFile::Decode(WavFile::Encode(*clip), "back");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->channels(), layout.channels);
        EXPECT_EQ(back->frequency(), layout.rate);
        // samples() counts frames, not single values: 300 for the six-channel layout too, though
        // its pcm holds 1800 entries.
        EXPECT_EQ(back->samples(), 300);
        EXPECT_FLOAT_EQ(back->length(), 300.0f / layout.rate);
        EXPECT_EQ(back->GetPcm16(), pcm);
    }
}

TEST_F(WavRoundTrip, SynthesisedClipWrittenToContentLoadsByResourcePath) {
    ClipSynthSettings boom;
    boom.waveform = Waveform::Noise;
    boom.startFrequency = 800.0f;
    boom.endFrequency = 100.0f;
    boom.durationSeconds = 0.4f;
    boom.decayPerSecond = 6.0f;
    auto clip = ClipSynth::MakeClip("Boom", boom);
    ASSERT_NE(clip, nullptr);
    // Noise has to come from a repeatable sequence, or two renders of one setting would differ.
    EXPECT_EQ(ClipSynth::Render(boom), ClipSynth::Render(boom)) << "the same settings give the same file";
    std::filesystem::create_directories(root / "Audio");
    ASSERT_TRUE(WavFile::Write(root / "Audio" / "Boom.wav", *clip));

    Resources::AddProvider(AudioClip::FileProvider(root));
    // The resource path has no extension and is relative to the provider's root; the clip is named
    // after its last part.
    auto* loaded = Resources::Load<AudioClip>("Audio/Boom");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "Boom");
    EXPECT_EQ(loaded->frequency(), boom.sampleRate);
    EXPECT_EQ(loaded->GetPcm16(), clip->GetPcm16());
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Boom"), loaded) << "loaded once, then kept";

    // This path climbs out of root and comes back to the existing Boom.wav, so it is refused for
    // its form and not because the file is absent.
    EXPECT_EQ(Resources::TryLoad("../" + root.filename().string() + "/Audio/Boom"), nullptr);
    EXPECT_EQ(Resources::TryLoad("/etc/passwd"), nullptr);
    // Write does not create parent folders, which is why Audio was made beforehand.
    EXPECT_FALSE(WavFile::Write(root / "missing" / "x.wav", *clip));
}

TEST_F(WavRoundTrip, OtherSampleFormatsDecode) {
    std::vector<std::uint8_t> eight = Header(1, 1, 8000, 8, 3);
    // 8-bit WAV samples are unsigned with silence at 128, so 255 becomes (255 - 128) / 128.
    eight.insert(eight.end(), {0, 128, 255});
    auto a = WavFile::Decode(eight, "eight");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->data(), (std::vector<float>{-1.0f, 0.0f, 127.0f / 128.0f}));

    std::vector<std::uint8_t> twentyFour = Header(1, 1, 8000, 24, 6);
    // Low byte first, 00 00 40 is 0x400000, and 4194304 / 8388608 = 0.5; 00 00 80 has the sign bit
    // set and must be sign-extended to reach -1.
    twentyFour.insert(twentyFour.end(), {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}); // +0.5, -1
    auto b = WavFile::Decode(twentyFour, "24");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->data(), (std::vector<float>{0.5f, -1.0f}));

    // A frame is 2 channels of 4 bytes, so 21 data bytes hold 2 whole frames and 5 bytes over.
    std::vector<std::uint8_t> stereoFloat = Header(3, 2, 8000, 32, 8 * 2 + 5); // half a frame at the end is dropped
    for (const float f : {0.25f, -0.75f, 1.0f, 0.0f}) {
        std::uint8_t bytes[4];
        std::memcpy(bytes, &f, 4);
        stereoFloat.insert(stereoFloat.end(), bytes, bytes + 4);
    }
    stereoFloat.insert(stereoFloat.end(), {1, 2, 3, 4, 5});
    auto c = WavFile::Decode(stereoFloat, "float");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->samples(), 2);
    EXPECT_EQ(c->data(), (std::vector<float>{0.25f, -0.75f, 1.0f, 0.0f}));
}

TEST_F(WavRoundTrip, MalformedFilesAreRefusedAndNamed) {
    std::vector<std::uint8_t> noData = Header(1, 1, 8000, 16, 0);
    // The last 8 bytes of a header are the data tag and its size, so this removes the whole chunk.
    noData.resize(noData.size() - 8);
    std::vector<std::uint8_t> cutHeader = Header(1, 1, 8000, 16, 4);
    // RIFF and LIST take 24 bytes, so 30 cuts the file inside the fmt chunk's own tag and size.
    cutHeader.resize(30);
    std::vector<std::uint8_t> badBlock = Header(1, 2, 8000, 16, 4);
    // Skips 12 bytes of RIFF, 12 of LIST, 8 of fmt tag and size, then 12 into the fmt body, where
    // blockAlign's low byte sits.
    badBlock[12 + 12 + 20] = 3; // blockAlign of a 2-channel 16-bit file must be 4
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"no data", noData},
        {"cut header", cutHeader},
        {"adpcm", Header(2, 1, 8000, 4, 0)},
        {"no channels", Header(1, 0, 8000, 16, 0)},
        {"no rate", Header(1, 1, 0, 16, 2)},
        {"block", badBlock},
        {"not ogg", {'O', 'g', 'g', 'S', 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Problems gather across rows, so they are cleared for problems[0] to belong to the
        // current one.
        problems.clear();
        EXPECT_EQ(AudioClip::LoadFromMemory(c.bytes, c.name), nullptr) << c.name;
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_NE(problems[0].find(c.name), std::string::npos) << problems[0];
    }
    problems.clear();
    EXPECT_EQ(AudioClip::LoadFromFile(root / "nothing.wav"), nullptr);
    EXPECT_FALSE(problems.empty());
}

} // namespace
